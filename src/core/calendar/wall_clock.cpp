#include "core/calendar/wall_clock.h"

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

}  // namespace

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

QDateTime wallClockTime(const QTimeZone& zone, QDate day, QTime time) {
    return wallClockTime(day.startOfDay(zone), day, time);
}

}  // namespace tirvanel
