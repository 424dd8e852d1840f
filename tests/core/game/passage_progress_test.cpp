/*
 * These tests cover what is kept for a passage after each round and what follows from it. A round
 * is recorded into a new map, leaving the old one alone, so the tests pass each result on to the
 * next round. Further tests add up the points of all passages, read single records from JSON with
 * their limits and defaults, and derive from the stars which passages of a text are finished and
 * which are open.
 */
#include "core/game/passage_progress.h"

#include "game_test_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tirvanel {
namespace {

// One round played and what must be stored afterwards; the record lists best score, stars, plays
// and points.
struct Round {
    int score;
    int stars;
    bool newBest;
    PassageProgress after;
};

struct RoundsCase {
    std::string name;
    std::vector<Round> rounds;
};

class RecordRounds : public ::testing::TestWithParam<RoundsCase> {};

TEST_P(RecordRounds, KeepsTheBestAndAddsThePoints) {
    const QString id = u"bereishis-5752/01"_qs;
    // Another passage's record, to see that only the played one changes.
    const PassageProgress other{50, 2, 1, 50};
    // The other record goes in first, so the played passage is expected second in the map after
    // each round, whether it is new or replaced.
    ProgressMap map = withRecord(ProgressMap{}, u"other/01"_qs, other);
    for (std::size_t i = 0; i < GetParam().rounds.size(); ++i) {
        const Round& round = GetParam().rounds[i];
        SCOPED_TRACE("round " + std::to_string(i));
        // The result carries the new map, the new record and whether the score was a new best; the
        // map passed in stays unchanged.
        const RoundRecorded recorded = recordRound(map, id, round.score, round.stars);
        EXPECT_EQ(recorded.newBest, round.newBest);
        EXPECT_EQ(recorded.progress, round.after);
        EXPECT_EQ(entriesOf(recorded.map), (std::vector<std::pair<QString, PassageProgress>>{
                                               {u"other/01"_qs, other}, {id, round.after}}));
        // Without this step each round would start from the same state and the totals would never
        // grow.
        map = recorded.map;
    }
}

// Best score and stars are raised separately. After 40 points with 2 stars, a round of 42 points
// with 0 stars is a new best but leaves the stars at 2. Plays and points grow with each round:
// scores of 0, 120 and 60 give 3 plays and 180 points with a best of 120. A first round counts as
// a new best even with score 0, since there is no record to compare it with.
INSTANTIATE_TEST_SUITE_P(Sequences, RecordRounds,
                         ::testing::Values(RoundsCase{"FirstRoundOfZeroIsANewBest",
                                                      {{0, 0, true, {0, 0, 1, 0}},
                                                       {120, 3, true, {120, 3, 2, 120}},
                                                       {60, 1, false, {120, 3, 3, 180}}}},
                                           RoundsCase{"EqualScoreIsNotANewBest",
                                                      {{40, 1, true, {40, 1, 1, 40}},
                                                       {40, 2, false, {40, 2, 2, 80}},
                                                       {42, 0, true, {42, 2, 3, 122}}}},
                                           RoundsCase{"StarsNeverGoDown",
                                                      {{90, 3, true, {90, 3, 1, 90}},
                                                       {0, 0, false, {90, 3, 2, 90}}}}),
                         [](const auto& info) { return info.param.name; });

TEST(RecordRound, LeavesTheGivenMapAsItWas) {
    const ProgressMap before = withRecord(ProgressMap{}, u"a/01"_qs, PassageProgress{10, 1, 1, 10});
    const RoundRecorded recorded = recordRound(before, u"a/01"_qs, 30, 2);
    EXPECT_EQ(progressOf(before, u"a/01"_qs), (PassageProgress{10, 1, 1, 10}));
    // The old record and the new round combine here: the best rises from 10 to 30, the stars from
    // 1 to 2, the plays from 1 to 2, and the points are 10 + 30 = 40.
    EXPECT_EQ(progressOf(recorded.map, u"a/01"_qs), (PassageProgress{30, 2, 2, 40}));
}

TEST(RecordRound, StoredTotalsAtTheirLimitDoNotOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Score, plays and points all stand at the largest int, where one more would be signed
    // overflow, which is undefined in C++.
    const ProgressMap map =
        withRecord(ProgressMap{}, u"a/01"_qs, PassageProgress{kMax, 3, kMax, kMax});
    const RoundRecorded recorded = recordRound(map, u"a/01"_qs, 10, 1);
    // The 10 points and the extra play are absorbed: both totals stay at the maximum instead of
    // wrapping to a negative number.
    EXPECT_EQ(recorded.progress, (PassageProgress{kMax, 3, kMax, kMax}));
    // The sum over passages has to stop at the limit too, since a/01 alone already reaches it
    // before the 10 points of b/01 are added.
    EXPECT_EQ(passagePoints(withRecord(map, u"b/01"_qs, PassageProgress{10, 1, 1, 10})), kMax);
}

TEST(PassagePoints, AddsThePointsOfEveryPassage) {
    // Without any record the sum is 0.
    EXPECT_EQ(passagePoints(ProgressMap{}), 0);
    ProgressMap map = recordRound(ProgressMap{}, u"a/01"_qs, 100, 3).map;
    map = recordRound(map, u"b/01"_qs, 20, 1).map;
    EXPECT_EQ(passagePoints(map), 120);
    // A replay adds its score even when it is no new best.
    map = recordRound(map, u"a/01"_qs, 50, 1).map;
    // The replay of a/01 adds 50 to the 120 so far, although its best score stays at 100.
    EXPECT_EQ(passagePoints(map), 170);
}

struct ProgressJsonCase {
    std::string name;
    std::string json;
    // Empty when the record must be rejected; there is no partly filled result.
    std::optional<PassageProgress> expected;
};

class ProgressFromJson : public ::testing::TestWithParam<ProgressJsonCase> {};

TEST_P(ProgressFromJson, ReadsOneRecord) {
    EXPECT_EQ(PassageProgress::fromJson(boost::json::parse(GetParam().json)), GetParam().expected);
}

// Best score, stars and plays are required, while missing points default to the best score; points
// that are present but null are an error. Stars must be an integer from 0 to 3, so 2.0 is refused
// as a real number. The value 4294967296 is 2 to the power of 32, too large for a 32-bit int, and
// 18446744073709551615 does not fit a signed 64-bit integer either; both must be rejected, not cut
// down.
INSTANTIATE_TEST_SUITE_P(
    Records, ProgressFromJson,
    ::testing::Values(
        ProgressJsonCase{"AllFour", R"({"bestScore":90,"stars":2,"plays":4,"points":250})",
                         PassageProgress{90, 2, 4, 250}},
        ProgressJsonCase{"PointsMissingIsTheBestScore", R"({"bestScore":90,"stars":2,"plays":4})",
                         PassageProgress{90, 2, 4, 90}},
        ProgressJsonCase{"UnknownMembersIgnored",
                         R"({"plays":1,"stars":0,"bestScore":0,"points":0,"seen":true})",
                         PassageProgress{0, 0, 1, 0}},
        ProgressJsonCase{"NoBestScore", R"({"stars":2,"plays":4})", std::nullopt},
        ProgressJsonCase{"NoStars", R"({"bestScore":90,"plays":4})", std::nullopt},
        ProgressJsonCase{"NoPlays", R"({"bestScore":90,"stars":2})", std::nullopt},
        ProgressJsonCase{"StarsAsText", R"({"bestScore":90,"stars":"2","plays":4})", std::nullopt},
        ProgressJsonCase{"StarsAsReal", R"({"bestScore":90,"stars":2.0,"plays":4})", std::nullopt},
        ProgressJsonCase{"StarsAboveThree", R"({"bestScore":90,"stars":4,"plays":4})",
                         std::nullopt},
        ProgressJsonCase{"NegativeStars", R"({"bestScore":90,"stars":-1,"plays":4})", std::nullopt},
        ProgressJsonCase{"PointsNull", R"({"bestScore":90,"stars":2,"plays":4,"points":null})",
                         std::nullopt},
        ProgressJsonCase{"PlaysBeyondInt", R"({"bestScore":90,"stars":2,"plays":4294967296})",
                         std::nullopt},
        ProgressJsonCase{"PointsBeyondInt64",
                         R"({"bestScore":1,"stars":2,"plays":4,"points":18446744073709551615})",
                         std::nullopt},
        ProgressJsonCase{"NotAnObject", R"([90,2,4,90])", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PassageProgress, ARecordWithoutPointsIsWrittenWithThem) {
    // This record has both an old id and no points. Neither counts as damage, so the load is still
    // intact, and writing it back gives the new id and points of 90, taken from the best score.
    const LoadedByPassage<PassageProgress> loaded =
        readProgressMap(u"{\"p01\":{\"bestScore\":90,\"stars\":2,\"plays\":4}}"_qs);
    EXPECT_TRUE(loaded.intact);
    EXPECT_EQ(jsonOf(writeProgressMap(loaded.value)),
              jsonOf(u"{\"bereishis-5752/01\":{\"bestScore\":90,\"stars\":2,\"plays\":4,"
                     u"\"points\":90}}"_qs));
}

// The passages of one text, in order, and the stars recorded for some.
struct OpenCase {
    std::string name;
    // The passages that have a record. One left out was never played, whereas one with 0 was
    // played without earning a star.
    std::vector<std::pair<QString, int>> stars;
    std::vector<bool> open;  // per passage of kPassages
    std::vector<bool> finished;
};

// The order is that of the text, and it decides which passage comes before which.
const QStringList kPassages = {u"t/01"_qs, u"t/02"_qs, u"t/03"_qs, u"t/04"_qs};

class PassageOpen : public ::testing::TestWithParam<OpenCase> {};

// The first passage is open without any record, and a later one is open once the passage before it
// is finished, which takes at least one star. A passage's own record does not open it.
TEST_P(PassageOpen, FollowsThePassageBefore) {
    ProgressMap map;
    for (const auto& [id, stars] : GetParam().stars) {
        // The scores are filler in proportion to the stars; the expected results are set out by
        // stars alone.
        map.insert(id, PassageProgress{stars * 10, stars, 1, stars * 10});
    }
    for (qsizetype i = 0; i < kPassages.size(); ++i) {
        SCOPED_TRACE("passage " + std::to_string(i));
        // The index is a signed qsizetype, as Qt lists use, and is converted for the vector, which
        // is indexed by an unsigned type.
        EXPECT_EQ(isPassageOpen(kPassages, i, map), GetParam().open[static_cast<std::size_t>(i)]);
        EXPECT_EQ(isPassageFinished(map, kPassages[i]),
                  GetParam().finished[static_cast<std::size_t>(i)]);
    }
}

// In the case with the gap, t/02 has 0 stars, so t/03 is closed even though it has 2 stars of its
// own and counts as finished; those 2 stars in turn open t/04. In the last case the stars belong
// to passages that are not in the list, so they open nothing.
INSTANTIATE_TEST_SUITE_P(
    Journeys, PassageOpen,
    ::testing::Values(
        OpenCase{"NoRecords", {}, {true, false, false, false}, {false, false, false, false}},
        OpenCase{"FirstPlayedWithoutAStar",
                 {{u"t/01"_qs, 0}},
                 {true, false, false, false},
                 {false, false, false, false}},
        OpenCase{"FirstWithAStar",
                 {{u"t/01"_qs, 1}},
                 {true, true, false, false},
                 {true, false, false, false}},
        // Only the passage just before counts, not the ones further back.
        OpenCase{"GapInTheMiddle",
                 {{u"t/01"_qs, 3}, {u"t/02"_qs, 0}, {u"t/03"_qs, 2}},
                 {true, true, false, true},
                 {true, false, true, false}},
        OpenCase{"OtherTextsDoNotCount",
                 {{u"u/04"_qs, 3}, {u"u/01"_qs, 3}},
                 {true, false, false, false},
                 {false, false, false, false}}),
    [](const auto& info) { return info.param.name; });

// The indexes just below and just past the list are tried. The empty list shows that the range
// comes first: index 0 is open in a text that has passages, but not in one that has none.
TEST(PassageOpen, AnIndexOutsideTheTextIsNotOpen) {
    EXPECT_FALSE(isPassageOpen(kPassages, -1, ProgressMap{}));
    EXPECT_FALSE(isPassageOpen(kPassages, kPassages.size(), ProgressMap{}));
    EXPECT_FALSE(isPassageOpen(QStringList{}, 0, ProgressMap{}));
}

}  // namespace
}  // namespace tirvanel
