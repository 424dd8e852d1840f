/*
 * Draws a symmetrical divider from lines, dots and a diamond placed around the box's centre. The
 * item resolves its colour when painting, so an unset one is looked up in the brand palette each
 * time.
 */
#include "ornament.h"

#include "app/theme/theme.h"

#include <QPainter>

namespace tirvanel {

void paintOrnament(QPainter& painter, const QRectF& box, const QColor& color) {
    const qreal cx = box.center().x();
    const qreal cy = box.center().y();
    painter.save();
    // Flat caps end the hairlines exactly 12 from the centre. The dots span 8.2 to 11.8 and the
    // diamond reaches 6, so no parts touch.
    painter.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(box.left(), cy), QPointF(cx - 12, cy));
    painter.drawLine(QPointF(cx + 12, cy), QPointF(box.right(), cy));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPointF diamond[] = {{cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}, {cx - 6, cy}};
    painter.drawConvexPolygon(diamond, 4);
    painter.drawEllipse(QPointF(cx - 10, cy), 1.8, 1.8);
    painter.drawEllipse(QPointF(cx + 10, cy), 1.8, 1.8);
    painter.restore();
}

Ornament::Ornament(QQuickItem* parent) : ThemedPaintedItem(parent) {
    setImplicitSize(120, 14);
}

QColor Ornament::color() const {
    return color_.isValid() ? color_ : brand()[BrandRole::gold];
}

void Ornament::setColor(const QColor& color) {
    // Two invalid colours compare equal, so resetting an unset colour emits nothing.
    if (color_ == color) {
        return;
    }
    color_ = color;
    emit colorChanged();
    update();
}

void Ornament::themeAttached(Theme* theme) {
    // Without a colour of its own it follows the theme's gold.
    connect(theme, &Theme::paletteChanged, this, [this] {
        if (!color_.isValid()) {
            emit colorChanged();
        }
    });
}

void Ornament::paint(QPainter* painter) {
    paintOrnament(*painter, boundingRect(), color());
}

}  // namespace tirvanel
