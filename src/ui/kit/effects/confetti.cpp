/*
 * Plays one burst of falling pieces at a time on a painted item. A new trigger, or the first
 * swapped frame when a trigger was given at creation, leads to burst(), which draws the pieces and
 * starts the animation. Each animation tick stores the elapsed time in seconds_ and asks for a
 * repaint, and paint() works out the picture from that time alone. When the animation ends,
 * finish() drops the pieces and the contents flag.
 */
#include "confetti.h"

#include "app/app_context.h"
#include "confetti_paint.h"

#include <QPainter>
#include <QQuickWindow>

namespace tirvanel {

namespace {

ConfettiSize physicsSize(Confetti::Size size) {
    switch (size) {
        case Confetti::Small:
            return ConfettiSize::small;
        case Confetti::Medium:
            return ConfettiSize::medium;
        case Confetti::Large:
            break;
    }
    return ConfettiSize::large;
}

}  // namespace

Confetti::Confetti(QQuickItem* parent) : ThemedPaintedItem(parent) {
    // Idle, the item has no texture at all: it covers whole screens.
    setFlag(ItemHasContents, false);
    animation_.setStartValue(0.0);
    animation_.setEndValue(kConfettiSeconds);
    // The value runs to kConfettiSeconds in as many seconds (2.8 in 2800 ms), so seconds_ is real
    // elapsed time.
    animation_.setDuration(static_cast<int>(kConfettiSeconds * 1000));
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        seconds_ = value.toDouble();
        update();
    });
    connect(&animation_, &QAbstractAnimation::finished, this, &Confetti::finish);
}

void Confetti::setTrigger(const QVariant& trigger) {
    // take() overwrites the stored value, so the old one is copied first for the comparison below.
    const QVariant before = trigger_.value();
    const bool fresh = trigger_.take(trigger);
    if (!TriggerValue::same(before, trigger)) {
        emit triggerChanged();
    }
    // Before completion the value is only stored; componentComplete() then arms the first burst.
    if (fresh && isComponentComplete()) {
        burst();
    }
}

void Confetti::setBurstSize(Size size) {
    if (size_ == size) {
        return;
    }
    size_ = size;
    emit sizeChanged();
}

void Confetti::setOriginX(qreal x) {
    if (qFuzzyCompare(originX_, x)) {
        return;
    }
    originX_ = x;
    emit originChanged();
    update();
}

void Confetti::setOriginY(qreal y) {
    if (qFuzzyCompare(originY_, y)) {
        return;
    }
    originY_ = y;
    emit originChanged();
    update();
}

QPointF Confetti::originPoint() const {
    // An alignment of 0 is the middle: originX 0.5 in an item 400 wide gives 200 * 1.5 = 300.
    return {width() / 2 * (1 + originX_), height() / 2 * (1 + originY_)};
}

void Confetti::paint(QPainter* painter) {
    if (pieces_.empty()) {
        return;
    }
    paintConfetti(*painter, pieces_, originPoint(), seconds_, height(), confettiColors(brand()));
}

void Confetti::componentComplete() {
    ThemedPaintedItem::componentComplete();
    if (!trigger_.isNone()) {
        firstBurstPending_ = true;
        awaitFirstFrame();
    }
}

void Confetti::itemChange(ItemChange change, const ItemChangeData& data) {
    ThemedPaintedItem::itemChange(change, data);
    // The item may be complete before it has a window, so entering a scene tries the wait again.
    if (change == ItemSceneChange) {
        awaitFirstFrame();
    }
}

void Confetti::awaitFirstFrame() {
    QQuickWindow* shownIn = window();
    if (!firstBurstPending_ || shownIn == nullptr) {
        return;
    }
    // The frame is swapped on the render thread; the burst runs on ours.
    connect(
        shownIn, &QQuickWindow::frameSwapped, this,
        [this, shownIn] {
            // The queued call can arrive after the item has been hidden, moved to another window
            // or already burst; then nothing starts here, and the pending flag is cleared either
            // way.
            if (firstBurstPending_ && window() == shownIn && isVisible()) {
                burst();
            }
            firstBurstPending_ = false;
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void Confetti::burst() {
    firstBurstPending_ = false;
    Random random = context() != nullptr ? context()->newRandom() : systemRandomFactory()();
    pieces_ = drawConfetti(physicsSize(size_), random);
    seconds_ = 0;
    // Read before the restart: when a running burst is replaced, `running` stays true and is not
    // announced again. Stopping midway does not emit finished, so finish() cannot clear the new
    // pieces.
    const bool wasRunning = running();
    setFlag(ItemHasContents, true);
    animation_.stop();
    animation_.start();
    if (!wasRunning) {
        emit runningChanged();
    }
    update();
}

void Confetti::finish() {
    pieces_.clear();
    setFlag(ItemHasContents, false);
    emit runningChanged();
    update();
}

}  // namespace tirvanel
