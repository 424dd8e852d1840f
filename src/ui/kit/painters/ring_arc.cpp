/*
 * Draws a circular track and, over it, an arc for the filled share. The item multiplies two
 * clamped inputs into that share when painting, so an animation can drive one without disturbing
 * the other. Track colour falls back to the brand's line colour while unset.
 */
#include "ring_arc.h"

#include <QConicalGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tirvanel {

void paintRing(QPainter& painter, const QRectF& box, const RingLook& look) {
    const qreal side = std::min(box.width(), box.height());
    const qreal inset = look.strokeWidth / 2;
    // In a 120 × 80 box with stroke 6, the square is 80 and the circle 74 across, so the stroke's
    // outer edge touches the square.
    const QRectF circle =
        QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side)
            .adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look.track, look.strokeWidth));
    painter.drawEllipse(circle);
    const qreal fraction = std::clamp(look.fraction, 0.0, 1.0);
    // An arc of no length would still show its round caps as a dot at the top.
    if (fraction > 0) {
        // Qt measures angles counter-clockwise from three o'clock in
        // sixteenths of a degree: 90° is the top, a negative span runs clockwise.
        QConicalGradient sweep(circle.center(), 90);
        sweep.setColorAt(0, look.goldLight);
        sweep.setColorAt(0.5, look.gold);
        // Both ends of the sweep share a colour, so a full ring shows no seam at the top.
        sweep.setColorAt(1, look.goldLight);
        painter.setPen(QPen(QBrush(sweep), look.strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // A quarter gives 0.25 × 360 × 16 = 1440, negated to run clockwise.
        painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(fraction * 360 * 16)));
    }
    painter.restore();
}

RingArc::RingArc(QQuickItem* parent) : ThemedPaintedItem(parent) {}

void RingArc::setValue(qreal value) {
    // Clamping before comparing means a value of 1.4 on a full ring changes nothing and emits no
    // signal.
    const qreal clamped = std::clamp(value, 0.0, 1.0);
    if (qFuzzyCompare(value_, clamped)) {
        return;
    }
    value_ = clamped;
    emit valueChanged();
    update();
}

void RingArc::setReveal(qreal reveal) {
    const qreal clamped = std::clamp(reveal, 0.0, 1.0);
    if (qFuzzyCompare(reveal_, clamped)) {
        return;
    }
    reveal_ = clamped;
    emit revealChanged();
    update();
}

void RingArc::setStrokeWidth(qreal width) {
    if (qFuzzyCompare(strokeWidth_, width)) {
        return;
    }
    strokeWidth_ = width;
    emit strokeWidthChanged();
    update();
}

void RingArc::setTrackColor(const QColor& color) {
    if (trackColor_ == color) {
        return;
    }
    trackColor_ = color;
    emit trackColorChanged();
    update();
}

void RingArc::paint(QPainter* painter) {
    const BrandPalette colors = brand();
    paintRing(*painter, boundingRect(),
              {value_ * reveal_, strokeWidth_,
               trackColor_.isValid() ? trackColor_ : colors[BrandRole::line],
               colors[BrandRole::gold], colors[BrandRole::goldLight]});
}

}  // namespace tirvanel
