/*
 * Caches a streak derived from the calendar, the learning days and the current time. All three
 * inputs signal into `inputChanged()`, which recomputes and compares, while `streak()` fills the
 * cache on demand.
 */
#include "app/state/streak_node.h"

#include "app/app_context.h"
#include "app/state/activity_notifier.h"
#include "app/state/calendar_node.h"
#include "app/state/clock.h"

namespace tirvanel {

StreakNode::StreakNode(const CalendarNode* calendar, const ActivityNotifier* activity,
                       const NowNotifier* now, QObject* parent)
    : QObject(parent), calendar_(calendar), activity_(activity), now_(now) {
    connect(calendar, &CalendarNode::calendarChanged, this, &StreakNode::inputChanged);
    connect(activity, &ActivityNotifier::changed, this, &StreakNode::inputChanged);
    connect(now, &NowNotifier::nowChanged, this, &StreakNode::inputChanged);
}

StreakNode* StreakNode::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->streak();
}

Streak StreakNode::streak() const {
    // The cache is `mutable` so that this const getter can fill it.
    if (!streak_) {
        streak_ = compute();
    }
    return *streak_;
}

Streak StreakNode::compute() const {
    return streakAt(calendar_->calendar(), activity_->days(), now_->now());
}

void StreakNode::inputChanged() {
    if (!streak_) {
        return;  // nobody has read it yet: the first read computes it
    }
    const Streak next = compute();
    // "Now" moves far more often than the streak does, so most ticks should end here without
    // waking watchers.
    if (next == *streak_) {
        return;
    }
    // Stored before the signal, since `days()` and `doneToday()` are read from the cache in
    // response.
    streak_ = next;
    emit streakChanged();
}

}  // namespace tirvanel
