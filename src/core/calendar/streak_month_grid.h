#pragma once

#include "core/calendar/jewish_date.h"
#include "core/calendar/learning_calendar.h"
#include "core/calendar/learning_days.h"
#include "core/strings/app_lang.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tirvanel {

// The civil day of the 1st of the Hebrew month that contains `day`.
QDate hebrewMonthStart(QDate day);

// One Hebrew month of the streak calendar and how far the learner may page
// from it: back to the month of the first learning day, on to today's month.
struct StreakMonthPage {
    QDate start;     // the month's 1st
    int length = 0;  // 29 or 30
    JewishMonth month = JewishMonth::none;
    int year = 0;
    QDate earliest;  // the first month the learner may see
    QDate current;   // today's month

    bool canPrev() const { return start > earliest; }
    bool canNext() const { return start < current; }
    QDate previousStart() const { return hebrewMonthStart(start.addDays(-1)); }
    QDate nextStart() const { return start.addDays(length); }
    QDate last() const { return start.addDays(length - 1); }
    // Blank cells before the 1st (its weekday from Sunday = 0) and after the
    // last day (to the end of its week).
    int leadingBlanks() const { return start.dayOfWeek() % 7; }
    int trailingBlanks() const { return 6 - last().dayOfWeek() % 7; }
};

// The page shown for a kept month start (none means today's month). A kept
// day that is not a month's 1st stands for its month; one outside the range
// the learner may page through is brought back into it.
StreakMonthPage streakMonthPage(std::optional<QDate> kept, QDate today, const LearningDays& days);

// "סיון תשפ״ה" in Hebrew, "Sivan 5785" in English.
QString streakMonthTitle(const StreakMonthPage& page, AppLang lang);

// How one day of the month is drawn.
struct StreakDay {
    QDate day;
    int hebrewDay = 0;
    bool learnt = false;
    bool rest = false;  // Shabbos or Yom Tov
    bool light = false;
    bool isToday = false;
    bool future = false;

    bool operator==(const StreakDay&) const = default;
};

std::vector<StreakDay> streakMonthDays(const StreakMonthPage& page,
                                       const LearningCalendar& calendar, const LearningDays& days,
                                       QDate today);

// How many of the page's days are learning days in the set.
int learntInMonth(const StreakMonthPage& page, const LearningDays& days);

}  // namespace tirvanel
