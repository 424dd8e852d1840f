#include "core/calendar/learning_day_rules.h"

#include "core/calendar/holidays.h"
#include "core/calendar/jewish_date.h"

namespace tirvanel {

namespace {

// The Hebrew conversion round-trips every civil day, so Shabbos is simply a
// Saturday.
bool restDay(QDate day, const JewishDate& hebrew, bool diaspora) {
    return day.dayOfWeek() == Qt::Saturday || isYomTov(hebrew, diaspora);
}

}  // namespace

bool learningDayByRule(QDate day, bool diaspora) {
    return !restDay(day, toJewishDate(day), diaspora);
}

bool lightDayByRule(QDate day, bool diaspora) {
    const JewishDate hebrew = toJewishDate(day);
    if (restDay(day, hebrew, diaspora)) {
        return false;
    }
    if (!learningDayByRule(day.addDays(1), diaspora)) {
        return true;  // the eve of Shabbos or of Yom Tov
    }
    if (isYomTov(toJewishDate(day.addDays(-1)), diaspora)) {
        return true;  // Isru Chag
    }
    if (isCholHaMoed(hebrew, diaspora) || hebrew.day == 1 || hebrew.day == 30) {
        return true;
    }
    if (isChanukah(hebrew) || isPurim(hebrew)) {
        return true;
    }
    if (const auto fast = getTzomInfo(hebrew); fast && fast->name == u"Tisha BeAv") {
        return true;
    }
    const auto is = [&hebrew](int d, JewishMonth m) {
        return hebrew.day == d && hebrew.month == m;
    };
    return is(15, JewishMonth::shevat) || is(18, JewishMonth::iyyar) || is(19, JewishMonth::kislev);
}

}  // namespace tirvanel
