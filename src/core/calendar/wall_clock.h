#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace tirvanel {

// The instant at which a wall clock of `like`'s kind (its time zone, offset,
// UTC or local time) shows `time` on `day`. A day with a clock change may
// show the time twice or skip it:
// - shown twice (the autumn change back): the first of the two, still in
//   summer time;
// - skipped (the spring change forward): the instant as far after the jump as
//   the time lies inside the gap, 02:30 on a day that jumps from 02:00 to
//   03:00 giving 03:30, which then shows another time than `time`.
QDateTime wallClockTime(const QDateTime& like, QDate day, QTime time);

// The same for a wall clock of `zone`.
QDateTime wallClockTime(const QTimeZone& zone, QDate day, QTime time);

}  // namespace tirvanel
