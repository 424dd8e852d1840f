#pragma once

#include "core/random.h"

#include <QColor>
#include <QPointF>
#include <array>

class QPainter;

namespace tirvanel {

inline constexpr int kSparkCount = 14;
inline constexpr int kSparkleMilliseconds = 750;

// What one spark drew at its burst: its direction (radians, clockwise from
// the right), its share of the spread, and its starting size.
struct SparkDraw {
    double angle = 0;
    double reach = 0;
    double size = 0;
};
using SparklePattern = std::array<SparkDraw, kSparkCount>;

// The pattern of the burst with this number: the same number always gives
// the same sparks, so a repaint draws the burst it already showed.
SparklePattern sparklePattern(int burst);

// A spark `t` (0 to 1) into its burst: its offset from the centre and size.
struct Spark {
    QPointF offset;
    double size = 0;
};
Spark sparkAt(const SparkDraw& draw, double t, double spread);

// One frame of a burst around `centre`: even sparks in `even`, odd ones in
// `odd`, all fading with t.
void paintSparkles(QPainter& painter, QPointF centre, const SparklePattern& pattern, double t,
                   double spread, const QColor& even, const QColor& odd);

}  // namespace tirvanel
