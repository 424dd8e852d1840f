/*
 * Plays a short burst of sparks from the middle of the item. setTrigger() hands a new trigger to
 * burst(), which takes the pattern for the next burst number and runs an animation from 0 to 1.
 * Each tick stores the progress in t_ and repaints, and finish() turns the item's contents off
 * again.
 */
#include "sparkle_burst.h"

#include <QPainter>

namespace tirvanel {

namespace {

// The farthest a spark's centre gets, as a share of the spread, and the
// largest a spark is.
constexpr double kFarthestReach = 0.55 + 0.6;
constexpr double kLargestSpark = 2.5 + 3.5;

}  // namespace

SparkleBurst::SparkleBurst(QQuickItem* parent) : ThemedPaintedItem(parent) {
    setFlag(ItemHasContents, false);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kSparkleMilliseconds);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        t_ = value.toDouble();
        update();
    });
    connect(&animation_, &QAbstractAnimation::finished, this, &SparkleBurst::finish);
    updateImplicitSize();
}

void SparkleBurst::setTrigger(const QVariant& trigger) {
    const QVariant before = trigger_.value();
    const bool fresh = trigger_.take(trigger);
    if (!TriggerValue::same(before, trigger)) {
        emit triggerChanged();
    }
    // A trigger refused here is already stored, so it does not burst later when motion is allowed
    // again.
    if (fresh && isComponentComplete() && !reduceMotion()) {
        burst();
    }
}

void SparkleBurst::setSpread(qreal spread) {
    if (qFuzzyCompare(spread_, spread)) {
        return;
    }
    spread_ = spread;
    emit spreadChanged();
    updateImplicitSize();
    update();
}

void SparkleBurst::updateImplicitSize() {
    // The farthest centre plus the largest spark, on both sides: a spread of 36 gives 2 * (1.15 *
    // 36 + 6) = 94.8.
    const qreal side = 2 * (kFarthestReach * spread_ + kLargestSpark);
    setImplicitSize(side, side);
}

void SparkleBurst::paint(QPainter* painter) {
    if (!running()) {
        return;
    }
    const BrandPalette colors = brand();
    paintSparkles(*painter, QPointF(width() / 2, height() / 2), pattern_, t_, spread_,
                  colors[BrandRole::goldLight], colors[BrandRole::gold]);
}

void SparkleBurst::burst() {
    ++bursts_;
    // The number is raised first, so the first burst uses pattern 1 and a restart gets a different
    // seed.
    pattern_ = sparklePattern(bursts_);
    t_ = 0;
    setFlag(ItemHasContents, true);
    animation_.stop();
    animation_.start();
    // Emitted even when a running burst is restarted, because `bursts` shares this signal and has
    // changed.
    emit runningChanged();
    update();
}

void SparkleBurst::finish() {
    setFlag(ItemHasContents, false);
    emit runningChanged();
    update();
}

}  // namespace tirvanel
