/*
 * The tests feed made-up questions to a GameScore and compare its running totals with tables of
 * expected values. The first suite checks score and streak after each answer, then the totals and
 * the glosses of the wrongly answered words. The second suite answers a given share of questions
 * correctly and looks only at the stars, which also depend on the comprehension result set
 * beforehand. Both use questionFor, so one constant tells a right choice from a wrong one.
 */
#include "core/game/game_score.h"

#include "../strings/qstring_printer.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tirvanel {
namespace {

// A question whose right option is the second one, for the gloss of `word`.
ReadingQuestion questionFor(const QString& word) {
    ReadingQuestion question;
    question.word = word;
    const auto meaning = [](const QString& he) { return Localized{.he = he, .en = {}}; };
    question.gloss = Gloss{.word = word, .gloss = meaning(word + u"-he"_qs)};
    // The gloss itself stands at index 1 and answerIndex names that place, so the right option and
    // the gloss expected among the missed ones are equal. The two have to move together.
    question.options = {meaning(u"a"_qs), question.gloss.gloss, meaning(u"c"_qs), meaning(u"d"_qs)};
    question.answerIndex = 1;
    return question;
}

// Must equal the answerIndex set in questionFor; otherwise the tables' right answers would be
// scored as wrong.
constexpr int kRight = 1;

// One answer and the state expected straight after it. The change is the amount really applied, so
// a wrong answer at score 0 has change 0, not -2.
struct AnswerStep {
    int choice;
    int change;  // what answer() returns
    int score;
    int streak;
};

struct AnswerSequence {
    std::string name;
    std::vector<AnswerStep> steps;
    // The longest streak reached at any time, which a later wrong answer does not lower.
    int bestStreak;
    int correct;
};

class GameScoreSequence : public ::testing::TestWithParam<AnswerSequence> {};

TEST_P(GameScoreSequence, FollowsEveryAnswer) {
    GameScore score;
    std::vector<QString> wrongWords;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const AnswerStep& step = GetParam().steps[i];
        SCOPED_TRACE("answer " + std::to_string(i));
        // A separate word for each step lets the final check tell which answers were missed and in
        // what order.
        const QString word = u"w"_qs + QString::number(i);
        if (step.choice != kRight) {
            wrongWords.push_back(word);
        }
        // This call changes the score, so it has to come before the checks of score and streak
        // below.
        EXPECT_EQ(score.answer(questionFor(word), step.choice), step.change);
        EXPECT_EQ(score.score(), step.score);
        EXPECT_EQ(score.streak(), step.streak);
    }
    EXPECT_EQ(score.bestStreak(), GetParam().bestStreak);
    EXPECT_EQ(score.answered(), static_cast<int>(GetParam().steps.size()));
    EXPECT_EQ(score.correct(), GetParam().correct);
    // The glosses of the wrong answers, in order, and nothing else.
    ASSERT_EQ(score.missedGlosses().size(), wrongWords.size());
    for (std::size_t i = 0; i < wrongWords.size(); ++i) {
        EXPECT_EQ(score.missedGlosses()[i], questionFor(wrongWords[i]).gloss);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, GameScoreSequence,
    ::testing::Values(
        AnswerSequence{
            "RightRightWrongRight",
            {{kRight, 10, 10, 1}, {kRight, 10, 20, 2}, {0, -2, 18, 0}, {kRight, 10, 28, 1}},
            2,
            3},
        // The penalty never takes the score below 0.
        AnswerSequence{"WrongOnZeroCostsNothing", {{3, 0, 0, 0}, {2, 0, 0, 0}}, 0, 0},
        // Every score is even, so the smallest penalty short of 2 is the one on 0.
        AnswerSequence{"PenaltiesDownToZero",
                       {{kRight, 10, 10, 1},
                        {0, -2, 8, 0},
                        {0, -2, 6, 0},
                        {0, -2, 4, 0},
                        {0, -2, 2, 0},
                        {0, -2, 0, 0},
                        {0, 0, 0, 0}},
                       1,
                       1},
        AnswerSequence{"LongerRunLater",
                       {{kRight, 10, 10, 1},
                        {0, -2, 8, 0},
                        {kRight, 10, 18, 1},
                        {kRight, 10, 28, 2},
                        {kRight, 10, 38, 3},
                        {0, -2, 36, 0}},
                       3,
                       4}),
    [](const auto& info) { return info.param.name; });

struct StarsCase {
    int correct;
    int answered;
    // Empty means that no comprehension result is given, which is not the same as false: 8 of 10
    // earns three stars with no result and two with false.
    std::optional<bool> comprehension;
    int stars;
};

class GameScoreStars : public ::testing::TestWithParam<StarsCase> {};

TEST_P(GameScoreStars, FollowTheThresholds) {
    const StarsCase& c = GetParam();
    GameScore score;
    score.setComprehension(c.comprehension);
    for (int i = 0; i < c.answered; ++i) {
        // The right answers come first and the rest pick option 0, so 7 of 10 is seven right
        // answers followed by three wrong ones.
        score.answer(questionFor(u"w"_qs), i < c.correct ? kRight : 0);
    }
    EXPECT_EQ(score.stars(), c.stars);
}

// The pairs close in on each limit by share, not by count: 4 of 5 earns three stars and 3 of 4
// two, 7 of 10 two and 2 of 3 one, 1 of 2 one and 4 of 10 none. A false comprehension leaves even
// 10 of 10 at two stars, while true does not lift 7 of 10 above two. With nothing answered the
// result is 0, so the share must not be worked out by dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, GameScoreStars,
    ::testing::Values(StarsCase{8, 10, false, 2}, StarsCase{8, 10, true, 3},
                      StarsCase{8, 10, std::nullopt, 3}, StarsCase{7, 10, std::nullopt, 2},
                      StarsCase{7, 10, true, 2}, StarsCase{5, 10, true, 1},
                      StarsCase{4, 10, true, 0}, StarsCase{1, 2, std::nullopt, 1},
                      StarsCase{0, 0, true, 0}, StarsCase{0, 0, std::nullopt, 0},
                      StarsCase{10, 10, false, 2}, StarsCase{4, 5, std::nullopt, 3},
                      StarsCase{3, 4, std::nullopt, 2}, StarsCase{2, 3, std::nullopt, 1},
                      StarsCase{1, 3, std::nullopt, 0}, StarsCase{12, 12, true, 3}));

}  // namespace
}  // namespace tirvanel
