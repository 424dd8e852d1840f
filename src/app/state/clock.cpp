#include "app/state/clock.h"

#include <cstdlib>
#include <utility>

namespace tirvanel {

Clock::Clock() : source_([] { return QDateTime::currentDateTime(); }) {}

Clock::Clock(Source source) : source_(std::move(source)) {}

Clock Clock::startingAt(const QDateTime& start) {
    const qint64 offset = QDateTime::currentDateTime().msecsTo(start);
    return Clock([offset] { return QDateTime::currentDateTime().addMSecs(offset); });
}

SettableClock::SettableClock(Clock base)
    : setting_(std::make_shared<Setting>(std::move(base))), clock_([setting = setting_] {
          return setting->base.now().addMSecs(setting->offsetMs.load());
      }) {}

void SettableClock::setNow(const QDateTime& at) {
    setting_->offsetMs.store(setting_->base.now().msecsTo(at));
}

NowNotifier::NowNotifier(const Clock* clock, QObject* parent)
    : QObject(parent), clock_(clock), now_(clock->now()) {}

void NowNotifier::tick() {
    const QDateTime next = clock_->now();
    // Whole seconds, truncated toward zero. A jump of 30 s or more (wake from
    // sleep, a clock change) is taken at once even within the same minute.
    const qint64 seconds = now_.msecsTo(next) / 1000;
    if (std::abs(seconds) < 30 && next.time().minute() == now_.time().minute()) {
        return;
    }
    now_ = next;
    emit nowChanged();
}

}  // namespace tirvanel
