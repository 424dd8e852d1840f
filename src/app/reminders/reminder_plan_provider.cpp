#include "app/reminders/reminder_plan_provider.h"

#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "core/calendar/reminder_plan.h"

#include <utility>

namespace tirvanel {

ReminderPlan::ReminderPlan(const SettingsNotifier* settings, const Clock* clock,
                           CalendarSource calendar, LearningDaysSource learnedDays, QObject* parent)
    : QObject(parent),
      settings_(settings),
      clock_(clock),
      calendar_(std::move(calendar)),
      learnedDays_(std::move(learnedDays)) {
    // The plan follows the whole settings record, as a watcher of the
    // settings would; an unchanged plan tells nobody.
    for (const auto signal :
         {&SettingsNotifier::langChanged, &SettingsNotifier::themeChanged,
          &SettingsNotifier::cityChanged, &SettingsNotifier::soundChanged,
          &SettingsNotifier::celebrationsChanged, &SettingsNotifier::reminderChanged}) {
        connect(settings_, signal, this, &ReminderPlan::inputsChanged);
    }
}

const QList<QDateTime>& ReminderPlan::times() const {
    if (!times_) {
        times_ = compute();
    }
    return *times_;
}

void ReminderPlan::inputsChanged() {
    if (!times_) {
        return;  // nobody has read it yet; the first read computes it
    }
    QList<QDateTime> next = compute();
    if (next == *times_) {
        return;
    }
    times_ = std::move(next);
    emit changed();
}

QList<QDateTime> ReminderPlan::compute() const {
    const Settings& settings = settings_->settings();
    if (!settings.reminder) {
        return {};
    }
    return reminderTimes(calendar_(), learnedDays_(), settings.reminderMinutes, clock_->now());
}

}  // namespace tirvanel
