#pragma once

#include "core/calendar/learning_calendar.h"
#include "core/calendar/learning_days.h"

#include <QDateTime>
#include <QList>

namespace tirvanel {

// How many days a plan looks ahead: today and the next 21.
inline constexpr int kReminderPlanDays = 22;

// The daily reminder's times for today and the next 21 days, earliest first:
// each day at `minutes` after midnight, in the same kind of time as `now`
// (its time zone, offset, UTC or local time). A time is left out when it is
// not after `now`, when Shabbos or Yom Tov is in force then, or when the day
// that studying then would earn is already learnt.
//
// On a day whose clock skips the wall-clock time (a change to summer time),
// the reminder comes as late after the change as the time lies inside the
// gap: 02:30 on a day that jumps from 02:00 to 03:00 gives 03:30, so the
// reminder still comes that day. On a day that shows the time twice, the first
// of the two is taken (wallClockTime).
QList<QDateTime> reminderTimes(const LearningCalendar& calendar, const LearningDays& learnedDays,
                               int minutes, const QDateTime& now);

}  // namespace tirvanel
