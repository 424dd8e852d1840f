// The draws a round makes on its generator: compared with a plain rendering of
// the round (meanings as values, first words by regular expression, whole
// lists shuffled), and counted, so that a seed replays the same round and the
// comprehension options that follow it.

#include "question_test_support.h"

#include "core/game/comprehension_options.h"
#include "core/game/question_builder.h"
#include "core/random.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tirvanel {
namespace {

using test::PassageFixture;
using test::wordKeys;

// Works from the back: the last open place gets an item drawn from the first n, itself included. A
// list of n items costs n - 1 draws, and an empty or single-item list costs none. Another
// direction or bound would give other rounds for the same seed.
template <class T>
void plainShuffle(std::vector<T>& items, Random& random) {
    for (std::size_t n = items.size(); n >= 2; --n) {
        std::swap(items[drawBelow(random, n)], items[n - 1]);
    }
}

// split() keeps empty parts, so front() exists even for an empty text, and "(a) house" gives an
// empty first word. The Unicode option makes \s match the no-break space as well.
QString plainFirstWord(const std::optional<QString>& text) {
    static const QRegularExpression separator(u"[\\s(,]"_qs,
                                              QRegularExpression::UseUnicodePropertiesOption);
    return text.value_or(QString()).split(separator).front();
}

// Missing and empty texts count the same, and one text in either language is enough for a meaning
// not to be blank.
bool plainBlank(const Localized& meaning) {
    return meaning.he.value_or(QString()).isEmpty() && meaning.en.value_or(QString()).isEmpty();
}

// The round written out step by step as the rules read, with no index, no
// precomputed words and the options built from copies of the meanings.
std::vector<ReadingQuestion> plainRound(const PassageView& view, const QSet<QString>& asked,
                                        const std::vector<Localized>& pool,
                                        const QSet<QString>& missed, Random& random,
                                        const QSet<QString>& urgent) {
    const std::vector<AskableWord> items = askable(view);
    std::vector<AskableWord> first;
    std::vector<AskableWord> fresh;
    std::vector<AskableWord> review;
    for (const AskableWord& item : items) {
        const QString key = item.gloss.key();
        // Tested before the coverage, so a word that is both asked and urgent or missed still goes
        // into the first group.
        if (urgent.contains(key) || missed.contains(key)) {
            first.push_back(item);
        } else if (!asked.contains(key)) {
            fresh.push_back(item);
        } else {
            review.push_back(item);
        }
    }
    // All three groups are shuffled in full and in this order, even when the round has no room for
    // the last one. Skipping a group or swapping two would shift every later draw.
    plainShuffle(first, random);
    plainShuffle(fresh, random);
    plainShuffle(review, random);
    std::vector<AskableWord> kept = first;
    kept.insert(kept.end(), fresh.begin(), fresh.end());
    kept.insert(kept.end(), review.begin(), review.end());
    // The minimum makes this only ever shorten the list, so a passage of five words keeps five.
    // Cutting after the groups are joined is what gives the earlier groups precedence.
    kept.resize(std::min<std::size_t>(kept.size(), 12));
    // Turns a position into one sortable number: word 7 of the second paragraph ranks 100007. It
    // needs fewer than 100000 words per paragraph, and a position taken from this same view, since
    // the search for the paragraph has no other end.
    const auto rank = [&view](const WordPosition& position) {
        int paragraph = 0;
        while (view.paragraphs()[static_cast<std::size_t>(paragraph)].key != position.para) {
            ++paragraph;
        }
        return paragraph * 100000 + position.index;
    };
    // Sorting comes after the cut, so chance decides which words are asked but not their order. It
    // takes no draws.
    std::sort(kept.begin(), kept.end(), [&rank](const AskableWord& a, const AskableWord& b) {
        return rank(a.position) < rank(b.position);
    });
    std::vector<Localized> distractors;
    // Keeps the first of equal meanings and leaves the order as it came. The order matters because
    // the shuffle draws places, not meanings.
    const auto add = [&distractors](const Localized& meaning) {
        if (std::find(distractors.begin(), distractors.end(), meaning) == distractors.end()) {
            distractors.push_back(meaning);
        }
    };
    // Uses every askable word, not just the kept ones, so a word left out of the round can still
    // lend its meaning as a wrong choice.
    for (const AskableWord& item : items) {
        add(item.gloss.gloss);
    }
    for (const Localized& meaning : pool) {
        add(meaning);
    }
    std::vector<ReadingQuestion> questions;
    for (const AskableWord& item : kept) {
        const Localized& meaning = item.gloss.gloss;
        std::vector<Localized> candidates;
        for (const Localized& other : distractors) {
            // Missing texts compare as empty first words, so two meanings that both lack English
            // count as alike and the candidate is refused.
            if (other != meaning && plainFirstWord(other.he) != plainFirstWord(meaning.he) &&
                plainFirstWord(other.en) != plainFirstWord(meaning.en) && !plainBlank(other)) {
                candidates.push_back(other);
            }
        }
        // The whole list is shuffled although at most three are used, so the number of draws
        // depends on how many candidates there are.
        plainShuffle(candidates, random);
        // The right meaning goes in first and the second shuffle moves it; its place is looked up
        // afterwards. Candidates exclude it, so the lookup has one match.
        std::vector<Localized> options{meaning};
        for (std::size_t i = 0; i < candidates.size() && i < 3; ++i) {
            options.push_back(candidates[i]);
        }
        plainShuffle(options, random);
        // A phrase carries its own list of positions; a single word falls back to the one position
        // it was found at.
        const std::vector<WordPosition> positions =
            item.gloss.positions.value_or(std::vector<WordPosition>{item.position});
        QStringList words;
        for (const WordPosition& position : positions) {
            // Reads the first paragraph only, which fits the one-paragraph passages that
            // wordsBundle makes.
            words.append(view.paragraphs()[0].words.at(position.index));
        }
        questions.push_back({positions, words.join(u' '), item.gloss, options,
                             static_cast<int>(std::find(options.begin(), options.end(), meaning) -
                                              options.begin())});
    }
    return questions;
}

// A pool with every kind of meaning the filter meets: copies, blanks, the
// passage's own meanings, look-alikes of them in either language, missing or
// parenthesised English.
std::vector<Localized> mixedPool() {
    std::vector<Localized> pool;
    // Fifteen meanings of each of eight kinds. Numbers taken modulo 20 fall on the twenty words of
    // the passage: i = 41 gives "ה1 (כמו)", a look-alike of w1's meaning.
    for (int i = 0; i < 120; ++i) {
        const QString n = QString::number(i);
        switch (i % 8) {
            case 0:
                pool.push_back(loc(u"פ"_qs + n, u"p"_qs + n));
                break;
            case 1:
                pool.push_back(loc(u"ה"_qs + QString::number(i % 20) + u" (כמו)"_qs, u"x"_qs + n));
                break;
            case 2:
                pool.push_back(loc(u"ק"_qs + n, u"e"_qs + QString::number(i % 20) + u",more"_qs));
                break;
            case 3:
                pool.push_back(loc(u"ר"_qs + n));
                break;
            case 4:
                pool.push_back(loc(u"ש"_qs + n, u"(note) "_qs + n));
                break;
            case 5:
                // Alternates between the two blank forms: 5 and 21 give empty texts, 13 and 29
                // give missing ones.
                pool.push_back(i % 16 == 5 ? loc(u""_qs, u""_qs) : loc(std::nullopt));
                break;
            case 6:
                pool.push_back(
                    loc(u"ה"_qs + QString::number(i % 20), u"e"_qs + QString::number(i % 20)));
                break;
            default:
                // Repeats the meaning made seven steps earlier by case 0: i = 15 gives "פ8" and
                // "p8" again, an exact copy to be dropped.
                pool.push_back(
                    loc(u"פ"_qs + QString::number(i - 7), u"p"_qs + QString::number(i - 7)));
                break;
        }
    }
    return pool;
}

// The passage id has to be the one textBundle gives its only passage, and the trailing comma lets
// the text go in front of further members.
constexpr char kQuestion[] =
    R"("questions": [{"passage": "a/01", "question": {"he": "מה?"}, "answerIndex": 2,
       "options": [{"he": "א"}, {"he": "ב"}, {"he": "ג", "en": "c"}, {"en": "d"}, {"he": "ה"}]}], )";

// Runs both versions from the same seed and compares the questions, the comprehension options
// drawn next, and finally the state of the generators.
TEST(QuestionDraws, SameAsThePlainRoundAndTheComprehensionAfterIt) {
    const PassageFixture fixture(test::wordsBundle(20, kQuestion));
    const std::vector<Localized> pool = mixedPool();
    // Three groups of several words each, so that their order shows.
    const QSet<QString> urgent = wordKeys({1, 2});
    const QSet<QString> missed = wordKeys({5});
    // The groups come out as three first (1, 2 and 5; word 2 is urgent although asked), ten new
    // and seven asked. The round takes the three and nine new ones, so the asked group never
    // shows, yet its shuffle must still draw.
    const QSet<QString> asked = wordKeys({6, 7, 8, 9, 10, 11, 12, 2});
    for (const std::uint64_t seed : {1u, 2u, 3u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Random plain(seed);
        const std::vector<ReadingQuestion> questions =
            buildQuestions(fixture.view(), asked, pool, missed, random, urgent);
        const std::vector<ReadingQuestion> expected =
            plainRound(fixture.view(), asked, pool, missed, plain, urgent);
        EXPECT_EQ(questions, expected);
        std::vector<Localized> options = fixture.view().question()->options;
        // Goes on with the same generator, so one draw too many or too few in the round would also
        // change this order.
        plainShuffle(options, plain);
        EXPECT_EQ(comprehensionOptions(fixture.view().question(), random), options);
        // Equal next values show that both sides used the same number of draws, even where a
        // surplus one would not have changed a visible result.
        EXPECT_EQ(random(), plain());
    }
}

// One draw per element past the first of each shuffled list: the groups, then
// per question all its candidates (blank ones never among them) and its
// options. A round that shuffled only the candidates it shows would draw less.
TEST(QuestionDraws, EveryCandidateIsShuffled) {
    const PassageFixture fixture(test::wordsBundle(5));
    std::vector<Localized> pool;
    for (int i = 0; i < 10; ++i) {
        pool.push_back(loc(u"פ"_qs + QString::number(i), u"p"_qs + QString::number(i)));
    }
    pool.push_back(loc(std::nullopt));
    pool.push_back(loc(u""_qs, u""_qs));
    const struct {
        QSet<QString> missed;
        // One less than the size of each group that is not empty, added up: groups of 2 and 3 cost
        // 1 + 2 = 3.
        int groupDraws;
    } cases[] = {
        {{}, 4},                         // one group of 5
        {wordKeys({0, 1}), 1 + 2},       // groups of 2 and 3
        {wordKeys({0, 1, 2, 3, 4}), 4},  // all urgent
    };
    for (const auto& c : cases) {
        Random random(11);
        Random counted(11);
        ASSERT_EQ(buildQuestions(fixture.view(), {}, pool, c.missed, random, {}).size(), 5u);
        // 4 other words of the passage and 10 pool meanings per question.
        counted.discard(static_cast<unsigned long long>(c.groupDraws + 5 * (13 + 3)));
        EXPECT_EQ(random(), counted());
    }
}

// A null pointer stands for a passage without a comprehension question. The result is empty and
// the generator must not move, or whatever is drawn next would change.
TEST(ComprehensionOptions, NoQuestionDrawsNothing) {
    Random random(4);
    Random untouched(4);
    EXPECT_TRUE(comprehensionOptions(nullptr, random).empty());
    EXPECT_EQ(random(), untouched());
}

TEST(ComprehensionOptions, ShuffledCopyOfTheStoredOptions) {
    const PassageFixture fixture(test::wordsBundle(1, kQuestion));
    const ComprehensionQuestion& question = *fixture.view().question();
    std::vector<std::vector<Localized>> orders;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Random random(seed);
        std::vector<Localized> shown = comprehensionOptions(&question, random);
        // Checks that the shuffle neither loses, repeats nor alters an option, whatever the order.
        EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), question.options.begin(),
                                        question.options.end()));
        if (std::find(orders.begin(), orders.end(), shown) == orders.end()) {
            orders.push_back(std::move(shown));
        }
    }
    // A function that returned the stored order, or the same order for each seed, would leave a
    // single entry here.
    EXPECT_GT(orders.size(), 1u);
}

// The stored options hold "א" twice, at 0 and at 2, so the test can tell a comparison by value
// from one by place.
TEST(ComprehensionOptions, RightOptionByEquality) {
    ComprehensionQuestion question{
        .passage = u"a/01"_qs,
        .question = loc(u"?"_qs),
        .options = {loc(u"א"_qs), loc(u"ב"_qs, u"b"_qs), loc(u"א"_qs)},
        .answerIndex = 1,
    };
    // The indexes 3 and -1 lie just outside the three options. No option is right then, not even
    // one that equals a stored option.
    const struct {
        int answerIndex;
        Localized option;
        bool right;
    } cases[] = {
        {1, loc(u"ב"_qs, u"b"_qs), true},
        {1, loc(u"ב"_qs), false},  // equal means both texts equal
        {1, loc(u"א"_qs), false},
        {0, loc(u"א"_qs), true},   // an equal copy elsewhere is as right
        {3, loc(u"א"_qs), false},  // an index past the options
        {-1, loc(u"א"_qs), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answerIndex);
        question.answerIndex = c.answerIndex;
        EXPECT_EQ(isRightOption(question, c.option), c.right);
    }
}

}  // namespace
}  // namespace tirvanel
