#include "app/state/clock.h"

#include <utility>

namespace tirvanel {

Clock::Clock() : source_([] { return QDateTime::currentDateTime(); }) {}

Clock::Clock(Source source) : source_(std::move(source)) {}

Clock Clock::startingAt(const QDateTime& start) {
    const qint64 offset = QDateTime::currentDateTime().msecsTo(start);
    return Clock([offset] { return QDateTime::currentDateTime().addMSecs(offset); });
}

NowNotifier::NowNotifier(const Clock* clock, QObject* parent)
    : QObject(parent), clock_(clock), now_(clock->now()) {}

void NowNotifier::tick() {
    const QDateTime next = clock_->now();
    const auto minuteOf = [](const QDateTime& t) { return t.toSecsSinceEpoch() / 60; };
    if (minuteOf(next) == minuteOf(now_)) {
        return;
    }
    now_ = next;
    emit nowChanged();
}

}  // namespace tirvanel
