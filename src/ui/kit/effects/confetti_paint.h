#pragma once

#include "confetti_physics.h"

#include <QColor>
#include <array>
#include <span>

class QPainter;

namespace tirvanel {

class BrandPalette;

// The colours the pieces take in turn.
using ConfettiColors = std::array<QColor, kConfettiColorCount>;
ConfettiColors confettiColors(const BrandPalette& palette);

// One frame of a burst `seconds` after it began, on any painter (the screen's
// item or an image); `bottom` is the lower edge of the burst's box. Returns
// the number of pieces drawn.
int paintConfetti(QPainter& painter, std::span<const ConfettiPiece> pieces, QPointF origin,
                  double seconds, double bottom, const ConfettiColors& colors);

}  // namespace tirvanel
