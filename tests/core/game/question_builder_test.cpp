// Which words a round asks, in which order, and which choices stand beside
// each right meaning.

#include "question_test_support.h"

#include "core/game/distractor_pool.h"
#include "core/game/question_builder.h"
#include "core/random.h"

#include <gtest/gtest.h>
#include <QSet>
#include <QString>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tirvanel {
namespace {

using test::PassageFixture;
using test::wordKey;
using test::wordKeys;

// s:1: "גייט" and "גייען" are one lemma with one meaning (asked once); "תורה"
// is loshn koydesh; "ליידיק" and "ריק" mean nothing; "א ב ג" is one phrase;
// "לאַנג" has only an English meaning. s:2: "גייט" with another meaning, a
// plain word, and a draft entry whose type makes it no Yiddish.
const std::string kMixedBundle = test::textBundle(
    {"גייט תורה ליידיק א ב ג גייען לאַנג ריק", "גייט זאַך טיפּ"},
    R"("phrases": [{"at": "s:1", "words": [3, 4, 5], "gloss": {"he": "אבג", "en": "abc"}}],
       "wordGlosses": [{"at": "s:1:2", "gloss": {}},
                       {"at": "s:1:7", "gloss": {"he": "", "en": "long"}},
                       {"at": "s:1:8", "gloss": {"he": "", "en": ""}},
                       {"at": "s:2:0", "gloss": {"he": "רץ"}},
                       {"at": "s:2:1", "gloss": {"he": "דבר", "en": "thing"}}], )",
    R"("lexicon": [{"lexemes": [
         {"id": "yi_geyn", "hasidic": "גיין", "forms": [{"form": "גייט"}, {"form": "גייען"}],
          "gloss": {"he": "הולך", "en": "go"}},
         {"id": "lk_toyre", "hasidic": "תורה", "loshnKoydesh": true, "gloss": {"he": "תורה"}}]}],
       "drafts": {"tx_a": {"טיפּ": {"type": "", "gloss": {"en": "type"}}}}, )");

// Pairs where a word stands with its key, so that a whole list compares in one EXPECT_EQ. The
// defaulted equality is what lets the vectors compare element by element.
struct Asked {
    QString at;
    QString key;
    bool operator==(const Asked&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Asked;
// otherwise a failure prints raw bytes.
void PrintTo(const Asked& asked, std::ostream* out) {
    *out << asked.at.toStdString() << " " << asked.key.toStdString();
}

// The nine words of s:1 give three entries: word 6 repeats the key of word 0, word 1 is loshn
// koydesh, words 2 and 8 have no text in either language, and words 4 and 5 belong to the phrase
// that starts at word 3.
TEST(Askable, YiddishMeaningsOnceEachInReadingOrder) {
    const PassageFixture fixture(kMixedBundle);
    std::vector<Asked> found;
    for (const AskableWord& item : askable(fixture.view())) {
        // The stored key must agree with the one made from the gloss, because the sets of asked,
        // missed and tapped words are matched by that key.
        EXPECT_EQ(item.key, item.gloss.key());
        found.push_back({item.position.key(), item.key});
    }
    // A key is the headword, a bar and the Hebrew meaning. "גייט" therefore appears under "גיין",
    // and appears again in s:2, where its override "רץ" makes a second key out of the same
    // headword.
    const std::vector<Asked> expected = {
        {u"s:1:0"_qs, u"גיין|הולך"_qs}, {u"s:1:3"_qs, u"א ב ג|אבג"_qs},
        {u"s:1:7"_qs, u"לאַנג|"_qs},  // an empty Hebrew text still names the key
        {u"s:2:0"_qs, u"גיין|רץ"_qs},   {u"s:2:1"_qs, u"זאַך|דבר"_qs},
    };
    EXPECT_EQ(found, expected);
}

TEST(BuildQuestions, UnaskableWordsStayOutEvenWhenTapped) {
    const PassageFixture fixture(kMixedBundle);
    // None of these keys belongs to an askable word. The last one pairs the inflected form "גייען"
    // with the meaning, while the askable key uses the headword "גיין", so it must match nothing
    // either.
    const QSet<QString> tapped = {u"תורה|תורה"_qs, u"ליידיק|"_qs, u"ריק|"_qs, u"טיפּ|type"_qs,
                                  u"גייען|הולך"_qs};
    Random random(5);
    // The same set goes in as the missed words and as the urgent ones, so both ways of pushing a
    // word to the front are tried in one call.
    const std::vector<ReadingQuestion> questions =
        buildQuestions(fixture.view(), {}, std::vector<Localized>{}, tapped, random, tapped);
    std::vector<QString> keys;
    std::vector<QString> words;
    for (const ReadingQuestion& question : questions) {
        keys.push_back(question.gloss.key());
        words.push_back(question.word);
    }
    // Five askable words fit into a round of twelve, so all of them are asked and the expected
    // list does not depend on the seed.
    EXPECT_EQ(keys, (std::vector<QString>{u"גיין|הולך"_qs, u"א ב ג|אבג"_qs, u"לאַנג|"_qs,
                                          u"גיין|רץ"_qs, u"זאַך|דבר"_qs}));
    // The question shows the word as the passage spells it, not the headword of its key: "גייט" is
    // shown where the key says "גיין". A phrase shows its words joined by spaces.
    EXPECT_EQ(words,
              (std::vector<QString>{u"גייט"_qs, u"א ב ג"_qs, u"לאַנג"_qs, u"גייט"_qs, u"זאַך"_qs}));
    // Stops the test here on a wrong count, since the checks below index up to questions[3].
    ASSERT_EQ(questions.size(), 5u);
    const ReadingQuestion& phrase = questions[1];
    // A phrase is one question that covers each of its words, although askable() reports only its
    // first position.
    EXPECT_EQ(phrase.positions,
              (std::vector<WordPosition>{{3, u"s:1"_qs}, {4, u"s:1"_qs}, {5, u"s:1"_qs}}));
    // Only the occurrence being asked is listed: "גייען" at s:1:6 shares lemma and meaning but is
    // not added to the positions.
    EXPECT_EQ(questions[0].positions, (std::vector<WordPosition>{{0, u"s:1"_qs}}));
    EXPECT_EQ(questions[3].positions, (std::vector<WordPosition>{{0, u"s:2"_qs}}));
}

TEST(BuildQuestions, NoAskableWordsNoQuestionsNoDraws) {
    const PassageFixture fixture(
        test::textBundle({"תורה ליידיק"}, R"("wordGlosses": [{"at": "s:1:1", "gloss": {}}], )"));
    // Two generators with one seed stay in step only if the call below takes nothing from the
    // first. A pool meaning and an urgent key are passed along to show that neither causes a draw
    // by itself.
    Random random(9);
    Random untouched(9);
    EXPECT_TRUE(buildQuestions(fixture.view(), {}, std::vector<Localized>{loc(u"x"_qs)}, {}, random,
                               {u"ליידיק|"_qs})
                    .empty());
    EXPECT_EQ(random(), untouched());
}

// Which words a round of a passage of `words` askable words "w<i>" takes.
struct RoundCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int words;
    // Word numbers, counted from 0, which keysOf() turns into the key sets that buildQuestions
    // takes. Numbers past the passage's length are allowed and stand for words of other passages.
    std::vector<int> asked;
    std::vector<int> missed;
    std::vector<int> urgent;
    std::size_t count;          // questions in the round
    std::vector<int> mustAsk;   // words every round asks
    std::vector<int> onlyFrom;  // when not empty: the round asks only these
};

// Relies on wordsBundle giving word i the key that wordKey(i) builds, such as "w3|ה3" for 3.
// Repeated numbers merge into one key.
QSet<QString> keysOf(const std::vector<int>& words) {
    QSet<QString> keys;
    for (const int i : words) {
        keys.insert(wordKey(i));
    }
    return keys;
}

// Half open: range(25, 30) gives 25 to 29, and the result is empty when `from` is not below `to`.
std::vector<int> range(int from, int to) {
    std::vector<int> all;
    for (int i = from; i < to; ++i) {
        all.push_back(i);
    }
    return all;
}

// The counts follow from a limit of twelve. With 0 to 24 asked before, the five new words 25 to 29
// are certain and seven asked ones fill the rest. With eight missed and seven tapped words,
// fifteen compete for twelve places, so no single word is certain but nothing outside 0 to 14 may
// appear.
const RoundCase roundCases[] = {
    {"FewWordsAllAskedWhateverTheCoverage", 5, {0, 1}, {2}, {4}, 5, {0, 1, 2, 3, 4}, {}},
    {"FewWordsNoCoverage", 5, {}, {}, {}, 5, {0, 1, 2, 3, 4}, {}},
    {"ManyWordsNoCoverage", 30, {}, {}, {}, 12, {}, {}},
    {"TappedAndMissedAlwaysAsked",
     30,
     {},
     {0, 5, 21},
     {3, 10, 17, 29},
     12,
     {0, 3, 5, 10, 17, 21, 29},
     {}},
    {"NeverAskedBeforeAsked", 30, range(0, 25), {}, {}, 12, range(25, 30), {}},
    {"MissedBeforeOtherAsked", 30, range(0, 30), {7, 8}, {}, 12, {7, 8}, {}},
    {"TappedUrgentEvenWhenAsked", 30, range(0, 30), {}, {1, 2, 3}, 12, {1, 2, 3}, {}},
    {"MoreUrgentThanARound", 30, {}, range(0, 8), range(8, 15), 12, {}, range(0, 15)},
    {"KeysOfOtherPassagesChangeNothing", 13, {}, {40, 41}, {42}, 12, {}, {}},
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.name;
}

class RoundChoice : public ::testing::TestWithParam<RoundCase> {};

// Checks the rules that hold whatever the generator draws: the size of the round, reading order,
// no repeats, and the words that must or may appear.
TEST_P(RoundChoice, AsksTheRightWordsInReadingOrder) {
    const RoundCase& round = GetParam();
    const PassageFixture fixture(test::wordsBundle(round.words));
    // Chance picks part of most rounds, so one seed could meet the rules by luck. The trace names
    // the seed that failed.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const std::vector<ReadingQuestion> questions =
            buildQuestions(fixture.view(), keysOf(round.asked), std::vector<Localized>{},
                           keysOf(round.missed), random, keysOf(round.urgent));
        ASSERT_EQ(questions.size(), round.count);
        QSet<QString> keys;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            keys.insert(questions[i].gloss.key());
            if (i > 0) {
                // Comparing the index alone is enough because wordsBundle puts all words into a
                // single paragraph.
                EXPECT_LT(questions[i - 1].positions.front().index,
                          questions[i].positions.front().index);
            }
        }
        // The set drops repeated keys, so it is smaller than the list as soon as one word is asked
        // twice.
        EXPECT_EQ(keys.size(), static_cast<qsizetype>(questions.size())) << "a word twice";
        for (const int i : round.mustAsk) {
            EXPECT_TRUE(keys.contains(wordKey(i))) << "w" << i << " not asked";
        }
        if (!round.onlyFrom.empty()) {
            // contains() with a set is a subset test: each asked key must be among the allowed
            // ones, while allowed words may be left out.
            EXPECT_TRUE(keysOf(round.onlyFrom).contains(keys));
        }
    }
}

// Names each test after its case instead of a running number, as in
// "Cases/RoundChoice.AsksTheRightWordsInReadingOrder/ManyWordsNoCoverage".
INSTANTIATE_TEST_SUITE_P(Cases, RoundChoice, ::testing::ValuesIn(roundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over many seeds, a 30-word round leaves no askable word out for good.
TEST(BuildQuestions, ChanceReachesEveryWord) {
    const PassageFixture fixture(test::wordsBundle(30));
    QSet<QString> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        for (const ReadingQuestion& question :
             buildQuestions(fixture.view(), {}, std::vector<Localized>{}, {}, random, {})) {
            seen.insert(question.gloss.key());
        }
    }
    // Equality works both ways: each of the thirty words was seen, and no key from outside the
    // passage turned up.
    EXPECT_EQ(seen, keysOf(range(0, 30)));
}

// Round two of one game: the coverage now holds round one's words, a word
// missed there comes back first, and a tapped word answered rightly is no
// longer urgent (the caller passes the tapped keys minus the asked ones).
TEST(BuildQuestions, SecondRoundOfAGame) {
    const PassageFixture fixture(test::wordsBundle(30));
    const QSet<QString> tapped = wordKeys({4, 20});
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        // Nothing is covered or missed yet, so the two tapped words take the first places and ten
        // untapped ones fill the round.
        const std::vector<ReadingQuestion> first =
            buildQuestions(fixture.view(), {}, std::vector<Localized>{}, {}, random, tapped);
        QSet<QString> asked;
        QString wrong;
        for (const ReadingQuestion& question : first) {
            asked.insert(question.gloss.key());
            // The missed word must be an untapped one, so that its return in round two can only
            // come from the missed set. Ten untapped words are in the round, so `wrong` does get
            // set.
            if (!tapped.contains(question.gloss.key())) {
                wrong = question.gloss.key();  // the last untapped word of round one
            }
        }
        // Both tapped words were asked, which leaves `tapped - asked` empty in the next call;
        // neither counts as urgent any more.
        ASSERT_TRUE(asked.contains(tapped));
        const QSet<QString> missed = {wrong};
        const std::vector<ReadingQuestion> second = buildQuestions(
            fixture.view(), asked, std::vector<Localized>{}, missed, random, tapped - asked);
        ASSERT_EQ(second.size(), 12u);
        QSet<QString> secondKeys;
        for (const ReadingQuestion& question : second) {
            secondKeys.insert(question.gloss.key());
        }
        EXPECT_TRUE(secondKeys.contains(wrong));
        // 18 words were never asked: they fill the round before any asked one.
        EXPECT_EQ(secondKeys & asked, missed);
    }
}

// Every question of a round over a large pool: the right meaning once, at
// answerIndex, three wrong ones that share no first word with it, none blank.
TEST(BuildQuestions, OptionsHoldTheMeaningOnceBesideThreeUnlikeOnes) {
    const PassageFixture fixture(test::wordsBundle(20));
    // For words 0 to 19 the pool holds look-alikes in each language. "ה7 (שונה)" has the Hebrew
    // first word of w7's meaning, and "e7,x" has its English one, so both must stay away from w7
    // though they may stand beside other words.
    std::vector<Localized> pool;
    for (int i = 0; i < 60; ++i) {
        const QString n = QString::number(i);
        pool.push_back(loc(u"פ"_qs + n, u"p"_qs + n));
        pool.push_back(loc(u"ה"_qs + n + u" (שונה)"_qs, u"other "_qs + n));  // like "ה<n>"
        pool.push_back(loc(u"q"_qs + n, u"e"_qs + n + u",x"_qs));            // like "e<n>"
    }
    // The two kinds of blank meaning, empty texts and missing texts, must both be kept out of the
    // options.
    pool.push_back(loc(u""_qs, u""_qs));
    pool.push_back(loc(std::nullopt));
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const std::vector<ReadingQuestion> questions =
            buildQuestions(fixture.view(), {}, pool, {}, random, {});
        ASSERT_EQ(questions.size(), 12u);
        std::vector<int> answerIndexes;
        for (const ReadingQuestion& question : questions) {
            SCOPED_TRACE(::testing::PrintToString(question));
            const Localized& meaning = question.gloss.gloss;
            ASSERT_EQ(question.options.size(), 4u);
            // Both bounds are asserted before the index is used on the options below.
            ASSERT_GE(question.answerIndex, 0);
            ASSERT_LT(question.answerIndex, 4);
            EXPECT_EQ(question.options[static_cast<std::size_t>(question.answerIndex)], meaning);
            EXPECT_EQ(std::count(question.options.begin(), question.options.end(), meaning), 1);
            for (const Localized& option : question.options) {
                if (option == meaning) {
                    continue;
                }
                // Each language is compared by itself: one shared first word, Hebrew or English,
                // is enough to rule a choice out.
                EXPECT_NE(firstWord(option.he), firstWord(meaning.he));
                EXPECT_NE(firstWord(option.en), firstWord(meaning.en));
                EXPECT_FALSE(isBlankMeaning(option));
                EXPECT_EQ(std::count(question.options.begin(), question.options.end(), option), 1);
            }
            answerIndexes.push_back(question.answerIndex);
        }
        // The right meaning does not always stand first.
        EXPECT_NE(std::count(answerIndexes.begin(), answerIndexes.end(), 0), 12);
    }
}

struct FirstWordCase {
    std::optional<QString> text;
    QString first;
};

// The text is cut at the first separator and not trimmed beforehand, so a leading space or
// parenthesis gives an empty first word. Hyphen, full stop and semicolon do not end a word, and a
// missing text counts as an empty one.
TEST(FirstWord, EndsAtWhiteSpaceParenthesisOrComma) {
    const FirstWordCase cases[] = {
        {u"בית גדול"_qs, u"בית"_qs},
        {u"בית(גדול)"_qs, u"בית"_qs},
        {u"house, home"_qs, u"house"_qs},
        {u"house\u00a0home"_qs, u"house"_qs},  // no-break space
        {u"house\u2003home"_qs, u"house"_qs},  // em space
        {u"house\thome"_qs, u"house"_qs},
        {u"(a) house"_qs, u""_qs},
        {u" house"_qs, u""_qs},
        {u"well-known"_qs, u"well-known"_qs},
        {u"a.b;c"_qs, u"a.b;c"_qs},
        {u""_qs, u""_qs},
        {std::nullopt, u""_qs},
    };
    for (const FirstWordCase& c : cases) {
        SCOPED_TRACE(c.text.value_or(u"(none)"_qs).toStdString());
        EXPECT_EQ(firstWord(c.text), c.first);
    }
}

// Whether `candidate`, the only meaning of the pool, is offered beside the
// one word's `meaning`.
struct WrongChoiceCase {
    const char* name;
    // Pasted unchanged into the bundle as the gloss object. Leaving out "en" is how a case says
    // that the word has no English meaning.
    std::string meaning;  // JSON
    Localized candidate;
    bool offered;
};

// A missing text has an empty first word, and so has one that opens with a parenthesis. "(room)"
// therefore counts as like a missing English and is refused, while "room" beside a missing English
// differs and is offered. Whole first words are compared, not beginnings, so "ביתו" may stand
// beside "בית".
const WrongChoiceCase wrongChoiceCases[] = {
    {"UnlikeInBothLanguages", R"({"he": "בית", "en": "house"})", loc(u"חדר"_qs, u"room"_qs), true},
    {"OnlyHebrew", R"({"he": "בית", "en": "house"})", loc(u"חדר"_qs), true},
    {"LongerHebrewWord", R"({"he": "בית", "en": "house"})", loc(u"ביתו"_qs, u"his"_qs), true},
    {"SameHebrewWordBeforeARemark", R"({"he": "בית", "en": "house"})",
     loc(u"בית (של מקדש)"_qs, u"temple"_qs), false},
    {"SameHebrewWordBeforeAComma", R"({"he": "בית", "en": "house"})",
     loc(u"בית, מקום"_qs, u"place"_qs), false},
    {"SameEnglishWord", R"({"he": "בית", "en": "house"})", loc(u"חדר"_qs, u"house of"_qs), false},
    {"EqualMeaning", R"({"he": "בית", "en": "house"})", loc(u"בית"_qs, u"house"_qs), false},
    {"BothLackEnglish", R"({"he": "בית"})", loc(u"חדר"_qs), false},
    {"EnglishOpensWithParenthesis", R"({"he": "בית"})", loc(u"חדר"_qs, u"(room)"_qs), false},
    {"BothEnglishOpenWithParenthesis", R"({"he": "בית", "en": "(a) house"})",
     loc(u"חדר"_qs, u"(b) room"_qs), false},
    {"EnglishBesideNone", R"({"he": "בית"})", loc(u"חדר"_qs, u"room"_qs), true},
    // Blank meanings would be blank buttons.
    {"BlankTexts", R"({"he": "בית", "en": "house"})", loc(u""_qs, u""_qs), false},
    {"NoTexts", R"({"he": "בית", "en": "house"})", loc(std::nullopt), false},
    {"EmptyHebrewOnly", R"({"he": "בית", "en": "house"})", loc(u""_qs), false},
    {"EmptyHebrewBesideEnglish", R"({"he": "בית", "en": "house"})", loc(u""_qs, u"room"_qs), true},
};

void PrintTo(const WrongChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class WrongChoice : public ::testing::TestWithParam<WrongChoiceCase> {};

TEST_P(WrongChoice, OfferedOnlyWhenUnlike) {
    const WrongChoiceCase& c = GetParam();
    // A passage of one word has no other meanings of its own to offer, so the candidate is the
    // only possible wrong choice.
    const PassageFixture fixture(test::textBundle(
        {"וואָרט"}, R"("wordGlosses": [{"at": "s:1:0", "gloss": )" + c.meaning + "}], "));
    Random random(3);
    const std::vector<ReadingQuestion> questions =
        buildQuestions(fixture.view(), {}, std::vector<Localized>{c.candidate}, {}, random, {});
    ASSERT_EQ(questions.size(), 1u);
    const std::vector<Localized>& options = questions[0].options;
    // A refused candidate leaves the right meaning alone. The question is still asked, with one
    // option, rather than dropped.
    EXPECT_EQ(options.size(), c.offered ? 2u : 1u);
    if (c.offered) {
        EXPECT_EQ(std::count(options.begin(), options.end(), c.candidate), 1);
    }
    // The index has to follow the right meaning to wherever the shuffle put it, in a list of one
    // as well as of two.
    EXPECT_EQ(options[static_cast<std::size_t>(questions[0].answerIndex)],
              questions[0].gloss.gloss);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongChoice, ::testing::ValuesIn(wrongChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The passage's own meanings serve as wrong choices too, before the pool's,
// and a pool copy of one of them is not offered twice.
TEST(BuildQuestions, OwnMeaningsServeAsWrongChoices) {
    // The pool's one meaning equals that of word 1. For question 0 it is a duplicate of the
    // passage's own choice, and for question 1 it is the right answer itself, so both questions
    // end with two options.
    const PassageFixture fixture(test::wordsBundle(2));
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random random(seed);
        const std::vector<ReadingQuestion> questions = buildQuestions(
            fixture.view(), {}, std::vector<Localized>{loc(u"ה1"_qs, u"e1"_qs)}, {}, random, {});
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_EQ(questions[0].options.size(), 2u);
        EXPECT_EQ(std::count(questions[0].options.begin(), questions[0].options.end(),
                             loc(u"ה1"_qs, u"e1"_qs)),
                  1);
        // The pool has no "ה0", so this choice can only come from the passage.
        EXPECT_EQ(std::count(questions[1].options.begin(), questions[1].options.end(),
                             loc(u"ה0"_qs, u"e0"_qs)),
                  1);
    }
}

}  // namespace
}  // namespace tirvanel
