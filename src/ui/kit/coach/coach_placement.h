#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tirvanel {

// Where the tour's card goes on an overlay of a given height: anchored by its
// top or by its bottom edge at `edge`, never taller than `maxHeight`.
struct CoachPlacement {
    enum class Anchor { top, bottom };

    Anchor anchor = Anchor::top;
    qreal edge = 0;
    qreal maxHeight = 0;

    friend bool operator==(const CoachPlacement&, const CoachPlacement&) = default;
};

// The overlay's height, the system's insets, and the hole in overlay
// coordinates, if there is one.
struct CoachSpace {
    qreal height = 0;
    qreal topInset = 0;
    qreal bottomInset = 0;
    std::optional<QRectF> hole;
};

// Below the hole when there is room enough there (or at least as much as
// above), above it otherwise, and at the bottom of the overlay when neither
// side fits a useful card.
CoachPlacement placeCoachCard(const CoachSpace& space);

// The hole around a target whose bounds are given in overlay coordinates:
// the bounds grown by a margin, or none when the target has no area or lies
// wholly off the overlay.
std::optional<QRectF> coachHole(const QRectF& bounds, const QSizeF& overlay);

}  // namespace tirvanel
