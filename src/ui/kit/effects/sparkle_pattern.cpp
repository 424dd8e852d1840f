/*
 * Computes and draws a ring of sparks from a burst number and a progress from 0 to 1.
 * sparklePattern() fixes each spark's constants, sparkAt() places one spark at a given progress,
 * and paintSparkles() draws them all around a centre.
 */
#include "sparkle_pattern.h"

#include "uniform_unit.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace tirvanel {

SparklePattern sparklePattern(int burst) {
    // The burst number is the whole seed, so a number gives the same pattern each time.
    Random random(static_cast<Random::result_type>(burst));
    SparklePattern pattern;
    for (int i = 0; i < kSparkCount; ++i) {
        SparkDraw& draw = pattern[static_cast<std::size_t>(i)];
        // Even steps around the circle, each pushed on by up to 0.5 radians, so the ring is not
        // regular.
        draw.angle = i * 2 * std::numbers::pi / kSparkCount + uniformUnit(random) * 0.5;
        draw.reach = 0.55 + 0.6 * uniformUnit(random);
        draw.size = 2.5 + 3.5 * uniformUnit(random);
    }
    return pattern;
}

Spark sparkAt(const SparkDraw& draw, double t, double spread) {
    // Fast at first, then slowing: at t = 0.5 a spark has gone 1 - 0.125 = 0.875 of its way, while
    // its size is still 0.7 of the start.
    const double eased = 1 - std::pow(1 - t, 3);
    const double distance = draw.reach * spread * eased;
    return {QPointF(std::cos(draw.angle) * distance, std::sin(draw.angle) * distance),
            draw.size * (1 - 0.6 * t)};
}

void paintSparkles(QPainter& painter, QPointF centre, const SparklePattern& pattern, double t,
                   double spread, const QColor& even, const QColor& odd) {
    if (t >= 1) {
        return;
    }
    painter.save();
    // Multiplied into the painter's opacity, so a fade set by the caller still counts.
    painter.setOpacity(painter.opacity() * (1 - t));
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const Spark spark = sparkAt(pattern[i], t, spread);
        const QPointF at = centre + spark.offset;
        const double s = spark.size;
        // A four-pointed star, taller than wide.
        const QPointF points[] = {at + QPointF(0, -s), at + QPointF(0.6 * s, 0), at + QPointF(0, s),
                                  at + QPointF(-0.6 * s, 0)};
        painter.setBrush(i % 2 == 0 ? even : odd);
        painter.drawConvexPolygon(points, 4);
    }
    painter.restore();
}

}  // namespace tirvanel
