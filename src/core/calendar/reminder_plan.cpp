#include "core/calendar/reminder_plan.h"

#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace tirvanel {

namespace {

// The instant `secs` shown in the same kind of time as `like`.
QDateTime sameKindAs(const QDateTime& like, qint64 secs) {
    switch (like.timeSpec()) {
        case Qt::UTC:
            return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
        case Qt::OffsetFromUTC:
            return QDateTime::fromSecsSinceEpoch(secs, Qt::OffsetFromUTC, like.offsetFromUtc());
        case Qt::TimeZone:
            return QDateTime::fromSecsSinceEpoch(secs, like.timeZone());
        case Qt::LocalTime:
            break;
    }
    return QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
}

QDateTime startOf(const QDateTime& like, QDate day) {
    return like.timeSpec() == Qt::TimeZone ? day.startOfDay(like.timeZone())
                                           : day.startOfDay(like.timeSpec(), like.offsetFromUtc());
}

QDateTime endOf(const QDateTime& like, QDate day) {
    return like.timeSpec() == Qt::TimeZone ? day.endOfDay(like.timeZone())
                                           : day.endOfDay(like.timeSpec(), like.offsetFromUtc());
}

// The instant at which the wall clock of `like`'s kind shows `time` on `day`.
// A day with a clock change may show it twice (the first is taken) or skip it
// (the reminder then comes as far after the jump as the time lies inside it).
QDateTime wallClockTime(const QDateTime& like, QDate day, QTime time) {
    const int before = startOf(like, day).offsetFromUtc();
    const int after = endOf(like, day).offsetFromUtc();
    // Read as UTC, the wall-clock time is the instant plus the offset then in
    // force.
    const qint64 wall = QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
    if (before == after) {
        return sameKindAs(like, wall - before);
    }
    // With either of the day's two offsets the time may or may not be shown.
    std::array<qint64, 2> tries = {wall - before, wall - after};
    std::sort(tries.begin(), tries.end());
    for (const qint64 secs : tries) {
        const QDateTime shown = sameKindAs(like, secs);
        if (shown.date() == day && shown.time() == time) {
            return shown;
        }
    }
    return sameKindAs(like, tries.back());
}

}  // namespace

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
