/*
 * Checks the conversion between civil and Hebrew dates, together with the lengths, numbers and
 * names of the months and the equality and hashing of the date types. Fixed dates tie the
 * conversion to known days; sweeps over years and over the civil test range then hold the
 * functions against each other. Two month counts are in use: the month number starts from Nisan,
 * the monthIndex from Tishri, so Nisan is 1 in the first and 7 or 8 in the second.
 */
#include "hebrew_test_support.h"

#include <gtest/gtest.h>

#include <QSet>
#include <unordered_set>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tirvanel {
namespace {

using M = JewishMonth;

// monthNumber counts from Nisan, while the monthIndex inside hebrew counts from Tishri: Shevat
// 5785 has 11 and 5.
struct CivilCase {
    QDate civil;
    JewishDate hebrew;
    int monthNumber;
};

// Fills the fields as given and checks nothing, so a test can also build a date whose index does
// not fit its month.
JewishDate jd(int day, JewishMonth month, int year, int monthIndex) {
    JewishDate date;
    date.day = day;
    date.month = month;
    date.year = year;
    date.monthIndex = monthIndex;
    return date;
}

TEST(HebrewDate, KnownCivilDatesConvertBothWays) {
    const std::vector<CivilCase> cases{
        {QDate(2025, 2, 13), jd(15, M::shevat, 5785, 5), 11},
        // The year number changes on 1 Tishri.
        {QDate(2025, 9, 22), jd(29, M::elul, 5785, 12), 6},
        {QDate(2025, 9, 23), jd(1, M::tishri, 5786, 1), 7},
        {QDate(2023, 9, 16), jd(1, M::tishri, 5784, 1), 7},
        {QDate(2000, 1, 1), jd(23, M::tevet, 5760, 4), 10},
        // Leap year 5784: the Adars are Adar I and Adar II, Nisan moves to 8.
        {QDate(2024, 2, 10), jd(1, M::adarI, 5784, 6), 12},
        {QDate(2024, 2, 23), jd(14, M::adarI, 5784, 6), 12},
        {QDate(2024, 3, 11), jd(1, M::adarII, 5784, 7), 13},
        {QDate(2024, 3, 24), jd(14, M::adarII, 5784, 7), 13},
        {QDate(2024, 4, 23), jd(15, M::nisan, 5784, 8), 1},
        // Common year 5785: one Adar.
        {QDate(2025, 3, 14), jd(14, M::adar, 5785, 6), 12},
        {QDate(2025, 4, 13), jd(15, M::nisan, 5785, 7), 1},
    };
    for (const CivilCase& c : cases) {
        SCOPED_TRACE(c.civil.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(toJewishDate(c.civil), c.hebrew);
        EXPECT_EQ(getIndexByJewishMonth(c.hebrew.month), c.monthNumber);
        EXPECT_EQ(toGregorianDate(c.hebrew), c.civil);
        // The same day again by the lower-level route, from civil date to Julian day to Hebrew
        // date. The month in this result is the number counted from Nisan, hence monthNumber and
        // not monthIndex.
        const Ymd hebrew =
            jdToHebrew(gregorianToJd(c.civil.year(), c.civil.month(), c.civil.day()));
        EXPECT_EQ(hebrew, (Ymd{c.hebrew.year, c.monthNumber, c.hebrew.day}));
    }
}

TEST(HebrewDate, JulianDayIsHalfAtCivilMidnight) {
    // Julian days begin at noon, so a civil day begins on a half: 1 January 2000 runs from
    // 2451544.5 up to, but not including, 2451545.5.
    EXPECT_EQ(gregorianToJd(2000, 1, 1), 2451544.5);
    EXPECT_EQ(jdToGregorian(2451544.5), (Ymd{2000, 1, 1}));
    // Any time of that day reads as that day.
    EXPECT_EQ(jdToGregorian(2451545.4), (Ymd{2000, 1, 1}));
    EXPECT_EQ(jdToGregorian(2451545.5), (Ymd{2000, 1, 2}));
    // Qt numbers the same days from noon; the two must agree on every day.
    for (QDate day = hebrew_test::kFirstDay; day <= hebrew_test::kLastDay; day = day.addDays(1)) {
        const double julian = gregorianToJd(day.year(), day.month(), day.day());
        // Exact comparison of doubles is sound here, since numbers of this size ending in a half
        // are held without rounding.
        ASSERT_EQ(julian, static_cast<double>(day.toJulianDay()) - 0.5)
            << day.toString().toStdString();
        ASSERT_EQ(jdToGregorian(julian), (Ymd{day.year(), day.month(), day.day()}));
    }
}

struct YearCase {
    int year;
    int days;
    int cheshvan;
    int kislev;
    bool leap;
};

TEST(HebrewDate, YearAndMonthLengths) {
    // Cheshvan and Kislev account for the differences within each kind of year. With 29 and 30
    // days a common year has 354; 5785 has 30 in both and so 355. A leap year has 30 days more:
    // 5784, with 29 in both, has 353 + 30 = 383.
    const std::vector<YearCase> cases{
        {5784, 383, 29, 29, true},
        {5785, 355, 30, 30, false},
        {5786, 354, 29, 30, false},
        {5787, 385, 30, 30, true},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(hebrewYearDays(c.year), c.days);
        EXPECT_EQ(calcDaysInMonth(c.year, M::cheshvan), c.cheshvan);
        EXPECT_EQ(calcDaysInMonth(c.year, M::kislev), c.kislev);
        // 8 and 9 are Cheshvan and Kislev in the count from Nisan.
        EXPECT_EQ(hebrewMonthDays(c.year, 8), c.cheshvan);
        EXPECT_EQ(hebrewMonthDays(c.year, 9), c.kislev);
        EXPECT_EQ(isLeapYear(c.year), c.leap);
        EXPECT_EQ(hebrewYearMonths(c.year), c.leap ? 13 : 12);
        EXPECT_EQ(calcDaysInMonth(c.year, c.leap ? M::adarI : M::adar), c.leap ? 30 : 29);
    }
}

TEST(HebrewDate, MonthLengthsAddUpToTheYear) {
    for (int year = 5600; year <= 5900; ++year) {
        SCOPED_TRACE(year);
        const QList<JewishMonth> months = getJewishMonthsInOrder(year);
        // The list opens with an entry that is no month, so that the months can be looked up from
        // 1. A common year therefore has 13 entries and a leap year 14, and the sum below skips
        // the first one.
        ASSERT_EQ(months.size(), isLeapYear(year) ? 14 : 13);
        int sum = 0;
        for (JewishMonth month : months.mid(1)) {
            const int days = calcDaysInMonth(year, month);
            EXPECT_TRUE(days == 29 || days == 30) << npmName(month).toStdString();
            sum += days;
        }
        EXPECT_EQ(sum, hebrewYearDays(year));
        const int days = hebrewYearDays(year);
        if (isLeapYear(year)) {
            EXPECT_TRUE(days >= 383 && days <= 385) << days;
        } else {
            EXPECT_TRUE(days >= 353 && days <= 355) << days;
        }
        EXPECT_EQ(hebrewLeap(year), isLeapYear(year));
    }
    // Both leap rules agree before year 1 too, where the remainder must be taken non-negative.
    for (int year = -100; year <= 100; ++year) {
        // In C++ the remainder takes the sign of the dividend: -5 % 19 is -5 and not 14. A leap
        // rule that compares remainders goes wrong before year 1 unless it corrects for this.
        EXPECT_EQ(hebrewLeap(year), isLeapYear(year)) << year;
    }
}

TEST(HebrewDate, EveryCivilDayRoundTripsAndAdvancesByOneHebrewDay) {
    // Starts one day early, so that the first day of the loop already has a day before it to be
    // compared with.
    JewishDate previous = toJewishDate(hebrew_test::kFirstDay.addDays(-1));
    for (QDate day = hebrew_test::kFirstDay; day <= hebrew_test::kLastDay; day = day.addDays(1)) {
        const JewishDate hebrew = toJewishDate(day);
        ASSERT_EQ(toGregorianDate(hebrew), day) << hebrew.toString().toStdString();
        // The monthIndex must lead to the same month in the list of that year, whether or not it
        // is a leap year.
        ASSERT_EQ(getJewishMonthsInOrder(hebrew.year).value(hebrew.monthIndex), hebrew.month);
        // Within a month the day grows by one and the month stays. A first of the month may come
        // only after the last day of the month before, and the year grows by one only at Tishri.
        // Together these catch a skipped day as well as a repeated one.
        if (hebrew.day != 1) {
            ASSERT_EQ(hebrew.day, previous.day + 1) << day.toString().toStdString();
            ASSERT_EQ(hebrew.month, previous.month);
        } else {
            ASSERT_EQ(previous.day, calcDaysInMonth(previous.year, previous.month));
            ASSERT_EQ(hebrew.year, hebrew.month == M::tishri ? previous.year + 1 : previous.year);
        }
        previous = hebrew;
    }
}

TEST(HebrewDate, DaysBeyondTheMonthRunOn) {
    // Cheshvan 5786 has 29 days: its "30th" is 1 Kislev, and 30 Elul is the next Rosh Hashanah.
    EXPECT_EQ(toGregorianDate({30, M::cheshvan, 5786}), toGregorianDate({1, M::kislev, 5786}));
    EXPECT_EQ(toGregorianDate({30, M::cheshvan, 5786}), QDate(2025, 11, 21));
    EXPECT_EQ(toGregorianDate({30, M::elul, 5783}), QDate(2023, 9, 16));
    // Day 0 is allowed too and means the day before the first, here the eve of 1 Tishri 5785.
    EXPECT_EQ(hebrewToJd(5785, 7, 0) + 1, hebrewToJd(5785, 7, 1));
}

TEST(HebrewDate, MonthNumbersMapToMembers) {
    struct Case {
        int number;
        int year;
        JewishMonth month;
    };
    const std::vector<Case> cases{
        {0, 5785, M::none},    {1, 5785, M::nisan}, {6, 5785, M::elul},   {7, 5785, M::tishri},
        {11, 5785, M::shevat}, {12, 5785, M::adar}, {12, 5784, M::adarI}, {13, 5784, M::adarII},
        {14, 5784, M::none},   {-1, 5784, M::none}, {14, 5785, M::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " in " << c.year);
        EXPECT_EQ(getJewishMonthByIndex(c.number, c.year), c.month);
    }
    EXPECT_EQ(getIndexByJewishMonth(M::none), 0);
    EXPECT_EQ(getIndexByJewishMonth(M::adar), 12);
    EXPECT_EQ(getIndexByJewishMonth(M::adarI), 12);
    EXPECT_EQ(getIndexByJewishMonth(M::adarII), 13);
    // Every month of a year maps to its number and back.
    for (int year : {5784, 5785}) {
        // The list's first entry takes part as well: none maps to 0, and 0 back to none.
        for (JewishMonth month : getJewishMonthsInOrder(year)) {
            EXPECT_EQ(getJewishMonthByIndex(getIndexByJewishMonth(month), year), month)
                << npmName(month).toStdString() << " " << year;
        }
    }
    // Five entries in, both lists stand at Shevat. The second Adar then moves Nisan from place 7
    // to place 8.
    EXPECT_EQ(getJewishMonthsInOrder(5784).mid(5, 4),
              (QList<JewishMonth>{M::shevat, M::adarI, M::adarII, M::nisan}));
    EXPECT_EQ(getJewishMonthsInOrder(5785).mid(5, 3),
              (QList<JewishMonth>{M::shevat, M::adar, M::nisan}));
}

TEST(HebrewDate, MonthNames) {
    struct Case {
        JewishMonth month;
        QString latin;
        QString hebrew;
    };
    const std::vector<Case> cases{
        {M::tishri, "Tishri", u"תשרי"_s}, {M::cheshvan, "Cheshvan", u"חשון"_s},
        {M::kislev, "Kislev", u"כסלו"_s}, {M::tevet, "Tevet", u"טבת"_s},
        {M::shevat, "Shevat", u"שבט"_s},  {M::adar, "Adar", u"אדר"_s},
        {M::nisan, "Nisan", u"ניסן"_s},   {M::iyyar, "Iyyar", u"אייר"_s},
        {M::sivan, "Sivan", u"סיון"_s},   {M::tammuz, "Tammuz", u"תמוז"_s},
        {M::av, "Av", u"אב"_s},           {M::elul, "Elul", u"אלול"_s},
        {M::adarI, "AdarI", u"אדר א"_s},  {M::adarII, "AdarII", u"אדר ב"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latin.toStdString());
        EXPECT_EQ(npmName(c.month), c.latin);
        EXPECT_EQ(jewishMonthInHebrew(c.month), c.hebrew);
        // Reading must undo npmName exactly, and the two Adars are written there without a space.
        EXPECT_EQ(jewishMonthFromNpmName(c.latin), c.month);
    }
    EXPECT_EQ(jewishMonthInHebrew(M::none), u"ללא"_s);
}

TEST(HebrewDate, FromNpmNameIsExact) {
    // Case, a trailing space and an inner space all count. Anything that does not match gives
    // none, so a caller has to check for it.
    for (const char* text : {"adarII", "ADARII", "tishri", "Adar ", "Adar II", "", "None"}) {
        EXPECT_EQ(jewishMonthFromNpmName(QString::fromLatin1(text)), M::none) << text;
    }
    EXPECT_EQ(jewishMonthFromNpmName(u"AdarII"), M::adarII);
    // "AdarI" is the beginning of "AdarII", so a match by prefix could confuse the two.
    EXPECT_EQ(jewishMonthFromNpmName(u"AdarI"), M::adarI);
}

TEST(HebrewDate, EqualityHashAndText) {
    const BasicJewishDate basic{15, M::shevat, 5785};
    EXPECT_EQ(basic.toString(), "15 Shevat 5785");
    EXPECT_EQ(basic, (BasicJewishDate{15, M::shevat, 5785}));
    EXPECT_NE(basic, (BasicJewishDate{16, M::shevat, 5785}));
    EXPECT_NE(basic, (BasicJewishDate{15, M::tevet, 5785}));
    EXPECT_NE(basic, (BasicJewishDate{15, M::shevat, 5784}));

    const JewishDate full = jd(15, M::shevat, 5785, 5);
    EXPECT_EQ(full, jd(15, M::shevat, 5785, 5));
    // In a full date the monthIndex takes part in equality, even when day, month and year agree.
    EXPECT_NE(full, jd(15, M::shevat, 5785, 6));
    // Reduced to its basic part, the full date must hash like the plain one, since equal dates
    // have to share a hash for sets to find them.
    EXPECT_EQ(qHash(basic), qHash(BasicJewishDate(full)));
    EXPECT_EQ(qHash(full), qHash(jd(15, M::shevat, 5785, 5)));

    // Three entries but two different dates: the repeated one must be dropped, which takes both
    // equality and qHash.
    const QSet<BasicJewishDate> qtSet{basic, BasicJewishDate{15, M::shevat, 5785},
                                      BasicJewishDate{16, M::shevat, 5785}};
    EXPECT_EQ(qtSet.size(), 2);
    // The standard set relies on std::hash, not on qHash, so this covers the other way of hashing.
    // The date with index 6 stays as a separate entry.
    std::unordered_set<JewishDate> stdSet{full, jd(15, M::shevat, 5785, 5),
                                          jd(15, M::shevat, 5785, 6)};
    EXPECT_EQ(stdSet.size(), 2U);
    // Swapped fields must not collide as a rule.
    EXPECT_NE(qHash(BasicJewishDate{5, M::shevat, 15}), qHash(basic));
}

TEST(HebrewDate, InvalidCivilDateGivesTheEmptyDate) {
    // An invalid date raises no error; the result equals a default-constructed JewishDate, and
    // that is what a caller can test for.
    EXPECT_EQ(toJewishDate(QDate()), JewishDate{});
}

}  // namespace
}  // namespace tirvanel
