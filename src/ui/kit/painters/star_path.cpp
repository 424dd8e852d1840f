#include "star_path.h"

#include <cmath>
#include <numbers>

namespace tirvanel {

namespace {

// The star's width as a share of its icon square, and its inner corners'
// distance from its centre as a share of its points'.
constexpr double kGlyphWidth = 0.86;
constexpr double kInnerRatio = 0.44;

}  // namespace

QPainterPath starPath(QPointF centre, qreal size) {
    constexpr double pi = std::numbers::pi;
    // A star of outer radius r is 2 r sin 72° wide and r (1 + cos 36°) high;
    // lowering its centre puts the middle of its height on `centre`.
    const double outer = kGlyphWidth * size / (2 * std::sin(2 * pi / 5));
    const double inner = outer * kInnerRatio;
    const QPointF middle = centre + QPointF(0, outer * (1 - std::cos(pi / 5)) / 2);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -pi / 2 + i * pi / 5;
        const QPointF point = middle + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace tirvanel
