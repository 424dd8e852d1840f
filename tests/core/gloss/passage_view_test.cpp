// The passage view: which source glosses each word, phrases over words, and
// the overrides and marks that steer them.

#include "gloss_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tirvanel {
namespace {

// Paragraph s1:1 has one word per source; s1:2 words with overrides; s2:1 and
// s2:2 phrases. "אומבאַקאַנט" is known to no source.
constexpr const char* kBundle = R"({
  "units": [{"lexemes": [
    {"id": "yi_hoyz", "hasidic": "הויז", "gloss": {"he": "בית", "en": "house"}},
    {"id": "lk_toyre", "hasidic": "תורה", "loshnKoydesh": true, "gloss": {"he": "תורה"},
     "senses": [{"id": "s_law", "gloss": {"en": "law"}}]},
    {"id": "yi_zayn", "hasidic": "זײַן", "gloss": {"en": "to be"},
     "forms": [{"form": "זײַנען"}]},
    {"id": "yi_zayn_his", "hasidic": "זײַן", "gloss": {"en": "his"},
     "senses": [{"id": "s_poss", "gloss": {"en": "his own"}},
                {"id": "s_poss", "gloss": {"en": "second sense, same id"}}]},
    {"id": "abbr_razal", "hasidic": "רז״ל", "pos": "abbr", "gloss": {"he": "חכמינו"},
     "expansion": "רבותינו זכרונם לברכה", "pronHint": "razal"},
    {"id": "yi_naye", "hasidic": "נײַ", "forms": [{"form": "נײַע"}], "gloss": {"en": "new"},
     "draft": true}
  ]}],
  "texts": [{
    "id": "tx_a",
    "sections": [
      {"id": "s1", "label": "Opening", "paragraphs": [
        "הויז תורה זײַן זײַן זײַן גאָר אמת בלאַט ליידיק גייט גייען שלום רז״ל נײַע ארמ אומבאַקאַנט זײַנען זײַן",
        "אומבאַקאַנט שלום הויז זײַן"
      ]},
      {"id": "s2", "label": "Second", "paragraphs": [
        "(א) הויז גייט תורה גאָר זײַן, אמת. בלאַט",
        "אומבאַקאַנט תורה"
      ]}
    ],
    "passages": [
      {"id": "a/01", "from": "s1:1", "to": "s2:2"},
      {"id": "a/02", "from": "s1:2", "to": "s1:1"},
      {"id": "a/03", "from": "s9:1", "to": "s2:2"}
    ],
    "phrases": [
      {"at": "s2:1", "words": [3, 5], "gloss": {"he": "ביטוי", "en": "phrase"}, "draft": true},
      {"at": "s2:1", "words": [1, 2], "gloss": {"en": "goes Torah"}},
      {"at": "s2:1", "words": [0, 1], "gloss": {"en": "house goes"}},
      {"at": "s2:1", "words": [0, -1], "gloss": {"en": "negative index"}},
      {"at": "s2:1", "words": [6, 7], "gloss": {"en": "past the last word"}},
      {"at": "s2:2", "words": [0, 1], "gloss": {"en": "unknown Torah"}},
      {"at": "s9:1", "words": [0], "gloss": {"en": "no such paragraph"}}
    ],
    "senses": [
      {"at": "s1:1:1", "lexeme": "lk_toyre", "sense": "s_law", "draft": true},
      {"at": "s1:1:3", "lexeme": "yi_zayn_his", "sense": "s_poss"},
      {"at": "s1:1:4", "lexeme": "yi_nowhere", "sense": "s_poss"},
      {"at": "s1:1:16", "lexeme": "yi_zayn_his"},
      {"at": "s1:1:17", "lexeme": "yi_zayn_his", "sense": "s_missing"},
      {"at": "s1:2:3", "lexeme": "yi_zayn_his", "sense": "s_missing"},
      {"at": "s1:1:99", "lexeme": "yi_zayn_his"}
    ],
    "wordGlosses": [
      {"at": "s1:2:0", "gloss": {"en": "override alone"}, "draft": true},
      {"at": "s1:2:1", "gloss": {"he": "שלום!"}},
      {"at": "s1:2:2", "gloss": {"en": "first override"}},
      {"at": "s1:2:2", "gloss": {"en": "later override"}},
      {"at": "s1:2:3", "gloss": {"en": "override over a mark"}},
      {"at": "s1:2:40", "gloss": {"en": "no such word"}}
    ],
    "questions": [
      {"passage": "a/02", "question": {"en": "other passage"}, "options": [], "answerIndex": 0},
      {"passage": "a/01", "question": {"en": "first"}, "options": [], "answerIndex": 0},
      {"passage": "a/01", "question": {"en": "second"}, "options": [], "answerIndex": 0}
    ]
  }],
  "drafts": {"tx_a": {
    "הויז": {"type": "יידיש", "gloss": {"en": "draft house"}, "nikud": "הױז",
             "lemmaGloss": {"en": "a house"}},
    "גאָר": {"lemma": "גאָר", "type": "יידיש", "gloss": {"en": "quite"}, "nikud": "גָאר",
             "approved": true},
    "אמת": {"lemma": "אמתדיק", "type": "לשון הקודש", "gloss": {"he": "אמת"}, "nikud": "אֱמֶת"},
    "בלאַט": {"type": "", "gloss": {"en": "leaf"}, "approved": true},
    "ליידיק": {"type": "יידיש", "gloss": {"en": ""}, "nikud": "ליידיק!"},
    "ארמ": {"lemma": "", "type": "ארמית", "gloss": {"en": "aramaic"}, "expansion": "ex"}
  }},
  "dictionary": {
    "lemmas": {
      "גיין": {"type": "יידיש", "gloss": {"he": "ללכת", "en": "to go"}, "nikud": "גײן",
               "approved": true},
      "שלום": {"type": "לשון הקודש", "gloss": {"en": "peace"}},
      "ליידיק": {"type": "ראשי תיבות", "gloss": {"en": "empty"}, "approved": true}
    },
    "forms": {
      "גייט": {"lemma": "גיין", "nikud": "גײט"},
      "גייען": {"lemma": "גיין"}
    }
  }
})";

// Every test reads the same bundle and builds the view it needs from it. GoogleTest makes a new
// fixture object for each test, so kBundle is parsed again each time and no state passes from one
// test to another.
class PassageViewTest : public ::testing::Test {
protected:
    // Searches the first text, which is the bundle's one text tx_a, and gives back a reference
    // into bundle_, valid as long as the fixture object lives.
    const Passage& passage(const char* id) const {
        for (const Passage& passage : bundle_.texts.front().passages) {
            if (passage.id == QLatin1StringView(id)) {
                return passage;
            }
        }
        // Throwing makes a mistyped id fail the test at once. A default passage returned here
        // could pass for the empty views that a/02 and a/03 are meant to give.
        throw std::logic_error("no such passage in the fixture");
    }
    // Builds anew on each call and returns by value, so a test that keeps pointers from glossAt
    // holds the view in a local for as long as it reads them.
    PassageView view(const char* id) const {
        return PassageView::build(bundle_, bundle_.texts.front(), passage(id), lexicon_);
    }

    // Members are initialised in the order of their declaration, and lexicon_ reads
    // bundle_.lexemes, so bundle_ has to stay above it.
    const ContentBundle bundle_ = readBundle(QByteArrayView(kBundle));
    const Lexicon lexicon_{bundle_.lexemes};
};

// One word position and the gloss expected there.
struct GlossCase {
    // Names the rule a row is for and is printed on failure; the rows run in a loop, so the line
    // of the failed check alone would not tell which one it was.
    const char* why;
    // Word index first, then paragraph key. The index counts words from 0 within the paragraph,
    // while the paragraph number in the key counts from 1: the mark at "s1:1:3" belongs to
    // WordPosition {3, "s1:1"}, the fourth word.
    WordPosition at;
    // Empty when glossAt must return null, which is not the same as a Gloss without a meaning.
    std::optional<Gloss> expected;  // none: the word has no gloss
};

// The lexicon goes before the text's drafts, and the drafts before the dictionary. הויז is in both
// the lexicon and the drafts and shows "house", not "draft house"; ליידיק is in no lexeme and its
// draft has an empty meaning, so it reaches the dictionary.
TEST_F(PassageViewTest, ResolvesEachWordFromTheFirstSourceThatKnowsIt) {
    const QString p = u"s1:1"_qs;
    // Fields not named in an expected Gloss have their default values. For הויז the unapproved
    // draft entry lends its pointing and lemma meaning but not its draft state. For ליידיק the
    // draft entry is passed over entirely, so its pointing "ליידיק!" is absent too. For גייט the
    // form leads to the lemma גיין, which supplies the meaning and the approval, while the form's
    // own pointing goes before the lemma's.
    const std::vector<GlossCase> cases = {
        {"lexicon, with the draft entry's pointing and lemma meaning",
         {0, p},
         Gloss{.word = u"הויז"_qs,
               .lemmaGloss = loc(std::nullopt, u"a house"_qs),
               .nikud = u"הױז"_qs,
               .gloss = loc(u"בית"_qs, u"house"_qs),
               .yiddish = true,
               .kind = GlossKind::yiddish,
               .lexemeId = u"yi_hoyz"_qs}},
        {"sense mark picks a sense; its draft flag shows",
         {1, p},
         Gloss{.word = u"תורה"_qs,
               .gloss = loc(std::nullopt, u"law"_qs),
               .kind = GlossKind::loshnKoydesh,
               .draft = true,
               .lexemeId = u"lk_toyre"_qs}},
        {"no mark: the first candidate",
         {2, p},
         Gloss{.word = u"זײַן"_qs,
               .gloss = loc(std::nullopt, u"to be"_qs),
               .yiddish = true,
               .lexemeId = u"yi_zayn"_qs}},
        {"mark picks the second candidate and its first sense of that id",
         {3, p},
         Gloss{.word = u"זײַן"_qs,
               .gloss = loc(std::nullopt, u"his own"_qs),
               .yiddish = true,
               .lexemeId = u"yi_zayn_his"_qs}},
        {"mark names an unknown lexeme: first candidate, its own gloss",
         {4, p},
         Gloss{.word = u"זײַן"_qs,
               .gloss = loc(std::nullopt, u"to be"_qs),
               .yiddish = true,
               .lexemeId = u"yi_zayn"_qs}},
        {"approved Yiddish draft; a lemma equal to the word is dropped",
         {5, p},
         Gloss{.word = u"גאָר"_qs,
               .nikud = u"גָאר"_qs,
               .gloss = loc(std::nullopt, u"quite"_qs),
               .yiddish = true}},
        {"Loshn-Koydesh draft, not approved",
         {6, p},
         Gloss{.word = u"אמת"_qs,
               .lemma = u"אמתדיק"_qs,
               .nikud = u"אֱמֶת"_qs,
               .gloss = loc(u"אמת"_qs),
               .kind = GlossKind::loshnKoydesh,
               .draft = true}},
        {"draft of type \"\": kind yiddish, yet not Yiddish",
         {7, p},
         Gloss{.word = u"בלאַט"_qs,
               .gloss = loc(std::nullopt, u"leaf"_qs),
               .kind = GlossKind::yiddish}},
        {"draft with an empty meaning falls to the dictionary",
         {8, p},
         Gloss{.word = u"ליידיק"_qs,
               .gloss = loc(std::nullopt, u"empty"_qs),
               .kind = GlossKind::abbreviation,
               .fromDictionary = true}},
        {"dictionary form with its own pointing; Yiddish type, never Yiddish",
         {9, p},
         Gloss{.word = u"גייט"_qs,
               .lemma = u"גיין"_qs,
               .nikud = u"גײט"_qs,
               .gloss = loc(u"ללכת"_qs, u"to go"_qs),
               .fromDictionary = true}},
        {"dictionary form without pointing shows the lemma's",
         {10, p},
         Gloss{.word = u"גייען"_qs,
               .lemma = u"גיין"_qs,
               .nikud = u"גײן"_qs,
               .gloss = loc(u"ללכת"_qs, u"to go"_qs),
               .fromDictionary = true}},
        {"dictionary lemma, not approved",
         {11, p},
         Gloss{.word = u"שלום"_qs,
               .gloss = loc(std::nullopt, u"peace"_qs),
               .kind = GlossKind::loshnKoydesh,
               .draft = true,
               .fromDictionary = true}},
        {"abbreviation from the lexicon",
         {12, p},
         Gloss{.word = u"רז״ל"_qs,
               .gloss = loc(u"חכמינו"_qs),
               .kind = GlossKind::abbreviation,
               .expansion = u"רבותינו זכרונם לברכה"_qs,
               .pronHint = u"razal"_qs,
               .lexemeId = u"abbr_razal"_qs}},
        {"draft lexeme, found through a form",
         {13, p},
         Gloss{.word = u"נײַע"_qs,
               .lemma = u"נײַ"_qs,
               .gloss = loc(std::nullopt, u"new"_qs),
               .yiddish = true,
               .draft = true,
               .lexemeId = u"yi_naye"_qs}},
        {"Aramaic draft; an empty lemma is none",
         {14, p},
         Gloss{.word = u"ארמ"_qs,
               .gloss = loc(std::nullopt, u"aramaic"_qs),
               .kind = GlossKind::aramaic,
               .expansion = u"ex"_qs,
               .draft = true}},
        {"known to no source", {15, p}, std::nullopt},
        {"mark names a lexeme that is no candidate of this form; lemma differs",
         {16, p},
         Gloss{.word = u"זײַנען"_qs,
               .lemma = u"זײַן"_qs,
               .gloss = loc(std::nullopt, u"to be"_qs),
               .yiddish = true,
               .lexemeId = u"yi_zayn"_qs}},
        {"mark names a sense the lexeme lacks: the lexeme's gloss",
         {17, p},
         Gloss{.word = u"זײַן"_qs,
               .gloss = loc(std::nullopt, u"his"_qs),
               .yiddish = true,
               .lexemeId = u"yi_zayn_his"_qs}},
    };
    // One build serves all rows, so all marks of the paragraph are in force together and one that
    // leaked to a neighbour would show: words 2 and 4 must stay with yi_zayn although word 3, with
    // the same spelling, is marked yi_zayn_his.
    const PassageView built = view("a/01");
    for (const GlossCase& c : cases) {
        const Gloss* gloss = built.glossAt(c.at);
        if (!c.expected) {
            EXPECT_EQ(gloss, nullptr) << c.why;
        } else if (gloss == nullptr) {
            // Records the failure without leaving the loop, so the remaining rows still run and
            // the null pointer is not dereferenced.
            ADD_FAILURE() << c.why << ": no gloss";
        } else {
            EXPECT_EQ(*gloss, *c.expected) << c.why;
        }
    }
}

// Overrides go on top of whatever the sources gave. For שלום the dictionary's "peace" is gone
// rather than standing beside the new Hebrew meaning, so the meaning is replaced as a whole, not
// language by language. The override's draft flag takes over as well: the dictionary entry is not
// approved, yet the result is no draft.
TEST_F(PassageViewTest, WordGlossOverridesReplaceMeaningAndDraftOnly) {
    const QString p = u"s1:2"_qs;
    // An override can also create a gloss: אומבאַקאַנט has none as word 15 of s1:1 but gets one
    // here. The mark on word 3 names a sense that yi_zayn_his lacks; it still selects that lexeme,
    // although yi_zayn is the first candidate for the spelling.
    const std::vector<GlossCase> cases = {
        {"override alone: a Yiddish word",
         {0, p},
         Gloss{.word = u"אומבאַקאַנט"_qs,
               .gloss = loc(std::nullopt, u"override alone"_qs),
               .yiddish = true,
               .kind = GlossKind::yiddish,
               .draft = true}},
        {"over the dictionary: no longer from it, kind and Yiddishness kept",
         {1, p},
         Gloss{.word = u"שלום"_qs, .gloss = loc(u"שלום!"_qs), .kind = GlossKind::loshnKoydesh}},
        {"the later of two overrides at one place wins; draft pointing kept",
         {2, p},
         Gloss{.word = u"הויז"_qs,
               .lemmaGloss = loc(std::nullopt, u"a house"_qs),
               .nikud = u"הױז"_qs,
               .gloss = loc(std::nullopt, u"later override"_qs),
               .yiddish = true,
               .lexemeId = u"yi_hoyz"_qs}},
        {"override over a sense mark keeps the marked lexeme",
         {3, p},
         Gloss{.word = u"זײַן"_qs,
               .gloss = loc(std::nullopt, u"override over a mark"_qs),
               .yiddish = true,
               .lexemeId = u"yi_zayn_his"_qs}},
    };
    const PassageView built = view("a/01");
    for (const GlossCase& c : cases) {
        const Gloss* gloss = built.glossAt(c.at);
        // Each row here expects a gloss, so a null ends the test before the dereference below.
        ASSERT_NE(gloss, nullptr) << c.why;
        EXPECT_EQ(*gloss, *c.expected) << c.why;
    }
}

// The bundle lists the phrases as [3, 5], [1, 2], [0, 1]. Word 1 belongs to the last two and shows
// the later one, while word 2 keeps the earlier phrase, whose text and positions still include
// word 1. Losing a position neither shortens a phrase nor removes it.
TEST_F(PassageViewTest, PhrasesComeFirstAndTheLaterPhraseWinsASharedPosition) {
    const QString p = u"s2:1"_qs;
    const auto at = [&](int i) { return WordPosition{i, p}; };
    const PassageView built = view("a/01");

    // Words 3 and 5 are joined with a space, without the word between them and without the full
    // stop that follows אמת in the paragraph; their pointing is joined the same way. One Yiddish
    // word is enough to make the phrase Yiddish: גאָר is, אמת is not.
    const Gloss skipping{.word = u"גאָר אמת"_qs,
                         .nikud = u"גָאר אֱמֶת"_qs,
                         .gloss = loc(u"ביטוי"_qs, u"phrase"_qs),
                         .yiddish = true,
                         .kind = GlossKind::phrase,
                         .draft = true,
                         .positions = std::vector{at(3), at(5)}};
    // גייט has pointing from the dictionary but תורה has none, so the phrase gets no pointing at
    // all rather than a half-pointed text.
    const Gloss earlier{.word = u"גייט תורה"_qs,
                        .gloss = loc(std::nullopt, u"goes Torah"_qs),
                        .yiddish = false,  // a dictionary word and a Loshn-Koydesh word
                        .kind = GlossKind::phrase,
                        .positions = std::vector{at(1), at(2)}};
    // Word 1 is already covered by the earlier phrase, which has no pointing, yet the pointing
    // here includes גײט. The parts of a phrase come from the single words' own glosses, not from a
    // phrase applied before.
    const Gloss later{.word = u"הויז גייט"_qs,
                      .nikud = u"הױז גײט"_qs,
                      .gloss = loc(std::nullopt, u"house goes"_qs),
                      .yiddish = true,
                      .kind = GlossKind::phrase,
                      .positions = std::vector{at(0), at(1)}};
    // Positions 4 and 6 are missing because no valid phrase covers them; they are checked further
    // down. The phrase [0, -1] stands after [0, 1] in the bundle and would win word 0 if its
    // negative index did not rule it out.
    const std::vector<std::pair<int, const Gloss*>> expected = {
        {0, &later}, {1, &later}, {2, &earlier}, {3, &skipping}, {5, &skipping}};
    for (const auto& [i, gloss] : expected) {
        ASSERT_NE(built.glossAt(at(i)), nullptr) << "word " << i;
        EXPECT_EQ(*built.glossAt(at(i)), *gloss) << "word " << i;
    }
    // Word 4 lies between the words of a phrase and keeps its own gloss; word 6
    // is in a phrase that reaches past the last word, which is ignored.
    EXPECT_EQ(built.glossAt(at(4))->kind, GlossKind::yiddish);
    // The marks that choose yi_zayn_his belong to places in s1:1 and s1:2, so the same spelling
    // here takes the first candidate.
    EXPECT_EQ(built.glossAt(at(4))->lexemeId, u"yi_zayn"_qs);
    // The paragraph has words 0 to 6, so index 7 voids the whole phrase [6, 7], its valid half
    // included, and the word shows its draft meaning.
    EXPECT_EQ(built.glossAt(at(6))->gloss, loc(std::nullopt, u"leaf"_qs));
    EXPECT_EQ(built.glossAt(at(6))->kind, GlossKind::yiddish);

    // No lemma is set, so the key starts with the joined words.
    EXPECT_EQ(skipping.key(), u"גאָר אמת|ביטוי"_qs);
}

// The phrase in s2:2 covers אומבאַקאַנט, which no source knows, and תורה, which is Loshn-Koydesh
// and not Yiddish. The flag can therefore come only from the word without a gloss.
TEST_F(PassageViewTest, APhraseIsYiddishWhenOneOfItsWordsHasNoGloss) {
    const PassageView built = view("a/01");
    const Gloss* gloss = built.glossAt({1, u"s2:2"_qs});
    ASSERT_NE(gloss, nullptr);
    EXPECT_EQ(gloss->kind, GlossKind::phrase);
    EXPECT_TRUE(gloss->yiddish);
    // Neither word has pointing, so the field stays unset instead of holding a blank string.
    EXPECT_EQ(gloss->nikud, std::nullopt);
    // Word 0 has no gloss by itself; the phrase supplies one, equal in content to that of word 1.
    ASSERT_NE(built.glossAt({0, u"s2:2"_qs}), nullptr);
    EXPECT_EQ(*built.glossAt({0, u"s2:2"_qs}), *gloss);
}

// Passage a/01 runs from s1:1 to s2:2 and so takes in both sections whole, in text order.
TEST_F(PassageViewTest, ListsParagraphsAndWordsAcrossSections) {
    const PassageView built = view("a/01");
    QStringList keys;
    QStringList labels;
    for (const Paragraph& paragraph : built.paragraphs()) {
        keys.append(paragraph.key);
        labels.append(paragraph.label);
    }
    // Paragraph numbers start again at 1 in each section, so the section id is what tells s1:1
    // from s2:1.
    EXPECT_EQ(keys, (QStringList{u"s1:1"_qs, u"s1:2"_qs, u"s2:1"_qs, u"s2:2"_qs}));
    EXPECT_EQ(labels, (QStringList{u"Opening"_qs, u"Opening"_qs, u"Second"_qs, u"Second"_qs}));
    // The list marker "(א)" is a chunk but not a word.
    EXPECT_EQ(built.paragraphs()[2].chunks.size(), 8u);
    // Eight pieces separated by spaces give seven words. As the marker is not counted, word 0 of
    // s2:1 is הויז, and the phrases of this paragraph use that numbering.
    EXPECT_EQ(built.paragraphs()[2].words.size(), 7);

    const std::vector<PassageWord> all = built.allWords();
    // The terms are the word counts of the four paragraphs in order. A wrong size ends the test
    // here because all[18] below needs the element to exist.
    ASSERT_EQ(all.size(), 18u + 4u + 7u + 2u);
    EXPECT_EQ(built.wordCount(), static_cast<int>(all.size()));
    // Entry 18 follows the 18 words of s1:1, and its position starts again at 0 because word
    // indices belong to a paragraph, not to the passage.
    EXPECT_EQ(all[18].position, (WordPosition{0, u"s1:2"_qs}));
    EXPECT_EQ(all[18].word, u"אומבאַקאַנט"_qs);
    EXPECT_EQ(all.back().position, (WordPosition{1, u"s2:2"_qs}));
    EXPECT_EQ(all.back().word, u"תורה"_qs);

    // Marks, overrides and phrases at places that do not exist change nothing:
    // only real words have glosses.
    for (const WordPosition& position : built.glosses().keys()) {
        // The bundle holds a mark at s1:1:99, an override at s1:2:40 and a phrase at s9:1; an
        // entry left behind by one of them would find no match here.
        const auto found = std::find_if(all.begin(), all.end(), [&](const PassageWord& word) {
            return word.position == position;
        });
        EXPECT_NE(found, all.end()) << position.key().toStdString();
    }
}

// a/02 names two existing paragraphs in the wrong order; a/03 starts in a section that does not
// exist but has a valid end. Building must neither throw nor fall back to part of the range.
TEST_F(PassageViewTest, APassageWithUnknownOrReversedKeysIsEmpty) {
    for (const char* id : {"a/02", "a/03"}) {
        const PassageView built = view(id);
        EXPECT_TRUE(built.paragraphs().empty()) << id;
        EXPECT_TRUE(built.glosses().isEmpty()) << id;
        EXPECT_EQ(built.wordCount(), 0) << id;
    }
}

// Questions are tied to a passage by its id. The list begins with one for a/02, so taking the
// first entry regardless would give "other passage"; of the two for a/01 the earlier one counts.
TEST_F(PassageViewTest, QuestionIsTheFirstAboutThisPassage) {
    // The view is a temporary that is gone after this statement, so the pointer has to lead to
    // data that outlives the view.
    const ComprehensionQuestion* question = view("a/01").question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question, loc(std::nullopt, u"first"_qs));
    EXPECT_EQ(view("a/03").question(), nullptr);
}

// The key is the lemma, or the word if there is no lemma, then a bar and one meaning. Presence
// decides, not content: a Hebrew meaning that is set but empty is used as it is, and the English
// "house" is not tried. Without a meaning the key ends at the bar.
TEST(GlossKey, UsesTheLemmaAndTheHebrewMeaningFirst) {
    struct Case {
        Gloss gloss;
        QString key;
    };
    const std::vector<Case> cases = {
        {{.word = u"גייט"_qs, .lemma = u"גיין"_qs, .gloss = loc(u"ללכת"_qs, u"go"_qs)},
         u"גיין|ללכת"_qs},
        {{.word = u"הויז"_qs, .gloss = loc(std::nullopt, u"house"_qs)}, u"הויז|house"_qs},
        {{.word = u"הויז"_qs, .gloss = loc(u""_qs, u"house"_qs)}, u"הויז|"_qs},
        {{.word = u"הויז"_qs}, u"הויז|"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.gloss.key(), c.key);
    }
}

}  // namespace
}  // namespace tirvanel
