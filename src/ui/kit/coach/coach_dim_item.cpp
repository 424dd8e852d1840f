/*
 * Paints a translucent black layer over the item, leaving out a rounded, outlined hole when one is
 * set. The setters and geometryChange ask for a repaint only if the picture would differ, and
 * paint works from the stored hole and colour.
 */
#include "ui/kit/coach/coach_dim_item.h"

#include <QPainter>
#include <QPainterPath>

namespace tirvanel {

CoachDimItem::CoachDimItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CoachDimItem::setHole(const QRectF& hole) {
    if (hole == hole_) {
        return;
    }
    hole_ = hole;
    emit holeChanged();
    update();
}

void CoachDimItem::setOutlineColor(const QColor& color) {
    if (color == outlineColor_) {
        return;
    }
    outlineColor_ = color;
    emit outlineColorChanged();
    // The outline is drawn only around a hole, so without one the new colour changes nothing
    // visible.
    if (!hole_.isEmpty()) {
        update();
    }
}

void CoachDimItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The hole is in item coordinates, so moving the item leaves its picture as it is.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void CoachDimItem::paint(QPainter* painter) {
    const QColor dim = QColor::fromRgbF(0, 0, 0, kDimOpacity);
    const QRectF all(0, 0, width(), height());
    if (hole_.isEmpty()) {
        painter->fillRect(all, dim);
        return;
    }
    QPainterPath hole;
    hole.addRoundedRect(hole_, kCornerRadius, kCornerRadius);
    // The odd-even rule leaves the hole inside the rectangle unfilled.
    QPainterPath dimmed = hole;
    dimmed.addRect(all);
    painter->fillPath(dimmed, dim);
    painter->setPen(QPen(outlineColor_, kOutlineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(hole);
}

}  // namespace tirvanel
