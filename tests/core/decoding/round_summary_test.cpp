/*
 * Checks what is worked out from a practice round and the learner's progress: the stars, the
 * answers grouped by vowel rule, the split into rules to practise and solid ones, a stage's latest
 * answers and the way to the next stage. Questions and results are parallel lists, matched by
 * index. The grouped form that resultsByRule returns is the one splitRules takes, though each is
 * tested on its own hand-written input. Small builders supply contents and questions, so a test
 * states only the stages, rules and answers it depends on.
 */
#include "core/decoding/round_summary.h"
#include "decoding_test_support.h"

#include <gtest/gtest.h>

namespace tirvanel {

// Prints a rule as "a:TFF". It stands outside the unnamed namespace so that argument-dependent
// lookup finds it beside the type.
inline void PrintTo(const RuleResults& rule, std::ostream* out) {
    *out << rule.key.toStdString() << ':';
    // Taken by value, because a vector<bool> hands out proxies instead of references to bool.
    for (const bool result : rule.results) {
        *out << (result ? 'T' : 'F');
    }
}

namespace {

// Short names keep the answer lists below readable and match the letters PrintTo writes.
constexpr bool T = true;
constexpr bool F = false;

VowelRule rule(const QString& key) {
    VowelRule vowel;
    vowel.key = key;
    vowel.glyph = key;
    return vowel;
}

// A content with the rules "a" to "d" and one word per given stage.
DecodingContent contentWithStages(const std::vector<int>& stageNumbers) {
    DecodingContent content;
    for (const QString& key : {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}) {
        content.vowels.insert(key, rule(key));
    }
    for (const int number : stageNumbers) {
        // Ids count positions over all stages, not within one: stages {1, 2, 1} give w0 and w2 in
        // stage 1 and w1 in stage 2.
        content.words.push_back(
            practiceWord(u"w"_qs + QString::number(content.words.size()), number));
    }
    return content;
}

DecodeQuestion questionOn(const QString& id, std::vector<QString> vowels) {
    DecodeQuestion question;
    question.word = practiceWord(id);
    // practiceWord leaves the vowels empty; these keys decide which rules the question's answer
    // counts for.
    question.word.vowels = std::move(vowels);
    return question;
}

TEST(RoundStars, FollowTheShareRightAtTheFirstTry) {
    struct Case {
        int right;
        int questions;
        int stars;
    };
    // The lines lie at nine tenths, seven tenths and one half, and meeting one exactly is enough:
    // 63 of 70 is 0.9 and earns three stars, 62 of 70 falls just short and earns two.
    const std::vector<Case> cases = {
        {10, 10, 3},
        {9, 10, 3},
        {8, 10, 2},
        {7, 10, 2},
        {6, 10, 1},
        {5, 10, 1},
        {4, 10, 0},
        {0, 10, 0},
        // Lines met exactly with other counts, where a division would round.
        {63, 70, 3},
        {62, 70, 2},
        {49, 70, 2},
        {48, 70, 1},
        {35, 70, 1},
        {34, 70, 0},
        {1, 2, 1},
        {2, 3, 1},
        {1, 3, 0},
        {3, 3, 3},
        // No questions, or nonsense counts, earn nothing and do not fault.
        {0, 0, 0},
        {5, 0, 0},
        {-1, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.right << '/' << c.questions);
        EXPECT_EQ(roundStars(c.right, c.questions), c.stars);
    }
}

TEST(ResultsByRule, GathersEachRuleOfEachQuestionInFirstMetOrder) {
    const DecodingContent content = contentWithStages({1});
    const std::vector<DecodeQuestion> questions = {
        questionOn(u"x"_qs, {u"c"_qs, u"a"_qs}),
        questionOn(u"y"_qs, {u"a"_qs, u"unknown"_qs}),  // a key naming no rule is left out
        questionOn(u"x"_qs, {u"c"_qs, u"a"_qs}),        // asked again: counts again
        questionOn(u"z"_qs, {u"b"_qs, u"b"_qs}),        // listed twice: counts twice
        questionOn(u"n"_qs, {}),
    };
    const std::vector<bool> results = {T, F, F, T, F};
    // Traced by question: x right gives c:T and a:T; y wrong makes a:TF; x wrong makes c:TF and
    // a:TFF; z right adds two to b; n has no rules and adds nothing. The order c, a, b is that of
    // first meeting.
    const std::vector<RuleResults> expected = {
        {u"c"_qs, {T, F}}, {u"a"_qs, {T, F, F}}, {u"b"_qs, {T, T}}};
    EXPECT_EQ(resultsByRule(content, questions, results), expected);
}

TEST(ResultsByRule, OnlyAnsweredQuestionsCount) {
    const DecodingContent content = contentWithStages({1});
    const std::vector<DecodeQuestion> questions = {questionOn(u"x"_qs, {u"a"_qs}),
                                                   questionOn(u"y"_qs, {u"b"_qs})};
    const std::vector<RuleResults> expected = {{u"a"_qs, {F}}};
    // One result for two questions: y has no answer yet, so its rule b gets no entry at all, not
    // even an empty one.
    EXPECT_EQ(resultsByRule(content, questions, {F}), expected);
    EXPECT_TRUE(resultsByRule(content, {}, {}).empty());
}

TEST(SplitRules, PractiseMostMissedFirstTiesInMetOrderAndSolidInMetOrder) {
    const std::vector<RuleResults> byRule = {
        {u"a"_qs, {T, F}}, {u"b"_qs, {T, T}}, {u"c"_qs, {F, F, T}},
        {u"d"_qs, {F}},    {u"e"_qs, {T}},    {u"f"_qs, {F, F}},
    };
    const RuleSplit split = splitRules(byRule);
    // One miss is enough to land here. The order follows the number of misses, not their share: c
    // (2 of 3) stays ahead of f (2 of 2), as both have two misses and c was met first; likewise a
    // before d with one each.
    const std::vector<RuleResults> practise = {
        {u"c"_qs, {F, F, T}}, {u"f"_qs, {F, F}}, {u"a"_qs, {T, F}}, {u"d"_qs, {F}}};
    const std::vector<RuleResults> solid = {{u"b"_qs, {T, T}}, {u"e"_qs, {T}}};
    EXPECT_EQ(split.practise, practise);
    EXPECT_EQ(split.solid, solid);
}

TEST(SplitRules, NothingMissedMeansNothingToPractise) {
    const RuleSplit split = splitRules({{u"a"_qs, {T}}, {u"b"_qs, {T, T}}});
    EXPECT_TRUE(split.practise.empty());
    EXPECT_EQ(split.solid.size(), 2U);
    EXPECT_TRUE(splitRules({}).solid.empty());
}

TEST(RecentSix, AreTheStagesLastSixAnswersOldestFirst) {
    ReadingProgress progress;
    progress.recent[1] = {T, F, T};
    // Twelve answers, so the first six drop out. Stage 1 has only three and returns them all, and
    // stage 3, without an entry, returns none.
    progress.recent[2] = {F, F, F, T, T, T, F, T, F, T, T, F};
    EXPECT_EQ(recentSix(progress, 1), (std::vector<bool>{T, F, T}));
    EXPECT_EQ(recentSix(progress, 2), (std::vector<bool>{F, T, F, T, T, F}));
    EXPECT_TRUE(recentSix(progress, 3).empty());
}

TEST(StageProgress, NextStageAndRecentRowFollowTheHighestOpenStage) {
    struct Case {
        const char* what;
        std::vector<int> stageNumbers;
        int stage;
        int unlocked;
        std::optional<int> next;
        bool showRecent;
    };
    // In these cases a next stage is given when the round's stage is below the highest open one
    // and the content has the number right after it. The recent row shows when that number exists
    // but the stage is not below the highest open one, so no case has both.
    const std::vector<Case> cases = {
        {"the highest open stage, more to come", {1, 2, 3, 4}, 1, 1, std::nullopt, true},
        {"this round opened the next", {1, 2, 3, 4}, 1, 2, 2, false},
        {"an earlier stage", {1, 2, 3, 4}, 2, 4, 3, false},
        {"the last stage", {1, 2, 3, 4}, 4, 4, std::nullopt, false},
        {"a stage above the open ones", {1, 2, 3, 4}, 3, 2, std::nullopt, true},
        {"the content skips the next number", {1, 2, 4}, 2, 4, std::nullopt, false},
        {"the content skips it while open", {1, 2, 4}, 2, 2, std::nullopt, false},
        {"no words at all", {}, 1, 1, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodingContent content = contentWithStages(c.stageNumbers);
        ReadingProgress progress;
        progress.unlocked = c.unlocked;
        EXPECT_EQ(nextStage(content, progress, c.stage), c.next);
        EXPECT_EQ(showRecent(content, progress, c.stage), c.showRecent);
    }
}

TEST(StageProgress, MetCountsTheStagesWordsSeenAtLeastOnce) {
    const DecodingContent content = contentWithStages({1, 2, 1, 1});  // w0 w2 w3 in stage 1
    ReadingProgress progress;
    EXPECT_EQ(stageWordsMet(content, progress, 1), 0);
    // Stage 1 holds w0, w2 and w3, of which w0 and w3 are seen, giving 2; w1 counts for stage 2
    // alone. An id the content lacks counts nowhere, and a stage without words gives 0.
    progress.seen = {u"w0"_qs, u"w1"_qs, u"w3"_qs, u"elsewhere"_qs};
    EXPECT_EQ(stageWordsMet(content, progress, 1), 2);
    EXPECT_EQ(stageWordsMet(content, progress, 2), 1);
    EXPECT_EQ(stageWordsMet(content, progress, 9), 0);
}

}  // namespace
}  // namespace tirvanel
