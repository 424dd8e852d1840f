#include "hebrew_test_support.h"

#include <gtest/gtest.h>

#include <QMap>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tirvanel {
namespace {

using M = JewishMonth;

struct DayCase {
    int day;
    JewishMonth month;
    bool yomTovIsrael;
    bool yomTovDiaspora;
    bool erev;
    bool cholIsrael;
    bool cholDiaspora;
};

TEST(Holidays, FestivalDaysInEachRegion) {
    const std::vector<DayCase> cases{
        // day month       YT-IL  YT-out erev   CH-IL  CH-out
        {29, M::elul, false, false, true, false, false},
        {1, M::tishri, true, true, false, false, false},
        {2, M::tishri, true, true, false, false, false},
        {3, M::tishri, false, false, false, false, false},
        {9, M::tishri, false, false, true, false, false},
        {10, M::tishri, true, true, false, false, false},
        {14, M::tishri, false, false, true, false, false},
        {15, M::tishri, true, true, false, false, false},
        {16, M::tishri, false, true, false, true, false},
        {17, M::tishri, false, false, false, true, true},
        {21, M::tishri, false, false, true, true, true},
        {22, M::tishri, true, true, false, false, false},
        {23, M::tishri, false, true, false, false, false},
        {14, M::nisan, false, false, true, false, false},
        {15, M::nisan, true, true, false, false, false},
        {16, M::nisan, false, true, false, true, false},
        {20, M::nisan, false, false, true, true, true},
        {21, M::nisan, true, true, false, false, false},
        {22, M::nisan, false, true, false, false, false},
        {5, M::sivan, false, false, true, false, false},
        {6, M::sivan, true, true, false, false, false},
        {7, M::sivan, false, true, false, false, false},
        // Same day numbers in other months are nothing.
        {15, M::iyyar, false, false, false, false, false},
        {1, M::cheshvan, false, false, false, false, false},
    };
    for (int year : {5784, 5785}) {
        for (const DayCase& c : cases) {
            const BasicJewishDate date{c.day, c.month, year};
            SCOPED_TRACE(date.toString().toStdString());
            EXPECT_EQ(isYomTov(date, false), c.yomTovIsrael);
            EXPECT_EQ(isYomTov(date, true), c.yomTovDiaspora);
            EXPECT_EQ(isErevYomTov(date), c.erev);
            EXPECT_EQ(isCholHaMoed(date, false), c.cholIsrael);
            EXPECT_EQ(isCholHaMoed(date, true), c.cholDiaspora);
            // The quick check and the list it stands for agree.
            EXPECT_EQ(isDateInHolidayList(date, getYomTovList(true)), c.yomTovDiaspora);
            EXPECT_EQ(isDateInHolidayList(date, getYomTovList(false)), c.yomTovIsrael);
        }
    }
}

TEST(Holidays, YomTovListAppendsTheDiasporaDays) {
    const std::vector<Holiday> israel = getYomTovList(false);
    const std::vector<Holiday> diaspora = getYomTovList(true);
    ASSERT_EQ(israel.size(), 8U);
    ASSERT_EQ(diaspora.size(), 13U);
    EXPECT_TRUE(std::equal(israel.begin(), israel.end(), diaspora.begin()));
    EXPECT_EQ(israel.front(), (Holiday{1, M::tishri, u"Rosh Hashanah"_s, u"ראש השנה"_s}));
    EXPECT_EQ(israel.back(), (Holiday{6, M::sivan, u"Shavuot"_s, u"שבועות"_s}));
    EXPECT_EQ(diaspora[11], (Holiday{22, M::nisan, u"Acharon Shel Pesach"_s, u"אחרון של פסח"_s}));
    EXPECT_EQ(diaspora.back(), (Holiday{7, M::sivan, u"Shavuot"_s, u"שבועות"_s}));
}

TEST(Holidays, HolidaysForDateKeepListOrderAndIgnoreTheYear) {
    const std::vector<Holiday> list{
        {21, M::tishri, u"A"_s, u"א"_s},
        {21, M::nisan, u"B"_s, u"ב"_s},
        {21, M::tishri, u"C"_s, u"ג"_s},
    };
    const std::vector<Holiday> found = getHolidaysForDate({21, M::tishri, 1}, list);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].name, u"A"_s);
    EXPECT_EQ(found[1].name, u"C"_s);
    EXPECT_TRUE(getHolidaysForDate({20, M::tishri, 5785}, list).empty());
    EXPECT_FALSE(isDateInHolidayList({21, M::iyyar, 5785}, list));
    EXPECT_TRUE(isDateInHolidayList({21, M::nisan, 9999}, list));

    const std::vector<Holiday> sukkot =
        getHolidaysForDate({16, M::tishri, 5785}, getYomTovList(true));
    ASSERT_EQ(sukkot.size(), 1U);
    EXPECT_EQ(sukkot[0].hebrewName, u"סוכות"_s);
}

std::vector<QDate> chanukahCivilDays(QDate from, QDate to) {
    std::vector<QDate> days;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (isChanukah(toJewishDate(day))) {
            days.push_back(day);
        }
    }
    return days;
}

TEST(Holidays, ChanukahFollowsTheLengthOfKislev) {
    // 5784: Kislev of 29 days, so 25 Kislev to 3 Tevet.
    const std::vector<QDate> days5784 = chanukahCivilDays(QDate(2023, 11, 1), QDate(2024, 1, 31));
    ASSERT_EQ(days5784.size(), 8U);
    EXPECT_EQ(days5784.front(), QDate(2023, 12, 8));
    EXPECT_EQ(days5784.back(), QDate(2023, 12, 15));
    EXPECT_TRUE(isChanukah({3, M::tevet, 5784}));
    EXPECT_EQ(chanukahRows(5784).size(), 9U);

    // 5785: Kislev of 30 days, so 25 Kislev to 2 Tevet.
    const std::vector<QDate> days5785 = chanukahCivilDays(QDate(2024, 11, 1), QDate(2025, 1, 31));
    ASSERT_EQ(days5785.size(), 8U);
    EXPECT_EQ(days5785.front(), QDate(2024, 12, 26));
    EXPECT_EQ(days5785.back(), QDate(2025, 1, 2));
    EXPECT_TRUE(isChanukah({30, M::kislev, 5785}));
    EXPECT_FALSE(isChanukah({3, M::tevet, 5785}));
    EXPECT_FALSE(isChanukah({24, M::kislev, 5785}));
    EXPECT_EQ(chanukahRows(5785).size(), 8U);

    // The quick check answers exactly as the year's rows.
    for (int year : {5784, 5785}) {
        for (JewishMonth month : {M::kislev, M::tevet, M::shevat}) {
            for (int day = 1; day <= 30; ++day) {
                const BasicJewishDate date{day, month, year};
                EXPECT_EQ(isChanukah(date), isDateInHolidayList(date, chanukahRows(year)))
                    << date.toString().toStdString();
            }
        }
    }
}

TEST(Holidays, PurimIsInTheLastAdar) {
    EXPECT_TRUE(isPurim({14, M::adarII, 5784}));
    EXPECT_TRUE(isPurim({15, M::adarII, 5784}));
    EXPECT_FALSE(isPurim({14, M::adarI, 5784}));
    EXPECT_FALSE(isPurim({15, M::adarI, 5784}));
    EXPECT_TRUE(isPurim({14, M::adar, 5785}));
    EXPECT_TRUE(isPurim({15, M::adar, 5785}));
    EXPECT_FALSE(isPurim({13, M::adar, 5785}));
    EXPECT_FALSE(isPurim({16, M::adar, 5785}));
    EXPECT_TRUE(isPurim(toJewishDate(QDate(2024, 3, 24))));
    EXPECT_FALSE(isPurim(toJewishDate(QDate(2024, 2, 23))));
}

TEST(Holidays, ShabbatAndItsEveFollowTheCivilDate) {
    EXPECT_TRUE(isShabbat({17, M::shevat, 5785}));  // 15 February 2025
    EXPECT_FALSE(isErevShabbat({17, M::shevat, 5785}));
    EXPECT_TRUE(isErevShabbat({16, M::shevat, 5785}));
    EXPECT_FALSE(isShabbat({16, M::shevat, 5785}));
    EXPECT_FALSE(isShabbat({15, M::shevat, 5785}));
    EXPECT_FALSE(isErevShabbat({15, M::shevat, 5785}));
    // Cheshvan 5786 has 29 days: its 30th answers for 1 Kislev, a Friday.
    EXPECT_TRUE(isErevShabbat({30, M::cheshvan, 5786}));
    EXPECT_FALSE(isShabbat({30, M::cheshvan, 5786}));
    EXPECT_FALSE(isErevShabbat({29, M::cheshvan, 5786}));
    // Elul has 29 days: 30 Elul 5783 is Rosh Hashanah 5784, a Saturday.
    EXPECT_TRUE(isShabbat({30, M::elul, 5783}));
}

struct TzomCase {
    BasicJewishDate date;
    std::optional<TzomInfo> expected;
};

TEST(Holidays, FastsMoveOffShabbos) {
    const auto info = [](const char* name, std::optional<TzomShift> shift) {
        return std::optional<TzomInfo>(TzomInfo{QString::fromLatin1(name), shift});
    };
    const std::optional<TzomInfo> noFast;
    using S = TzomShift;
    const std::vector<TzomCase> cases{
        // 5785: 3 Tishri and 14 Nisan are Saturdays.
        {{3, M::tishri, 5785}, noFast},
        {{4, M::tishri, 5785}, info("Tzom Gdalia", S::postponed)},
        {{10, M::tishri, 5785}, info("Yom Kippur", std::nullopt)},
        {{10, M::tevet, 5785}, info("Asara BeTevet", std::nullopt)},
        {{13, M::adar, 5785}, info("Taanit Esther", std::nullopt)},
        {{14, M::nisan, 5785}, noFast},
        {{12, M::nisan, 5785}, info("Taanit Bechorot", S::advanced)},
        {{17, M::tammuz, 5785}, info("Shiva Asar BeTamuz", std::nullopt)},
        {{9, M::av, 5785}, info("Tisha BeAv", std::nullopt)},
        {{10, M::av, 5785}, noFast},
        // 5784: 13 Adar II is a Saturday; no fast in Adar I.
        {{13, M::adarII, 5784}, noFast},
        {{11, M::adarII, 5784}, info("Taanit Esther", S::advanced)},
        {{13, M::adarI, 5784}, noFast},
        {{3, M::tishri, 5784}, info("Tzom Gdalia", std::nullopt)},
        {{14, M::nisan, 5784}, info("Taanit Bechorot", std::nullopt)},
        // 5777: 13 Adar of a common year is a Saturday.
        {{13, M::adar, 5777}, noFast},
        {{11, M::adar, 5777}, info("Taanit Esther", S::advanced)},
        // 5782: 9 Av and 17 Tammuz are Saturdays.
        {{9, M::av, 5782}, noFast},
        {{10, M::av, 5782}, info("Tisha BeAv", S::postponed)},
        {{17, M::tammuz, 5782}, noFast},
        {{18, M::tammuz, 5782}, info("Shiva Asar BeTamuz", S::postponed)},
        // Ordinary days.
        {{11, M::tishri, 5785}, noFast},
        {{15, M::shevat, 5785}, noFast},
    };
    for (const TzomCase& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(getTzomInfo(c.date), c.expected);
    }
    EXPECT_EQ(observedDay(tzomRows()[7], 5782), 10);
    EXPECT_EQ(observedDay(tzomRows()[7], 5785), 9);
    EXPECT_EQ(observedDay(tzomRows()[3], 5777), 11);
}

TEST(Holidays, EveryYearHasItsFestivalsAndFastsOnce) {
    struct YearCount {
        int roshHashanah = 0;
        int yomKippur = 0;
        int chanukah = 0;
        int purim = 0;
        int yomTovIsrael = 0;
        int yomTovDiaspora = 0;
        int cholIsrael = 0;
        int cholDiaspora = 0;
        QMap<QString, int> fasts;
        QDate firstRoshHashanah;
        QDate firstChanukah;
        QDate lastChanukah;
    };
    QMap<int, YearCount> years;
    for (QDate day = hebrew_test::kFirstDay; day <= hebrew_test::kLastDay; day = day.addDays(1)) {
        const JewishDate date = toJewishDate(day);
        YearCount& count = years[date.year];
        for (const Holiday& holiday : getHolidaysForDate(date, getYomTovList(false))) {
            if (holiday.name == u"Rosh Hashanah"_s) {
                if (count.roshHashanah++ == 0) {
                    count.firstRoshHashanah = day;
                } else {
                    EXPECT_EQ(count.firstRoshHashanah.daysTo(day), 1) << date.year;
                }
            }
            count.yomKippur += holiday.name == u"Yom Kippur"_s ? 1 : 0;
        }
        if (isChanukah(date)) {
            if (count.chanukah++ == 0) {
                count.firstChanukah = day;
            }
            count.lastChanukah = day;
        }
        count.purim += isPurim(date) ? 1 : 0;
        count.yomTovIsrael += isYomTov(date, false) ? 1 : 0;
        count.yomTovDiaspora += isYomTov(date, true) ? 1 : 0;
        count.cholIsrael += isCholHaMoed(date, false) ? 1 : 0;
        count.cholDiaspora += isCholHaMoed(date, true) ? 1 : 0;
        if (const std::optional<TzomInfo> fast = getTzomInfo(date)) {
            count.fasts[fast->name] += 1;
            // Only Yom Kippur is ever kept on Shabbos.
            if (fast->name != u"Yom Kippur"_s) {
                EXPECT_FALSE(isShabbat(date)) << date.toString().toStdString();
            }
        }
    }
    // Only the years wholly inside the civil range.
    for (int year = 5661; year <= 5860; ++year) {
        SCOPED_TRACE(year);
        const YearCount& count = years[year];
        EXPECT_EQ(count.roshHashanah, 2);
        EXPECT_EQ(count.yomKippur, 1);
        EXPECT_EQ(count.chanukah, 8);
        EXPECT_EQ(count.firstChanukah.daysTo(count.lastChanukah), 7);
        EXPECT_EQ(count.purim, 2);
        EXPECT_EQ(count.yomTovIsrael, 8);
        EXPECT_EQ(count.yomTovDiaspora, 13);
        EXPECT_EQ(count.cholIsrael, 11);
        EXPECT_EQ(count.cholDiaspora, 9);
        EXPECT_EQ(count.fasts.size(), 7);
        for (auto it = count.fasts.cbegin(); it != count.fasts.cend(); ++it) {
            EXPECT_EQ(it.value(), 1) << it.key().toStdString();
        }
    }
}

}  // namespace
}  // namespace tirvanel
