/*
 * These tests run the stage helpers on small hand-built word lists and look at which words or
 * numbers come back and in what order. Each list is wrapped by contentOf, and the results are
 * reduced to ids through idsOf so that a failure names the words. The last test needs no words at
 * all, as stagePassed judges a plain history of right and wrong answers.
 */
#include "core/decoding/stages.h"
#include "core/decoding/decode_round.h"
#include "decoding_test_support.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

DecodingContent contentOf(std::vector<DecodeWord> words) {
    DecodingContent content;
    content.words = std::move(words);
    return content;
}

TEST(Stages, AreTheDistinctStageNumbersAscending) {
    const auto content = contentOf({practiceWord(u"a"_qs, 3), practiceWord(u"b"_qs, 1),
                                    practiceWord(u"c"_qs, 3), practiceWord(u"d"_qs, 2)});
    // Stage 3 occurs twice in the input 3, 1, 3, 2 and comes out once, after 1 and 2.
    EXPECT_EQ(stages(content), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(stages(DecodingContent{}).empty());
}

TEST(Stages, AStageHoldsItsWordsInContentOrder) {
    const auto content =
        contentOf({practiceWord(u"a"_qs, 2), practiceWord(u"b"_qs, 1), practiceWord(u"c"_qs, 2)});
    EXPECT_EQ(idsOf(stage(content, 2)), (std::vector<QString>{u"a"_qs, u"c"_qs}));
    // A stage number that no word carries gives an empty list, not an error.
    EXPECT_TRUE(stage(content, 5).empty());
}

TEST(Stages, FromTextTakesEachWordOfTheTextOnceInContentOrder) {
    const auto content = contentOf({
        practiceWord(u"a"_qs, 1, 3, {u"tx_other"_qs}),
        practiceWord(u"b"_qs, 2, 3, {u"tx_one"_qs, u"tx_one"_qs}),
        practiceWord(u"c"_qs, 1, 3, {}),
        practiceWord(u"d"_qs, 1, 3, {u"tx_other"_qs, u"tx_one"_qs}),
    });
    // Word b names tx_one twice but is listed once, and d matches although tx_one is the second of
    // its texts. The stage plays no part: b is in stage 2 and d in stage 1.
    EXPECT_EQ(idsOf(fromText(content, u"tx_one"_qs)), (std::vector<QString>{u"b"_qs, u"d"_qs}));
}

TEST(Stages, ATextNoWordComesFromHasAnEmptyReview) {
    const auto content = contentOf({practiceWord(u"a"_qs, 1, 3, {u"tx_other"_qs})});
    const auto words = fromText(content, u"tx_none"_qs);
    EXPECT_TRUE(words.empty());
    Random random(7);
    // The empty list is passed on to buildRound, which has to accept it and give an empty round.
    EXPECT_TRUE(buildRound(words, {}, random, {}).empty());
}

TEST(Stages, TheHighestStageIsAtLeastOne) {
    struct Case {
        std::vector<int> stageNumbers;
        int highest;
    };
    // With no words, or with only 0 and -2 as stages, the result is raised to 1; for 2, 4, 3 it is
    // the plain maximum, 4.
    const std::vector<Case> cases = {{{}, 1}, {{0, -2}, 1}, {{2, 4, 3}, 4}, {{1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stageNumbers));
        std::vector<DecodeWord> words;
        for (const int number : c.stageNumbers) {
            // The index makes each id differ, w0, w1 and so on, even if two words share a stage.
            words.push_back(practiceWord(u"w"_qs + QString::number(words.size()), number));
        }
        EXPECT_EQ(highestStage(contentOf(words)), c.highest);
    }
}

TEST(Stages, PassedWithFiveRightAmongTheLastSix) {
    struct Case {
        std::vector<bool> recent;
        bool passed;
    };
    const bool T = true;
    const bool F = false;
    // The newest answer is last in each list. In the final case ten of twelve are right, but the
    // last six, F T T F T T, hold four, so the stage is not passed.
    const std::vector<Case> cases = {
        {{T, T, F, T, T, T}, true},
        {{F, T, T, F, T, T}, false},  // 4 of 6
        {{T, T, T, T, T}, false},     // too few answers
        {{}, false},
        {{T, T, T, T, T, T}, true},
        {{T, T, T, T, T, F}, true},                     // the wrong one may be the latest
        {{F, F, F, F, F, F, T, T, T, T, T, F}, true},   // only the last six count
        {{T, T, T, T, T, T, F, T, T, F, T, T}, false},  // earlier answers do not help
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.recent));
        EXPECT_EQ(stagePassed(c.recent), c.passed);
    }
}

}  // namespace
}  // namespace tirvanel
