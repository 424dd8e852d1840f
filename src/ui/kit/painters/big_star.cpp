/*
 * Draws one star, either as a flat translucent shape or as a gradient face over a radial glow. The
 * item's setters store state and schedule a repaint; paint then reads the brand colours afresh and
 * passes everything to the free function, which keeps no state.
 */
#include "big_star.h"

#include "star_path.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace tirvanel {

void paintBigStar(QPainter& painter, QPointF centre, qreal size, bool filled, const QColor& gold,
                  const QColor& goldLight) {
    const QPainterPath star = starPath(centre, size);
    painter.save();
    painter.setPen(Qt::NoPen);
    if (!filled) {
        painter.setBrush(QColor(255, 255, 255, 41));  // white at 16 %
        painter.drawPath(star);
        painter.restore();
        return;
    }
    // For a size of 48 the radius is 48 × 1.5 / 2 = 36, so the glow just fits the item's 72 × 72
    // implicit size.
    const qreal glowRadius = size * BigStarPainter::kGlow / 2;
    QColor glowInner = gold;
    glowInner.setAlphaF(0.45f);
    QColor glowOuter = gold;
    glowOuter.setAlpha(0);
    QRadialGradient glow(centre, glowRadius);
    glow.setColorAt(0, glowInner);
    glow.setColorAt(1, glowOuter);
    painter.setBrush(glow);
    // The glow goes down before the star, which would otherwise be tinted by it.
    painter.drawEllipse(centre, glowRadius, glowRadius);
    QLinearGradient face(centre - QPointF(0, size / 2), centre + QPointF(0, size / 2));
    face.setColorAt(0, goldLight);
    face.setColorAt(1, gold);
    painter.setBrush(face);
    painter.drawPath(star);
    painter.restore();
}

BigStarPainter::BigStarPainter(QQuickItem* parent) : ThemedPaintedItem(parent) {
    setImplicitSize(starSize_ * kGlow, starSize_ * kGlow);
}

void BigStarPainter::setFilled(bool filled) {
    if (filled_ == filled) {
        return;
    }
    filled_ = filled;
    emit filledChanged();
    update();
}

void BigStarPainter::setStarSize(qreal size) {
    // The comparison is relative, so leaving 0 counts as a change however small the new size.
    if (qFuzzyCompare(starSize_, size)) {
        return;
    }
    starSize_ = size;
    setImplicitSize(size * kGlow, size * kGlow);
    emit starSizeChanged();
    update();
}

void BigStarPainter::paint(QPainter* painter) {
    const BrandPalette colors = brand();
    paintBigStar(*painter, boundingRect().center(), starSize_, filled_, colors[BrandRole::gold],
                 colors[BrandRole::goldLight]);
}

}  // namespace tirvanel
