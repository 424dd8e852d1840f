/*
 * Checks the rules that turn one ReadingProgress into the next: answers in practice and in review,
 * finished rounds and reviews, and skipping. The methods return a changed copy, so a sequence of
 * answers is built by passing each result on to the next call. answered works on stages, words and
 * points and also reports a newly opened stage, while reviewAnswered leaves the stages alone.
 * finishRound and finishReview return an empty optional when there is nothing better to save.
 */
#include "core/decoding/reading_progress.h"
#include "decoding_test_support.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

// Short names keep the answer lists readable as rows. In these lists the oldest answer stands
// first and the latest last.
constexpr bool T = true;
constexpr bool F = false;

TEST(ReadingProgress, TheDefaultRecordHasOnlyStageOneOpenAndIsNotStarted) {
    const ReadingProgress progress;
    EXPECT_FALSE(progress.skipped);
    EXPECT_EQ(progress.unlocked, 1);
    EXPECT_TRUE(progress.recent.empty());
    EXPECT_TRUE(progress.stars.empty());
    EXPECT_EQ(progress.points, 0);
    EXPECT_TRUE(progress.missed.empty());
    EXPECT_TRUE(progress.seen.empty());
    EXPECT_TRUE(progress.review.empty());
    EXPECT_FALSE(progress.started());
}

TEST(ReadingProgress, StartedByPointsStarsOrRecentAnswersOnly) {
    struct Case {
        const char* name;
        ReadingProgress progress;
        bool started;
    };
    ReadingProgress withPoints;
    withPoints.points = 1;
    ReadingProgress withStars;
    // The entry alone counts, not its value: zero stars still mean that a stage was finished. In
    // the same way, one wrong answer is enough in the next record.
    withStars.stars[1] = 0;
    ReadingProgress withRecent;
    withRecent.recent[2] = {F};
    // Sets the members that must not count as a start, all at once, so a started() that looked at
    // one of them would fail.
    ReadingProgress otherwise;
    otherwise.skipped = true;
    otherwise.unlocked = 3;
    otherwise.missed = {u"a"_qs};
    otherwise.seen = {u"a"_qs};
    otherwise.review[u"tx_a"_qs] = 2;
    for (const Case& c : {Case{"points", withPoints, true}, Case{"stars", withStars, true},
                          Case{"recent", withRecent, true}, Case{"other", otherwise, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.progress.started(), c.started);
    }
}

TEST(ReadingProgress, KeepsTheLastTwelveAnswersOfAStage) {
    ReadingProgress progress;
    progress.recent[1] = {F, T, T, T, T, T, T, T, T, T, T};  // eleven
    progress.recent[2] = {F};

    // The arguments are the stage, the word id, whether the answer was right, the last stage there
    // is, whether the word counts as missed, and the change in points.
    const auto twelve = progress.answered(1, u"w"_qs, F, 4, T, -2).progress;
    EXPECT_EQ(twelve.recent.at(1), (std::vector<bool>{F, T, T, T, T, T, T, T, T, T, T, F}));
    // The twelfth answer still fitted beside the leading F. The thirteenth pushes that F out at
    // the front, and the list stays at twelve.
    const auto thirteen = twelve.answered(1, u"w"_qs, T, 4, F, 10).progress;
    EXPECT_EQ(thirteen.recent.at(1), (std::vector<bool>{T, T, T, T, T, T, T, T, T, T, F, T}));
    EXPECT_EQ(thirteen.recent.at(2), std::vector<bool>{F});
    // The rule returns a new record and leaves the old one alone.
    EXPECT_EQ(progress.recent.at(1).size(), 11u);
}

TEST(ReadingProgress, OnlyTheHighestOpenStageOpensTheNextUpToTheLast) {
    struct Case {
        const char* name;
        int unlocked;
        int stage;
        int highest;
        std::vector<bool> before;
        bool answer;
        std::optional<int> opened;
        int unlockedAfter;
    };
    // The new answer joins the earlier ones before the count. T, T, F, T, T and a right answer
    // make five right of six, which opens the next stage; F, T, T, F, T and a right answer make
    // only four. Five right answers without a sixth are not enough either. The stage must also be
    // the highest open one and lie below the last.
    const std::vector<Case> cases = {
        {"five of six opens", 1, 1, 4, {T, T, F, T, T}, T, 2, 2},
        {"a wrong latest answer still five", 1, 1, 4, {T, T, T, T, T}, F, 2, 2},
        {"four of six", 1, 1, 4, {F, T, T, F, T}, T, std::nullopt, 1},
        {"only five answers", 1, 1, 4, {T, T, T, T}, T, std::nullopt, 1},
        {"earlier stage", 2, 1, 4, {T, T, F, T, T}, T, std::nullopt, 2},
        {"last stage", 4, 4, 4, {T, T, T, T, T}, T, std::nullopt, 4},
        {"a stage beyond the open one", 1, 2, 4, {T, T, T, T, T}, T, std::nullopt, 1},
        {"middle stage opens", 3, 3, 4, {T, T, T, T, T, T, T}, T, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingProgress progress;
        progress.unlocked = c.unlocked;
        progress.recent[c.stage] = c.before;
        const auto result =
            progress.answered(c.stage, u"w"_qs, c.answer, c.highest, !c.answer, c.answer ? 10 : -2);
        // This is the number of the stage just opened, or empty if none was, so a caller need not
        // compare the two records.
        EXPECT_EQ(result.opened, c.opened);
        EXPECT_EQ(result.progress.unlocked, c.unlockedAfter);
    }
}

TEST(ReadingProgress, PointsStayBetweenZeroAndTwoToTheThirty) {
    struct Case {
        int before;
        int change;
        int after;
    };
    const int max = ReadingProgress::kMaxPoints;
    // The sum is held at the bounds, not refused: 1 - 2 gives 0, and max - 5 + 10 gives max.
    const std::vector<Case> cases = {{3, -2, 1},  {1, -2, 0},         {0, -2, 0},
                                     {0, 10, 10}, {max - 5, 10, max}, {max, 5, max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " + " << c.change);
        ReadingProgress progress;
        progress.points = c.before;
        EXPECT_EQ(
            progress.answered(1, u"w"_qs, c.change > 0, 4, c.change < 0, c.change).progress.points,
            c.after);
        // Review answers keep to the same bounds as practice answers.
        EXPECT_EQ(progress.reviewAnswered(u"w"_qs, c.change < 0, c.change).points, c.after);
    }
}

TEST(ReadingProgress, AMissedWordLeavesMissedOnceRightAtTheFirstTry) {
    ReadingProgress progress;
    progress = progress.answered(1, u"w"_qs, F, 4, T, -2).progress;
    // Missing the word twice changes neither set again, and the points stay at 0 because both
    // deductions stop there. One right answer is therefore enough to clear the word below.
    progress = progress.answered(1, u"w"_qs, F, 4, T, -2).progress;
    EXPECT_EQ(progress.missed, std::set<QString>{u"w"_qs});
    EXPECT_EQ(progress.seen, std::set<QString>{u"w"_qs});
    EXPECT_EQ(progress.points, 0);

    // The right answer takes the word out of missed but leaves it in seen, so it will not count as
    // new again.
    progress = progress.answered(1, u"w"_qs, T, 4, F, 10).progress;
    EXPECT_TRUE(progress.missed.empty());
    EXPECT_EQ(progress.seen, std::set<QString>{u"w"_qs});
    EXPECT_EQ(progress.recent.at(1), (std::vector<bool>{F, F, T}));
}

TEST(ReadingProgress, AReviewAnswerTouchesWordsAndPointsButNoStage) {
    ReadingProgress progress;
    progress.unlocked = 2;
    progress.recent[1] = {T, T, T, T, T};
    progress.missed = {u"old"_qs, u"w"_qs};

    // The word is marked missed although the points rise by 5: the flag decides about the word,
    // and the change in points has no say in it.
    const auto wrong = progress.reviewAnswered(u"x"_qs, T, 5);
    EXPECT_EQ(wrong.missed, (std::set<QString>{u"old"_qs, u"w"_qs, u"x"_qs}));
    EXPECT_EQ(wrong.seen, std::set<QString>{u"x"_qs});
    EXPECT_EQ(wrong.points, 5);
    // Builds on the first result, so "x" is still missed while "w" leaves the set.
    const auto right = wrong.reviewAnswered(u"w"_qs, F, 10);
    EXPECT_EQ(right.missed, (std::set<QString>{u"old"_qs, u"x"_qs}));
    EXPECT_EQ(right.seen, (std::set<QString>{u"w"_qs, u"x"_qs}));
    EXPECT_EQ(right.unlocked, 2);
    EXPECT_EQ(right.recent, progress.recent);
}

TEST(ReadingProgress, FinishingKeepsOnlyABetterStarCount) {
    struct Case {
        const char* name;
        std::optional<int> best;  // none: never finished
        int earned;
        std::optional<int> stored;  // none: nothing to save
    };
    // A stage never finished counts like a best of zero, so a first finish without stars saves
    // nothing. The empty braces in that row make an empty optional, the same as std::nullopt.
    const std::vector<Case> cases = {
        {"first finish", std::nullopt, 2, 2},
        {"first finish without stars", std::nullopt, 0, {}},
        {"fewer", 2, 1, std::nullopt},
        {"equal", 2, 2, std::nullopt},
        {"more", 2, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingProgress progress;
        if (c.best) {
            // Both maps get the same best count, so one table serves rounds and reviews. The
            // checks below also make sure that each method leaves the other's map as it was.
            progress.stars[3] = *c.best;
            progress.review[u"tx_a"_qs] = *c.best;
        }
        const auto round = progress.finishRound(3, c.earned);
        const auto review = progress.finishReview(u"tx_a"_qs, c.earned);
        // Asserted, because the optionals are dereferenced below and reading an empty one is
        // undefined.
        ASSERT_EQ(round.has_value(), c.stored.has_value());
        ASSERT_EQ(review.has_value(), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(round->stars.at(3), *c.stored);
            EXPECT_EQ(round->review, progress.review);
            EXPECT_EQ(review->review.at(u"tx_a"_qs), *c.stored);
            EXPECT_EQ(review->stars, progress.stars);
        }
    }
}

TEST(ReadingProgress, SkipMarksTheRecordSkippedAndChangesNothingElse) {
    ReadingProgress progress;
    progress.points = 40;
    progress.unlocked = 2;
    const auto skipped = progress.skip();
    EXPECT_TRUE(skipped.skipped);
    // Copying the old record and changing one member makes the comparison notice a change in any
    // other.
    ReadingProgress expected = progress;
    expected.skipped = true;
    EXPECT_EQ(skipped, expected);
    // Skipping a second time must give the same record again.
    EXPECT_EQ(skipped.skip(), skipped);
}

}  // namespace
}  // namespace tirvanel
