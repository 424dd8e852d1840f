#include "star_arc.h"

#include "soft_shadow.h"
#include "star_path.h"

#include <QPainter>
#include <QTransform>

namespace tirvanel {

namespace {

constexpr qreal kOuterSize = 23;
constexpr qreal kMiddleSize = 29;
constexpr qreal kOutline = 7;  // how much larger the background star is
constexpr qreal kTilt = 0.32;  // radians the outer stars lean outward
constexpr qreal kDrop = 5;     // how much lower the middle star's top is
// The outer stars' top, leaving room for their outlines within the height.
constexpr qreal kTop = 1.3;

struct Slot {
    QPointF centre;
    qreal size;
    qreal tilt;
};

QPainterPath turned(const QPainterPath& path, QPointF centre, qreal radians) {
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotateRadians(radians);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(path);
}

}  // namespace

void paintStarArc(QPainter& painter, QPointF topLeft, int stars, bool mirrored,
                  const StarArcColors& colors) {
    // The outer stars sit with their outlines against the side edges.
    const qreal outerX = (kOuterSize + kOutline) / 2;
    const Slot places[] = {
        {topLeft + QPointF(outerX, kTop + kOuterSize / 2), kOuterSize, -kTilt},
        {topLeft + QPointF(StarArcPainter::kWidth / 2, kTop + kDrop + kMiddleSize / 2), kMiddleSize,
         0},
        {topLeft + QPointF(StarArcPainter::kWidth - outerX, kTop + kOuterSize / 2), kOuterSize,
         kTilt},
    };
    QColor faint = colors.muted;
    faint.setAlphaF(0.3f);
    QColor shadow = colors.goldDeep;
    shadow.setAlphaF(0.5f);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int slot = 0; slot < 3; ++slot) {
        const Slot& at = places[slot];
        // Stars count from the start edge: the right one in a mirrored row.
        const int position = mirrored ? 3 - slot : slot + 1;
        painter.setBrush(colors.background);
        painter.drawPath(turned(starPath(at.centre, at.size + kOutline), at.centre, at.tilt));
        const QPainterPath star = turned(starPath(at.centre, at.size), at.centre, at.tilt);
        if (position <= stars) {
            paintSoftShadow(painter, star, shadow, 3, QPointF(0, 1));
            painter.setBrush(colors.gold);
        } else {
            painter.setBrush(faint);
        }
        painter.drawPath(star);
    }
    painter.restore();
}

StarArcPainter::StarArcPainter(QQuickItem* parent) : ThemedPaintedItem(parent) {
    setImplicitSize(kWidth, kHeight);
}

void StarArcPainter::setStars(int stars) {
    if (stars_ == stars) {
        return;
    }
    stars_ = stars;
    emit starsChanged();
    update();
}

void StarArcPainter::setMirrored(bool mirrored) {
    if (mirrored_ == mirrored) {
        return;
    }
    mirrored_ = mirrored;
    emit mirroredChanged();
    update();
}

void StarArcPainter::paint(QPainter* painter) {
    const BrandPalette colors = brand();
    const QPointF topLeft((width() - kWidth) / 2, (height() - kHeight) / 2);
    paintStarArc(*painter, topLeft, stars_, mirrored_,
                 {colors[BrandRole::gold], colors[BrandRole::goldDeep], colors[BrandRole::muted],
                  colors[BrandRole::background]});
}

}  // namespace tirvanel
