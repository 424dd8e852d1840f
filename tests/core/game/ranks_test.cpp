/*
 * Checks where a points total lands on the rank ladder, which rank a change of total announces,
 * and the texts that name ranks. Tables of cases feed parameterised tests, which build a
 * RankStatus or call rankGained and compare the result with the case. The expected figures are
 * literals that follow from the thresholds in kRanks, so moving a threshold means working out the
 * cases here again.
 */
#include "core/game/ranks.h"

#include "core/strings/strings.h"

#include "../strings/qstring_printer.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tirvanel {
namespace {

struct StatusCase {
    int points;
    QStringView rank;
    int index;
    bool top;
    // Points missing to the next threshold: silver's next rank starts at 3600, so 1810 leaves
    // 1790. It is 0 at the top.
    int toNext;
    // Share of the way from this rank's threshold to the next one: 1200 lies halfway between 600
    // and 1800, which gives 0.5. The top rank has no next threshold and counts as full.
    double progress;
};

class RankStatusOf : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RankStatusOf, PlacesTheTotal) {
    const StatusCase& c = GetParam();
    const RankStatus status(c.points);
    EXPECT_EQ(status.points(), c.points);
    EXPECT_EQ(status.index(), c.index);
    EXPECT_EQ(status.rank().id, c.rank);
    // The whole record must equal the ladder entry at the index, so rank() and index() cannot
    // drift apart.
    EXPECT_EQ(status.rank(), kRanks[static_cast<std::size_t>(c.index)]);
    EXPECT_EQ(status.top(), c.top);
    EXPECT_EQ(status.toNext(), c.toNext);
    EXPECT_DOUBLE_EQ(status.progress(), c.progress);
    EXPECT_GE(status.progress(), 0.0);
    EXPECT_LE(status.progress(), 1.0);
}

// Several totals sit on a threshold or one point below it, where an off-by-one would show. For the
// smallest int, 600 minus the total does not fit in an int, so toNext is expected to stop at the
// largest int.
INSTANTIATE_TEST_SUITE_P(
    Totals, RankStatusOf,
    ::testing::Values(StatusCase{0, u"copper", 0, false, 600, 0.0},
                      StatusCase{599, u"copper", 0, false, 1, 599.0 / 600.0},
                      StatusCase{600, u"bronze", 1, false, 1200, 0.0},
                      StatusCase{1200, u"bronze", 1, false, 600, 0.5},
                      StatusCase{1810, u"silver", 2, false, 1790, 10.0 / 1800.0},
                      StatusCase{8999, u"platinum", 4, false, 1, 2999.0 / 3000.0},
                      StatusCase{13499, u"sapphire", 5, false, 1, 4499.0 / 4500.0},
                      StatusCase{13500, u"ruby", 6, false, 6500, 0.0},
                      StatusCase{20000, u"diamond", 7, true, 0, 1.0},
                      StatusCase{25000, u"diamond", 7, true, 0, 1.0},
                      // A negative total (only from damaged data) is copper
                      // with no progress, never a crash.
                      StatusCase{-5, u"copper", 0, false, 605, 0.0},
                      StatusCase{std::numeric_limits<int>::min(), u"copper", 0, false,
                                 std::numeric_limits<int>::max(), 0.0},
                      StatusCase{std::numeric_limits<int>::max(), u"diamond", 7, true, 0, 1.0}));

// With equal neighbours the lower rank would span no points, and no total could land in it.
TEST(Ranks, TheLadderRisesStrictlyFromZero) {
    EXPECT_EQ(kRanks.front().minPoints, 0);
    for (std::size_t i = 1; i < kRanks.size(); ++i) {
        EXPECT_LT(kRanks[i - 1].minPoints, kRanks[i].minPoints) << i;
    }
}

struct GainCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    std::string name;
    int before;
    int after;
    std::optional<QStringView> gained;
};

class RankGained : public ::testing::TestWithParam<GainCase> {};

TEST_P(RankGained, AnnouncesOnlyTheRankFinallyReached) {
    const std::optional<Rank> gained = rankGained(GetParam().before, GetParam().after);
    // Stops the test on a mismatch, because the comparison below dereferences both optionals.
    ASSERT_EQ(gained.has_value(), GetParam().gained.has_value());
    if (gained) {
        EXPECT_EQ(gained->id, *GetParam().gained);
    }
}

// Going from 590 to 1810 passes 600 and 1800, yet only silver is announced. From 600 to 1799 stays
// in bronze, and a falling total announces nothing.
INSTANTIATE_TEST_SUITE_P(Rounds, RankGained,
                         ::testing::Values(GainCase{"OverTwoThresholds", 590, 1810, u"silver"},
                                           GainCase{"OntoAThreshold", 599, 600, u"bronze"},
                                           GainCase{"WithinARank", 600, 1799, std::nullopt},
                                           GainCase{"NoPoints", 1800, 1800, std::nullopt},
                                           GainCase{"ToTheTop", 0, 30000, u"diamond"},
                                           GainCase{"AtTheTop", 20000, 25000, std::nullopt},
                                           GainCase{"Downwards", 2000, 100, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

struct RankTextCase {
    AppLang lang;
    int points;
    QString expected;
};

class RankTexts : public ::testing::TestWithParam<RankTextCase> {};

TEST_P(RankTexts, NameTheNextRankAndTheTotal) {
    const RankStatus status(GetParam().points);
    const S strings(GetParam().lang);
    // The next rank exists only below the top, so the index plus one is read only in that branch.
    // For 13499 the index is 5 and entry 6 is ruby.
    const QString line =
        status.top() ? strings.rankTop()
                     : strings.rankToNext(
                           status.toNext(),
                           kRanks[static_cast<std::size_t>(status.index() + 1)].id.toString());
    EXPECT_EQ(line, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RankTexts,
    ::testing::Values(RankTextCase{AppLang::en, 13499, u"1 more points to Ruby"_qs},
                      RankTextCase{AppLang::he, 13499, u"עוד 1 נקודות לאודם"_qs},
                      RankTextCase{AppLang::en, 0, u"600 more points to Bronze"_qs},
                      RankTextCase{AppLang::en, 20000, u"The top rank!"_qs},
                      RankTextCase{AppLang::he, 25000, u"הדרגה העליונה!"_qs}));

TEST(RankTexts, GainedAndNoteNameTheirArguments) {
    EXPECT_EQ(S(AppLang::en).rankGained(u"silver"_qs), u"New rank: Silver");
    EXPECT_EQ(S(AppLang::he).rankGained(u"silver"_qs), u"דרגה חדשה: כסף");
    EXPECT_EQ(S(AppLang::en).ladderNote(12345),
              u"Your rank grows with the points you earn: 12345 so far. Every game adds, "
              u"replays too.");
}

}  // namespace
}  // namespace tirvanel
