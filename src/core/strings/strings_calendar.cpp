/*
 * Supplies the streak calendar's wording in the language the S value holds. Fixed texts go
 * straight through pick, while the weekday list tests lang_ itself and the month count settles on
 * a wording before its number is filled in. Nothing is stored or changed, so the calls need no
 * order.
 */
#include "core/strings/strings.h"

// The streak calendar.

namespace tirvanel {

QString S::calendarLearned() const {
    return pick(u"למדת", u"Learned");
}

QString S::calendarLight() const {
    return pick(u"לא שובר רצף", u"Won't break a streak");
}

QString S::calendarNote() const {
    // The abbreviation marks here are the ASCII quotation mark, as in the texts' names.
    return pick(
        u"ערב שבת, ערב יום טוב, אסרו חג, חול המועד, ראש חודש, חנוכה, פורים, תשעה באב, "
        u"ט\"ו בשבט, ל\"ג בעומר וי\"ט כסלו — לימוד נספר, והיעדרות לא שוברת את הרצף.",
        u"Erev Shabbos, Erev Yom Tov, Isru Chag, Chol HaMoed, Rosh Chodesh, Chanukah, "
        u"Purim, Tisha B'Av, Tu BiShvat, Lag BaOmer and Yud-Tes Kislev: learning counts, "
        u"and missing a day won't break your streak.");
}

QString S::calendarRest() const {
    return pick(u"שבת ויום טוב", u"Shabbos & Yom Tov");
}

QString S::calendarTitle() const {
    return pick(u"לוח הלימוד", u"Learning calendar");
}

QString S::nextMonth() const {
    return pick(u"החודש הבא", u"Next month");
}

QString S::prevMonth() const {
    return pick(u"החודש הקודם", u"Previous month");
}

// Tests lang_ directly because pick returns one string, not a list. A day is known by its position
// alone: in English "S" and "T" each stand twice.
QStringList S::weekdaysShort() const {
    if (lang_ == AppLang::he) {
        return {u"א׳"_qs, u"ב׳"_qs, u"ג׳"_qs, u"ד׳"_qs, u"ה׳"_qs, u"ו׳"_qs, u"ש׳"_qs};
    }
    return {u"S"_qs, u"M"_qs, u"T"_qs, u"W"_qs, u"T"_qs, u"F"_qs, u"S"_qs};
}

QString S::calendarMonth(int n) const {
    // One day has its own wording without %1, so it returns before arg; 0 takes the plural, "0
    // days learned this month".
    if (n == 1) {
        return pick(u"למדת יום אחד בחודש הזה", u"1 day learned this month");
    }
    return pick(u"למדת %1 ימים בחודש הזה", u"%1 days learned this month").arg(n);
}

}  // namespace tirvanel
