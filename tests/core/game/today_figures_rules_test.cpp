/*
 * Checks the rules behind the figures shown for today: the goal with its ring, icon and texts, the
 * candle lighting line, the star tallies over the catalogue, and the rank line. The rules are
 * called as plain functions that get their facts as arguments, such as the date, the rest flag or
 * the results, so no test depends on the clock. Tables cover the combinations in English, and
 * single tests sample the Hebrew texts.
 */
#include "core/game/today_figures_rules.h"

#include "game_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace tirvanel {
namespace {

const S kEn(AppLang::en);
const S kHe(AppLang::he);

// Builds a text with ids such as "lech-lecha-5752/01", the keys under which the tests file their
// results. The zero is a fixed part of the id, so keep the count at nine or below for two-digit
// numbers.
TextDoc textOf(const QString& id, const QString& slug, int passages) {
    TextDoc doc;
    doc.id = id;
    for (int n = 1; n <= passages; ++n) {
        doc.passages.push_back(
            Passage{.id = slug + u"/0"_qs + QString::number(n), .from = {}, .to = {}});
    }
    return doc;
}

struct GoalCase {
    const char* name;
    bool rest;
    bool done;
    // The ring's fill and its icon. An open goal has a fill of 0.06 and not 0, which sets it apart
    // from the empty ring of a rest day.
    Goal goal;
    QString line;
    QString tooltip;
};

class GoalOfToday : public ::testing::TestWithParam<GoalCase> {};

// Rest outweighs a goal already met: no fill, the moon, no line on the card.
TEST_P(GoalOfToday, RingIconLineAndTooltip) {
    const GoalCase& c = GetParam();
    EXPECT_EQ(goalOf(c.rest, c.done), c.goal);
    EXPECT_EQ(goalLine(kEn, c.rest, c.done), c.line);
    EXPECT_EQ(goalTooltip(kEn, c.rest, c.done), c.tooltip);
}

// Shared by both rest cases, since the tooltip on a rest day does not depend on whether the goal
// was met.
const QString kRestTip = u"Shabbos and Yom Tov: no goal and no count — the streak is kept"_qs;

INSTANTIATE_TEST_SUITE_P(
    Cases, GoalOfToday,
    ::testing::Values(GoalCase{"restDone", true, true, {0, GoalIcon::moon}, {}, kRestTip},
                      GoalCase{"restNotDone", true, false, {0, GoalIcon::moon}, {}, kRestTip},
                      GoalCase{"done",
                               false,
                               true,
                               {1, GoalIcon::check},
                               u"Today's goal is done"_qs,
                               u"Today's goal is done"_qs},
                      GoalCase{"open",
                               false,
                               false,
                               {0.06, GoalIcon::book},
                               u"Today's goal: one passage"_qs,
                               u"Today's goal: one passage"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test may share its name with the parameterised suite, because the instantiated suite is
// registered under the prefix "Cases/".
TEST(GoalOfToday, IconNamesAreTheKitIcons) {
    EXPECT_EQ(goalIconName(GoalIcon::moon), u"moon");
    EXPECT_EQ(goalIconName(GoalIcon::check), u"check");
    EXPECT_EQ(goalIconName(GoalIcon::book), u"book");
    EXPECT_EQ(goalLine(kHe, false, false), u"היעד להיום: קטע אחד");
}

struct CandleCase {
    const char* name;
    QDate day;
    // Time of day in fractional hours, 9.5 for 9:30; nullopt when no time is known.
    std::optional<double> hours;
    // True once the rest day has begun, which hides the line even though the date is still Friday.
    bool rest;
    QString line;
};

class CandleChip : public ::testing::TestWithParam<CandleCase> {};

TEST_P(CandleChip, ShowsOnlyOnAFridayBeforeRestWithoutSeconds) {
    const CandleCase& c = GetParam();
    EXPECT_EQ(candleLine(kEn, c.day, c.hours, c.rest), c.line);
}

const QDate kFriday(2025, 6, 13);
// 16:21:30 in fractional hours. The half minute tells cutting from rounding: rounded up it would
// read 16:22, while 16:21 is expected.
const double k162130 = 16 + 21 / 60.0 + 30 / 3600.0;

// Each case without a line differs from the first in one fact only: the rest flag, the time or the
// day. Saturday comes with rest false, so the weekday alone must hide the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, CandleChip,
    ::testing::Values(
        CandleCase{"fridaySecondsDropped", kFriday, k162130, false, u"Candle lighting: 16:21"_qs},
        CandleCase{"fridayOneDigitHour", kFriday, 9.5, false, u"Candle lighting: 9:30"_qs},
        CandleCase{"fridayOnceShabbosBegan", kFriday, k162130, true, {}},
        CandleCase{"fridayWithoutATime", kFriday, std::nullopt, false, {}},
        CandleCase{"tuesday", QDate(2025, 6, 17), k162130, false, {}},
        CandleCase{"saturday", QDate(2025, 6, 14), k162130, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CandleChip, HebrewText) {
    EXPECT_EQ(candleLine(kHe, kFriday, k162130, false), u"הדלקת נרות: 16:21");
}

// Two texts of 3 and 2 passages; results on the first text and on a passage
// that has left the catalogue.
class PassageTallies : public ::testing::Test {
protected:
    TextDoc first = textOf(u"tx_lech_lecha_5752"_qs, u"lech-lecha-5752"_qs, 3);
    TextDoc second = textOf(u"tx_vayeira_5751"_qs, u"vayeira-5751"_qs, 2);
    // Points at the two members above, so both must live as long as the tests use the list.
    std::vector<const TextDoc*> catalogue{&first, &second};
};

// The 15 is three stars for each of the 5 passages.
TEST_F(PassageTallies, NoResultsCountNothingOutOfEverything) {
    const PassageTally tally = tallyPassages(catalogue, {});
    EXPECT_EQ(tally, (PassageTally{5, 0, 0, 0}));
    EXPECT_EQ(outOf(tally.stars, tally.totalPassages * 3), u"0/15");
    EXPECT_EQ(outOf(tally.withStar, tally.totalPassages), u"0/5");
}

// The stars add up to 3 + 0 + 2 = 5, including the two from "gone-5700/01", while the total stays
// at the 3 + 2 passages of the catalogue.
TEST_F(PassageTallies, AResultOutsideTheCatalogueCountsOnTheCardOnly) {
    const ProgressMap results = mapOf<PassageProgress>({
        {u"lech-lecha-5752/01"_qs, {.bestScore = 90, .stars = 3, .plays = 1, .points = 90}},
        {u"lech-lecha-5752/02"_qs, {.bestScore = 10, .stars = 0, .plays = 1, .points = 10}},
        {u"gone-5700/01"_qs, {.bestScore = 60, .stars = 2, .plays = 1, .points = 60}},
    });
    EXPECT_EQ(tallyPassages(catalogue, results), (PassageTally{5, 5, 2, 1}));
}

// Each text counts only its own results: one of 2 passages for the first call, one of 3 for the
// second. textOf sets no title, so the name has to be found from the id.
TEST_F(PassageTallies, CompactTextNamesTheHomeTextWithItsPassages) {
    const ProgressMap results = mapOf<PassageProgress>({
        {u"vayeira-5751/02"_qs, {.bestScore = 90, .stars = 1, .plays = 1, .points = 90}},
        {u"lech-lecha-5752/01"_qs, {.bestScore = 90, .stars = 2, .plays = 1, .points = 90}},
    });
    EXPECT_EQ(compactText(kEn, u"tx_vayeira_5751"_qs, catalogue, results), u"Vayeira  ·  1/2");
    EXPECT_EQ(compactText(kHe, u"tx_lech_lecha_5752"_qs, catalogue, results),
              u"ש\"פ לך לך  ·  1/3");
    // Not in the catalogue: the name alone.
    EXPECT_EQ(compactText(kEn, u"tx_bereishis_5752"_qs, catalogue, results), u"Bereishis");
}

struct RankCase {
    int points;
    QString line;
};

class RankRow : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankRow, NamesTheNextRankOrTheTop) {
    EXPECT_EQ(rankLine(kEn, RankStatus(GetParam().points)), GetParam().line);
}

// 599 and 19999 are the last totals before a threshold; 250000 shows that the top line holds far
// beyond the last one.
INSTANTIATE_TEST_SUITE_P(Cases, RankRow,
                         ::testing::Values(RankCase{0, u"600 more points to Bronze"_qs},
                                           RankCase{599, u"1 more points to Bronze"_qs},
                                           RankCase{19999, u"1 more points to Diamond"_qs},
                                           RankCase{20000, u"The top rank!"_qs},
                                           RankCase{250000, u"The top rank!"_qs}));

TEST(RankRow, HebrewTop) {
    EXPECT_EQ(rankLine(kHe, RankStatus(20000)), u"הדרגה העליונה!");
}

}  // namespace
}  // namespace tirvanel
