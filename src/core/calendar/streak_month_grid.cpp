/*
 * Lays out one Hebrew month of the streak calendar over civil dates. streakMonthPage settles the
 * month's start, length and paging limits; the title, the day cells and the learnt count are then
 * read from that page, so they agree on its range. Nothing is kept between calls: the caller
 * passes in the kept month, today and the learnt days.
 */
#include "core/calendar/streak_month_grid.h"

#include "core/calendar/gematria.h"

#include <algorithm>

namespace tirvanel {

QDate hebrewMonthStart(QDate day) {
    const JewishDate date = toJewishDate(day);
    return toGregorianDate(BasicJewishDate{1, date.month, date.year});
}

StreakMonthPage streakMonthPage(std::optional<QDate> kept, QDate today, const LearningDays& days) {
    StreakMonthPage page;
    page.current = hebrewMonthStart(today);
    // A learning day after today (a clock set back) must not open months
    // beyond the current one.
    page.earliest =
        days.empty() ? page.current : std::min(hebrewMonthStart(*days.begin()), page.current);
    // std::clamp requires a lower bound no greater than the upper one, which the min above
    // ensures. An invalid kept date counts as none.
    page.start = kept && kept->isValid()
                     ? std::clamp(hebrewMonthStart(*kept), page.earliest, page.current)
                     : page.current;
    const JewishDate first = toJewishDate(page.start);
    page.month = first.month;
    page.year = first.year;
    page.length = calcDaysInMonth(first.year, first.month);
    return page;
}

QString streakMonthTitle(const StreakMonthPage& page, AppLang lang) {
    if (lang == AppLang::he) {
        // The thousands are dropped before the conversion: 5785 is passed on as 785.
        return jewishMonthInHebrew(page.month) + u' ' + convertNumberToHebrew(page.year % 1000);
    }
    return npmName(page.month) + u' ' + QString::number(page.year);
}

std::vector<StreakDay> streakMonthDays(const StreakMonthPage& page,
                                       const LearningCalendar& calendar, const LearningDays& days,
                                       QDate today) {
    std::vector<StreakDay> out;
    out.reserve(page.length);
    for (int i = 0; i < page.length; ++i) {
        const QDate day = page.start.addDays(i);
        out.push_back(StreakDay{
            .day = day,
            .hebrewDay = i + 1,
            .learnt = days.contains(day),
            .rest = !calendar.isLearningDay(day),
            .light = calendar.isLightDay(day),
            .isToday = day == today,
            .future = day > today,
        });
    }
    return out;
}

int learntInMonth(const StreakMonthPage& page, const LearningDays& days) {
    const auto from = days.lower_bound(page.start);
    // upper_bound stops just past the last day, so a learnt day on either edge of the month is
    // counted.
    const auto to = days.upper_bound(page.last());
    return static_cast<int>(std::distance(from, to));
}

}  // namespace tirvanel
