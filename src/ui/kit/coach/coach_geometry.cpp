/*
 * Keeps a highlight hole around a target item and a card placement beside it, both in the
 * overlay's coordinates, and scrolls the target into view on request. Changes of overlay, its size
 * or the target go through refresh, which recomputes the hole and then the placement; the insets
 * affect the placement alone. A reveal refreshes at once, waits for a frame, scrolls the enclosing
 * area and refreshes again when the scroll has ended.
 */
#include "ui/kit/coach/coach_geometry.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace tirvanel {

namespace {

// The nearest scrolling area (a Flickable, ListView, ...) holding `item`.
QQuickItem* scrollAreaOf(const QQuickItem* item) {
    // Starts at the parent, so a target that is itself a scrolling area is not scrolled within
    // itself.
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable")) {
            return up;
        }
    }
    return nullptr;
}

qreal realProperty(const QObject* object, const char* name) {
    return object->property(name).toReal();
}

}  // namespace

CoachGeometry::CoachGeometry(QObject* parent) : QObject(parent) {
    scroll_.setPropertyName("contentY");
    scroll_.setDuration(kScrollMilliseconds);
    scroll_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&scroll_, &QPropertyAnimation::finished, this, &CoachGeometry::refresh);
    place();
}

void CoachGeometry::setOverlay(QQuickItem* overlay) {
    if (overlay_ == overlay) {
        return;
    }
    if (overlay_) {
        disconnect(overlay_, nullptr, this, nullptr);
    }
    overlay_ = overlay;
    if (overlay_) {
        // A new size lays the screen out anew, and the card's room changes.
        connect(overlay_, &QQuickItem::widthChanged, this, &CoachGeometry::refresh);
        connect(overlay_, &QQuickItem::heightChanged, this, &CoachGeometry::refresh);
    }
    emit inputsChanged();
    refresh();
}

void CoachGeometry::setTarget(QQuickItem* target) {
    if (target_ == target) {
        return;
    }
    // No signal of the target is connected here, so its later moves reach the hole only at the
    // next refresh.
    target_ = target;
    emit inputsChanged();
    refresh();
}

void CoachGeometry::setTopInset(qreal inset) {
    if (inset == topInset_) {
        return;
    }
    topInset_ = inset;
    emit inputsChanged();
    place();
}

void CoachGeometry::setBottomInset(qreal inset) {
    if (inset == bottomInset_) {
        return;
    }
    bottomInset_ = inset;
    emit inputsChanged();
    place();
}

bool CoachGeometry::targetShown() const {
    return overlay_ && target_ && target_->isVisible() && target_->window() != nullptr &&
           target_->window() == overlay_->window() && target_->width() > 0 && target_->height() > 0;
}

void CoachGeometry::refresh() {
    std::optional<QRectF> hole;
    if (targetShown()) {
        const QRectF bounds = overlay_->mapRectFromItem(
            target_.data(), QRectF(0, 0, target_->width(), target_->height()));
        hole = coachHole(bounds, overlay_->size());
    }
    if (hole != hole_) {
        hole_ = hole;
        emit holeChanged();
    }
    // Runs even when the hole is unchanged, because the overlay's height may have changed.
    place();
}

void CoachGeometry::reveal(bool animate) {
    refresh();
    // Drops a reveal still waiting for its frame, so the latest request replaces it.
    disconnect(nextFrame_);
    QQuickWindow* window = overlay_ ? overlay_->window() : nullptr;
    if (window == nullptr) {
        return;
    }
    // frameSwapped may come from the render thread; the queued call brings
    // the scroll back to this object's thread.
    nextFrame_ = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, animate] {
            disconnect(nextFrame_);
            scrollTarget(animate);
        },
        Qt::QueuedConnection);
    // Requests a frame, since an idle window might not swap one and the scroll would never start.
    window->update();
}

void CoachGeometry::scrollTarget(bool animate) {
    if (!targetShown()) {
        return;
    }
    QQuickItem* area = scrollAreaOf(target_);
    if (area == nullptr) {
        return;
    }
    const auto* content = area->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) {
        return;
    }
    const qreal top = content->mapFromItem(target_.data(), QPointF(0, 0)).y();
    const qreal lowest = realProperty(area, "originY") - realProperty(area, "topMargin");
    const qreal highest = realProperty(area, "originY") + realProperty(area, "contentHeight") +
                          realProperty(area, "bottomMargin") - area->height();
    // The alignment shares out the free height: 0 puts the target at the area's top, 1 at its
    // bottom. At 0.5, a target 100 high at 1000 in an area of 600 gives 750.
    const qreal wanted = top - (area->height() - target_->height()) * kScrollAlignment;
    // The lower bound wins when the content is shorter than the area: content 400 in an area of
    // 600, without margins or origin, gives 0 and not -200.
    const qreal contentY = std::max(lowest, std::min(wanted, highest));

    // Ends a running scroll or flick before contentY is read, so that neither keeps writing to it;
    // the animation must also be stopped before it can take another target.
    scroll_.stop();
    QMetaObject::invokeMethod(area, "cancelFlick");
    const qreal from = realProperty(area, "contentY");
    if (!animate || std::abs(contentY - from) < 0.5) {
        area->setProperty("contentY", contentY);
        // No animation runs on this path, so its finished signal will not bring the hole up to
        // date.
        refresh();
        return;
    }
    scroll_.setTargetObject(area);
    scroll_.setStartValue(from);
    scroll_.setEndValue(contentY);
    scroll_.start();
}

void CoachGeometry::place() {
    const qreal height = overlay_ ? overlay_->height() : 0;
    const CoachPlacement placement = placeCoachCard({height, topInset_, bottomInset_, hole_});
    if (placement != placement_) {
        placement_ = placement;
        emit placementChanged();
    }
}

}  // namespace tirvanel
