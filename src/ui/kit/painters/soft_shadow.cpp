#include "soft_shadow.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

namespace tirvanel {

namespace {

// `path` grown (distance > 0) or shrunk (distance < 0) all round.
QPainterPath offsetPath(const QPainterPath& path, qreal distance) {
    if (qFuzzyIsNull(distance)) {
        return path;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(2 * std::abs(distance));
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath band = stroker.createStroke(path);
    return distance > 0 ? path.united(band) : path.subtracted(band);
}

}  // namespace

void paintSoftShadow(QPainter& painter, const QPainterPath& path, const QColor& color, qreal blur,
                     QPointF offset) {
    // Copies from `blur` inside the edge to `blur` outside it: deep inside
    // all overlap and add up to the colour's own alpha, on the edge half of
    // them do, and outside they thin out to nothing.
    constexpr int kLayers = 5;
    QColor layer = color;
    layer.setAlphaF(static_cast<float>(1 - std::pow(1 - color.alphaF(), 1.0 / kLayers)));
    const QPainterPath moved = path.translated(offset);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    for (int i = 0; i < kLayers; ++i) {
        const qreal distance = blur * (2 * (i + 0.5) / kLayers - 1);
        painter.drawPath(offsetPath(moved, distance));
    }
    painter.restore();
}

}  // namespace tirvanel
