/*
 * Checks how numbers and dates become text: numbers in Hebrew letters with their marks, short
 * years, dates by a pattern, and full Hebrew dates. A pattern is filled through a DateFormatters
 * map from token to function, so the map decides what each token turns into; one test uses the
 * full Hebrew map and another a map with a single token.
 */
#include "hebrew_test_support.h"

#include "core/calendar/gematria.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tirvanel {
namespace {

using M = JewishMonth;

// geresh has three states: true asks for Hebrew marks, false for ASCII ones, and empty leaves the
// choice to punctuate.
struct GematriaCase {
    int n;
    std::optional<bool> geresh;
    bool punctuate;
    QString expected;
};

TEST(Gematria, NumbersInLetters) {
    // Letters are added from the largest down: 785 is 400 + 300 + 80 + 5, and 500 needs 400 + 100.
    // An ending of 15 or 16 is written as 9 + 6 or 9 + 7, also inside 115. 1000 is spelled out as
    // 400 + 400 + 200, while 2000 takes a thousands letter. Zero and negative numbers give an
    // empty text.
    const std::vector<GematriaCase> cases{
        {1, {}, true, u"א׳"_s},
        {10, {}, true, u"י׳"_s},
        {11, {}, true, u"י״א"_s},
        {15, {}, true, u"ט״ו"_s},
        {16, {}, true, u"ט״ז"_s},
        {19, {}, true, u"י״ט"_s},
        {30, {}, true, u"ל׳"_s},
        {115, {}, true, u"קט״ו"_s},
        {500, {}, true, u"ת״ק"_s},
        {785, {}, true, u"תשפ״ה"_s},
        {1000, {}, true, u"תת״ר"_s},
        {2000, {}, true, u"ב׳"_s},
        // The thousands letter stays at the front.
        {5785, {}, true, u"התשפ״ה"_s},
        {5784, true, true, u"התשפ״ד"_s},
        {0, {}, true, u""_s},
        {-3, {}, true, u""_s},
        // Mark styles: ASCII marks, none at all, or Hebrew marks chosen by geresh alone.
        {15, false, true, u"ט\"ו"_s},
        {1, false, true, u"א'"_s},
        {15, {}, false, u"טו"_s},
        {15, false, false, u"טו"_s},
        {15, true, false, u"ט״ו"_s},
    };
    for (const GematriaCase& c : cases) {
        // In the trace -1 stands for an empty geresh.
        SCOPED_TRACE(testing::Message() << c.n << " geresh " << (c.geresh ? int(*c.geresh) : -1)
                                        << " punctuate " << c.punctuate);
        EXPECT_EQ(toGematria(c.n, c.geresh, c.punctuate), c.expected);
    }
}

TEST(Gematria, ConvertersPassTheirOptionsOn) {
    EXPECT_EQ(convertNumberToHebrew(785), u"תשפ״ה"_s);
    EXPECT_EQ(convertNumberToHebrew(15, false), u"ט\"ו"_s);
    EXPECT_EQ(convertNumberToHebrew(15, false, false), u"טו"_s);
    EXPECT_EQ(convertYearToShortHebrew(5785), u"פ״ה"_s);
    EXPECT_EQ(convertYearToShortHebrew(5786), u"פ״ו"_s);
    // The short year keeps only what is left after the hundreds: 5785 gives 85, while 5800 leaves
    // 0, which has no letters.
    EXPECT_EQ(convertYearToShortHebrew(5800), u""_s);
}

TEST(Gematria, PatternTokensLongestFirst) {
    // The callback puts the month name in angle brackets, so the result shows that the name went
    // through it.
    const DateFormatters formatters =
        createHebrewFormatters([](const QString& name) { return u"<"_s + name + u">"_s; });
    const DateParts parts{5, 7, u"Tishri"_s, 5786};
    struct Case {
        QString pattern;
        QString expected;
    };
    const std::vector<Case> cases{
        {u"dd/MM/yyyy"_s, u"05/07/5786"_s},
        {u"d.M.yy"_s, u"5.7.86"_s},
        {u"D MMMM YYYY"_s, u"ה׳ <Tishri> התשפ״ו"_s},
        {u"YY"_s, u"פ״ו"_s},
        // No three-letter token: "MMM" is "MM" then "M"; a lone "y" is copied.
        {u"MMM"_s, u"077"_s},
        {u"yyyyy"_s, u"5786y"_s},
        {u"Dd"_s, u"ה׳5"_s},
        {u"x-Y"_s, u"x-Y"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        EXPECT_EQ(formatWithPattern(c.pattern, parts, formatters), c.expected);
    }
    // The numeric short year is padded to two digits, so 5800 gives "00" here, unlike the Hebrew
    // short year, which is empty.
    EXPECT_EQ(formatWithPattern(u"yy", DateParts{1, 1, u"Nisan"_s, 5800}, formatters), u"00"_s);
}

TEST(Gematria, TokenWithoutFormatterIsCopied) {
    DateFormatters onlyDay;
    onlyDay.insert(u"d"_s, [](const DateParts& p) { return QString::number(p.day); });
    EXPECT_EQ(formatWithPattern(u"d MMMM yyyy"_s, DateParts{3, 1, u"Nisan"_s, 5785}, onlyDay),
              u"3 MMMM yyyy"_s);
}

TEST(Gematria, HebrewDates) {
    struct Case {
        BasicJewishDate date;
        QString expected;
    };
    const std::vector<Case> cases{
        {{15, M::shevat, 5785}, u"ט״ו שבט התשפ״ה"_s},
        {{1, M::adarII, 5784}, u"א׳ אדר ב התשפ״ד"_s},
        {{16, M::tishri, 5786}, u"ט״ז תשרי התשפ״ו"_s},
        {{30, M::cheshvan, 5785}, u"ל׳ חשון התשפ״ה"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(formatJewishDateInHebrew(c.date), c.expected);
    }
    // A full JewishDate from the conversion is accepted as well and gives the same text as the
    // plain date in the first case.
    EXPECT_EQ(formatJewishDateInHebrew(toJewishDate(QDate(2025, 2, 13))), u"ט״ו שבט התשפ״ה"_s);
}

}  // namespace
}  // namespace tirvanel
