/*
 * Checks how buildRound chooses and orders the words of a ten-question round and shuffles the
 * options of each question. Its draws come from a seeded Random, so several tests run a second
 * generator of the same seed through replayShuffle and expect the identical order. That works only
 * while both sides draw in the same sequence: the missed words, the unseen words, the seen words,
 * then the options question by question. Other tests look at counts and sets, which do not depend
 * on the exact draws.
 */
#include "core/decoding/decode_round.h"
#include "decoding_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tirvanel {
namespace {

std::vector<QString> roundIds(const std::vector<DecodeQuestion>& round) {
    std::vector<QString> ids;
    for (const DecodeQuestion& question : round) {
        ids.push_back(question.word.id);
    }
    return ids;
}

std::vector<DecodeWord> wordsNamed(std::initializer_list<QString> ids, int distractors = 3) {
    std::vector<DecodeWord> words;
    for (const QString& id : ids) {
        words.push_back(practiceWord(id, 1, distractors));
    }
    return words;
}

// The round's draws replayed on a generator of the same seed: from the back,
// swap element n-1 with one drawn below n.
template <class T>
void replayShuffle(std::vector<T>& items, Random& random) {
    // A list of n items takes n-1 draws: three items draw below 3, then below 2. Lists of one or
    // none draw nothing and leave the generator where it was. Another direction or bound would
    // shift this shuffle and the ones replayed after it.
    for (std::size_t n = items.size(); n >= 2; --n) {
        std::swap(items[drawBelow(random, n)], items[n - 1]);
    }
}

TEST(BuildRound, NoWordsGiveNoQuestions) {
    Random random(1);
    // The missed and seen ids match no word, and they must not bring a question into the round by
    // themselves.
    EXPECT_TRUE(buildRound({}, {u"a"_qs}, random, {u"b"_qs}).empty());
}

TEST(BuildRound, ThreeWordsAreShuffledOnceAndRepeatedInThatOrder) {
    const auto words = wordsNamed({u"w1"_qs, u"w2"_qs, u"w3"_qs});
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const auto ids = roundIds(buildRound(words, {}, random, {}));
        ASSERT_EQ(ids.size(), 10u);

        Random replay(seed);
        // With nothing missed or seen, the three words form one group, which starts in content
        // order before it is shuffled.
        std::vector<QString> order = {u"w1"_qs, u"w2"_qs, u"w3"_qs};
        replayShuffle(order, replay);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The pool is gone through again without a new shuffle: questions 0, 3, 6 and 9 ask
            // the first word, so it comes up four times and the other two three times each.
            EXPECT_EQ(ids[i], order[i % 3]) << "question " << i;
        }
    }
}

TEST(BuildRound, ASingleWordIsAskedTenTimes) {
    Random random(9);
    const auto ids = roundIds(buildRound(wordsNamed({u"only"_qs}), {}, random, {}));
    EXPECT_EQ(ids, std::vector<QString>(10, u"only"_qs));
}

TEST(BuildRound, MoreThanTenWordsGiveTenDifferentOnes) {
    std::vector<DecodeWord> words;
    for (int i = 0; i < 14; ++i) {
        words.push_back(practiceWord(u"w"_qs + QString::number(i)));
    }
    Random random(11);
    const auto ids = roundIds(buildRound(words, {}, random, {}));
    ASSERT_EQ(ids.size(), 10u);
    // A set drops duplicates, so a size of ten means that no word was asked twice.
    EXPECT_EQ(std::set<QString>(ids.begin(), ids.end()).size(), 10u);
}

TEST(BuildRound, MissedWordsComeFirstThenUnseenThenSeen) {
    // m1 and m2 are missed (m2 also seen: missed wins), u1 and u2 unseen,
    // s1 seen; content order deliberately mixes the groups.
    const auto words = wordsNamed({u"s1"_qs, u"u1"_qs, u"m1"_qs, u"u2"_qs, u"m2"_qs});
    const std::set<QString> missed = {u"m1"_qs, u"m2"_qs};
    const std::set<QString> seen = {u"s1"_qs, u"m2"_qs};
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const auto ids = roundIds(buildRound(words, missed, random, seen));

        Random replay(seed);
        std::vector<QString> missedGroup = {u"m1"_qs, u"m2"_qs};
        std::vector<QString> unseenGroup = {u"u1"_qs, u"u2"_qs};
        // Both groups use up draws of the same generator, so the missed one has to be replayed
        // first. Each pair takes one draw below 2, and the lone seen word takes none.
        replayShuffle(missedGroup, replay);
        replayShuffle(unseenGroup, replay);
        const std::vector<QString> pool = {missedGroup[0], missedGroup[1], unseenGroup[0],
                                           unseenGroup[1], u"s1"_qs};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Five words fill ten questions in two passes: question 5 asks pool[0] again.
            EXPECT_EQ(ids[i], pool[i % pool.size()]) << "question " << i;
        }
    }
}

TEST(BuildRound, AllSeenAndNoneMissedDrawsFromTheSeenWords) {
    const auto words = wordsNamed({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs});
    const std::set<QString> seen = {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
    Random random(21);
    const auto ids = roundIds(buildRound(words, {}, random, seen));
    ASSERT_EQ(ids.size(), 10u);
    // The first four questions are one pass through a pool of four, so together they must cover
    // each word. Their order is left open.
    EXPECT_EQ(std::set<QString>(ids.begin(), ids.begin() + 4), seen);
}

TEST(BuildRound, OptionsAreTheRightReadingAndTheFirstThreeDistractors) {
    struct Case {
        int distractors;
        std::size_t options;
    };
    // Five wrong readings are cut to three, which makes four options with the right one. Fewer are
    // not filled up: one wrong reading gives two options, and none leaves the right reading alone.
    for (const Case c : {Case{5, 4}, Case{3, 4}, Case{1, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.distractors);
        const auto words = std::vector<DecodeWord>{practiceWord(u"w"_qs, 1, c.distractors)};
        Random random(5);
        const auto round = buildRound(words, {}, random, {});
        ASSERT_EQ(round.size(), 10u);
        for (const DecodeQuestion& question : round) {
            ASSERT_EQ(question.options.size(), c.options);
            std::set<QString> pointed;
            for (const DecodeOption& option : question.options) {
                pointed.insert(option.pointed);
            }
            // The names follow the suffixes practiceWord gives. For four options the set ends at
            // "w-wrong3", so with five distractors a choice of "w-wrong4" would fail. Comparing
            // sets ignores the shuffled order but still notices a repeated option, because the set
            // would then be too small.
            std::set<QString> expected = {u"w-pointed"_qs};
            for (std::size_t i = 1; i < c.options; ++i) {
                expected.insert(u"w-wrong"_qs + QString::number(i));
            }
            EXPECT_EQ(pointed, expected);
        }
    }
}

TEST(BuildRound, EachQuestionsOptionsAreShuffledAfterTheGroupsInQuestionOrder) {
    const auto words = wordsNamed({u"a"_qs, u"b"_qs, u"c"_qs});
    const std::set<QString> missed = {u"b"_qs};
    const std::set<QString> seen = {u"c"_qs};
    const std::uint64_t seed = 314;
    Random random(seed);
    const auto round = buildRound(words, missed, random, seen);

    // One word per group, so each group's shuffle draws nothing; every
    // question then shuffles its own four options.
    Random replay(seed);
    // Missed b, unseen a, seen c: the pool order differs from the content order.
    const std::vector<const DecodeWord*> pool = {&words[1], &words[0], &words[2]};
    ASSERT_EQ(round.size(), 10u);
    for (std::size_t i = 0; i < round.size(); ++i) {
        SCOPED_TRACE(i);
        const DecodeWord& word = *pool[i % 3];
        // The right reading has to go in first and the wrong ones after it in their own order,
        // because the same swaps on another starting order end in another result.
        std::vector<DecodeOption> expected = {{word.pointed, word.translit, std::nullopt}};
        for (const Distractor& wrong : word.distractors) {
            expected.push_back({wrong.pointed, wrong.translit, wrong.focus});
        }
        // Four options take three draws, below 4, 3 and 2. The generator carries on from question
        // to question, so question 3, which asks b again, gets a shuffle of its own and not a copy
        // of question 0's.
        replayShuffle(expected, replay);
        EXPECT_EQ(round[i].word.id, word.id);
        EXPECT_TRUE(round[i].options == expected);
    }
}

TEST(BuildRound, TheAnswerIndexFollowsTheRightReadingWhereverItLands) {
    const auto words = wordsNamed({u"a"_qs, u"b"_qs});
    std::set<int> positions;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Random random(seed);
        for (const DecodeQuestion& question : buildRound(words, {}, random, {})) {
            const int index = question.answerIndex();
            // These bounds are asserted because the index is cast to an unsigned type below, where
            // -1 would become a huge position.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(question.options.size()));
            const DecodeOption& right = question.options[static_cast<std::size_t>(index)];
            // A missing focus marks the right reading; the wrong ones carry the focus of their
            // distractor.
            EXPECT_FALSE(right.focus.has_value());
            EXPECT_EQ(right.pointed, question.word.pointed);
            EXPECT_EQ(right.translit, question.word.translit);
            positions.insert(index);
        }
    }
    // Twenty seeds of ten questions give 200 answers, which must land in each of the four places
    // at least once. An answer that stayed in one place would pass the checks above but fail here.
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3}));
}

TEST(BuildRound, WrongReadingsKeepTheirFocus) {
    Random random(3);
    const auto round = buildRound(wordsNamed({u"a"_qs}), {}, random, {});
    for (const DecodeOption& option : round.front().options) {
        if (option.pointed == u"a-pointed") {
            continue;
        }
        // The last character is the distractor's number: "a-wrong2" gives "2", hence focus "f2"
        // and reading "a-wt2". This needs numbers of one digit, which three distractors keep to.
        const QString n = option.pointed.right(1);
        EXPECT_EQ(option.focus, std::optional<QString>(u"f"_qs + n));
        EXPECT_EQ(option.translit, u"a-wt"_qs + n);
    }
}

}  // namespace
}  // namespace tirvanel
