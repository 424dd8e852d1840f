#include "core/calendar/reminder_plan.h"

#include "core/calendar/wall_clock.h"

#include <QTime>

namespace tirvanel {

QList<QDateTime> reminderTimes(const LearningCalendar& calendar, const LearningDays& learnedDays,
                               int minutes, const QDateTime& now) {
    // The hour is the quotient truncated toward zero and the minute is never
    // negative; a time outside one day runs on into the neighbouring days.
    const int hour = minutes / 60;
    const int minute = (minutes % 60 + 60) % 60;
    const qint64 fromMidnight = qint64{hour} * 60 + minute;
    const qint64 minutesPerDay = 24 * 60;
    const qint64 dayShift = fromMidnight >= 0
                                ? fromMidnight / minutesPerDay
                                : -((minutesPerDay - 1 - fromMidnight) / minutesPerDay);
    const auto timeOfDay = static_cast<int>(fromMidnight - dayShift * minutesPerDay);
    const QTime time(timeOfDay / 60, timeOfDay % 60);
    QList<QDateTime> plan;
    const QDate today = now.date();
    for (int i = 0; i < kReminderPlanDays; ++i) {
        const QDate day = today.addDays(i + dayShift);
        if (!day.isValid()) {
            continue;  // beyond the calendar's range
        }
        const QDateTime candidate = wallClockTime(now, day, time);
        if (candidate <= now || calendar.isRestTime(candidate)) {
            continue;
        }
        const std::optional<QDate> earned = calendar.creditDay(candidate);
        if (!earned || !learnedDays.contains(*earned)) {
            plan.append(candidate);
        }
    }
    return plan;
}

}  // namespace tirvanel
