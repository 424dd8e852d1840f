#pragma once

#include "../strings/qstring_printer.h"
#include "core/calendar/holidays.h"
#include "core/calendar/jewish_date.h"

#include <QDate>
#include <ostream>

// Readable failures for the calendar's values.
namespace tirvanel {

inline void PrintTo(JewishMonth month, std::ostream* out) {
    *out << npmName(month).toStdString();
}

inline void PrintTo(const BasicJewishDate& date, std::ostream* out) {
    *out << date.toString().toStdString();
}

inline void PrintTo(const JewishDate& date, std::ostream* out) {
    *out << date.toString().toStdString() << " (monthIndex " << date.monthIndex << ")";
}

inline void PrintTo(const Ymd& ymd, std::ostream* out) {
    *out << ymd.year << '-' << ymd.month << '-' << ymd.day;
}

inline void PrintTo(const TzomInfo& info, std::ostream* out) {
    *out << info.name.toStdString() << " shift "
         << (!info.shift                           ? "none"
             : *info.shift == TzomShift::postponed ? "postponed"
                                                   : "advanced");
}

}  // namespace tirvanel

QT_BEGIN_NAMESPACE
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}
QT_END_NAMESPACE

namespace hebrew_test {

// Every civil day of the range the app's dates come from, both ends included.
inline const QDate kFirstDay(1900, 1, 1);
inline const QDate kLastDay(2100, 12, 31);

}  // namespace hebrew_test
