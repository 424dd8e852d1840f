/*
 * Draws the road through the node centres: finished stretches as a shadowed solid band, the ones
 * ahead as dots on the same curve. JourneyRoad keeps its own copy of the centres, refreshed when
 * the geometry signals new places, and asks for a repaint when something it draws has changed. Its
 * paint then hands centres, progress and colours to paintJourneyRoad, which needs at least two
 * centres to draw anything.
 */
#include "journey_road.h"

#include "journey_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tirvanel {

namespace {

constexpr qreal kShadowWidth = 8;
constexpr qreal kShadowDrop = 2;
constexpr qreal kShadowBlur = 2;
constexpr int kShadowLayers = 4;
constexpr qreal kPavedWidth = 6;
constexpr qreal kHighlightWidth = 1.6;
constexpr qreal kDotRadius = 2.6;
constexpr qreal kDotStep = 13;
constexpr qreal kDotMargin = 12;

// Both control points sit at half height, straight above or below their own end, so neighbouring
// stretches meet without a kink.
QPainterPath stretch(QPointF from, QPointF to) {
    const qreal middle = (from.y() + to.y()) / 2;
    QPainterPath path(from);
    path.cubicTo(QPointF(from.x(), middle), QPointF(to.x(), middle), to);
    return path;
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& color, qreal width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(path);
}

}  // namespace

std::vector<QPointF> trailDots(QPointF from, QPointF to) {
    const QPainterPath path = stretch(from, to);
    const qreal length = path.length();
    std::vector<QPointF> dots;
    // A stretch 132 long gets nine dots, at 12, 25 and so on to 116; one shorter than 24 gets
    // none. The tiny tolerance keeps a dot that falls exactly on the limit despite rounding.
    for (qreal along = kDotMargin; along <= length - kDotMargin + 1e-6; along += kDotStep) {
        dots.push_back(path.pointAtPercent(path.percentAtLength(along)));
    }
    return dots;
}

void paintJourneyRoad(QPainter& painter, const std::vector<QPointF>& centres, int lastDone,
                      const JourneyRoadColors& colors) {
    if (centres.size() < 2) {
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The paved stretches as one path, so their shadows and bands join
    // without overlapping where one stretch meets the next.
    QPainterPath paved;
    const int stretches = static_cast<int>(centres.size()) - 1;
    // With five centres and lastDone 2, stretches 0 and 1 are paved and 2 and 3 dotted; -1 paves
    // none, and a value past the end paves all.
    for (int i = 0; i < std::min(lastDone, stretches); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (paved.isEmpty()) {
            paved.moveTo(centres[at]);
        }
        const QPainterPath piece = stretch(centres[at], centres[at + 1]);
        paved.connectPath(piece);
    }
    if (!paved.isEmpty()) {
        // A blur made of a few widening translucent strokes, their edges
        // thinning out on both sides of the shadow's own width.
        QColor layer = colors.shadow;
        // Stacked layers multiply what they let through, hence the fourth root: for alpha 0.5 each
        // layer gets about 0.16, and four together give 0.5 again.
        layer.setAlphaF(
            static_cast<float>(1 - std::pow(1 - colors.shadow.alphaF(), 1.0 / kShadowLayers)));
        const QPainterPath lowered = paved.translated(0, kShadowDrop);
        for (int k = 0; k < kShadowLayers; ++k) {
            // The four layers come out 5, 7, 9 and 11 wide.
            const qreal spread = kShadowBlur * (2 * (k + 0.5) / kShadowLayers - 1);
            stroke(painter, lowered, layer, kShadowWidth + 2 * spread);
        }
        stroke(painter, paved, colors.paved, kPavedWidth);
        stroke(painter, paved, colors.highlight, kHighlightWidth);
    }
    // Clears the highlight's pen, which would otherwise outline the dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.trail);
    for (int i = std::max(lastDone, 0); i < stretches; ++i) {
        const auto at = static_cast<std::size_t>(i);
        for (const QPointF& dot : trailDots(centres[at], centres[at + 1])) {
            painter.drawEllipse(dot, kDotRadius, kDotRadius);
        }
    }
    painter.restore();
}

JourneyRoad::JourneyRoad(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void JourneyRoad::setGeometry(JourneyGeometry* geometry) {
    if (geometry_ == geometry) {
        return;
    }
    if (geometry_ != nullptr) {
        disconnect(geometry_, nullptr, this, nullptr);
    }
    geometry_ = geometry;
    if (geometry_ != nullptr) {
        connect(geometry_, &JourneyGeometry::placesChanged, this, &JourneyRoad::takeCentres);
    }
    emit geometryChanged();
    takeCentres();
}

void JourneyRoad::setLastDone(int lastDone) {
    if (lastDone_ == lastDone) {
        return;
    }
    lastDone_ = lastDone;
    emit lastDoneChanged();
    update();
}

void JourneyRoad::setColor(QColor& held, const QColor& color) {
    if (held == color) {
        return;
    }
    held = color;
    emit colorsChanged();
    update();
}

void JourneyRoad::takeCentres() {
    std::vector<QPointF> centres =
        geometry_ != nullptr ? geometry_->centres() : std::vector<QPointF>{};
    // Centres do not depend on node size, so when only the current node changes, placesChanged
    // arrives but the road is not painted again.
    if (centres == centres_) {
        return;
    }
    centres_ = std::move(centres);
    update();
}

void JourneyRoad::paint(QPainter* painter) {
    ++paintCount_;
    paintJourneyRoad(*painter, centres_, lastDone_, colors_);
}

}  // namespace tirvanel
