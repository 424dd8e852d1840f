/*
 * Lays out a small passage as blocks, checks the text, marks and sentence data that the models
 * expose, and then checks the wording of a gloss card. Most layout tests share one inline bundle,
 * read into a PassageView; layOutPassage() turns that into headers, runs of words and sentences,
 * and PassageLayoutModel offers the blocks as rows, with a run model for each stretch of words.
 * Marks, language and open sentences are set on that model after reset(). The card tests stand
 * apart: they pass a Gloss and a language's strings to glossCardText() and compare the finished
 * lines.
 */
#include "app/study/gloss_card_text.h"
#include "app/study/passage_layout_model.h"
#include "core/content/bundle_reader.h"
#include "core/gloss/lexicon.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel {
namespace {

// Two sections in one passage (the second paragraph shares the first's
// label); punctuation around a word; a phrase over words 3 and 5; a draft
// and a plain override; two sentences ending on word 2 (the later counts),
// one on the paragraph's last word, and one ending past its words.
constexpr const char* kBundle = R"({
  "texts": [{"id": "tx_t",
    "sections": [{"id": "s", "label": "א", "paragraphs": ["איינס „צוויי“, דריי. פיר פינף זעקס", "זיבן אכט"]},
                 {"id": "u", "label": "ב", "paragraphs": ["ניין — צען"]}],
    "passages": [{"id": "t/01", "from": "s:1", "to": "u:1"}],
    "phrases": [{"at": "s:1", "words": [3, 5], "gloss": {"he": "ביטוי"}}],
    "wordGlosses": [{"at": "s:1:0", "gloss": {"he": "אחד"}, "draft": true},
                    {"at": "s:1:1", "gloss": {"he": "שניים"}}],
    "sentences": [{"at": "s:1", "from": 0, "to": 2, "gloss": {"he": "ראשון"}},
                  {"at": "s:1", "from": 1, "to": 2, "gloss": {"he": "מאוחר"}},
                  {"at": "s:1", "from": 3, "to": 5, "gloss": {"he": "שני", "en": "second"}},
                  {"at": "s:2", "from": 0, "to": 2, "gloss": {"he": "מעבר"}}]}]
})";

class PassageLayoutTest : public ::testing::Test {
protected:
    // Order matters: the lexicon is made from the bundle's lexemes and the view from both, so they
    // must be declared, and thus initialized, in this order.
    ContentBundle bundle = readBundle(kBundle);
    Lexicon lexicon{bundle.lexemes};
    PassageView view =
        PassageView::build(bundle, bundle.texts[0], bundle.texts[0].passages[0], lexicon);
};

// Each block as one line: "header א", "run s:1 [words] end", "sentence s:1-1".
std::vector<std::string> describe(const std::vector<LaidBlock>& blocks) {
    std::vector<std::string> lines;
    for (const LaidBlock& block : blocks) {
        QString line;
        switch (block.kind) {
            case LaidBlock::Kind::header:
                line = u"header "_qs + block.label;
                break;
            case LaidBlock::Kind::sentence:
                line = u"sentence "_qs + sentenceKey(*block.sentence);
                break;
            case LaidBlock::Kind::run:
                line = u"run "_qs + block.name + u" ["_qs;
                // After a chunk, ~ stands for a draft gloss, _ for any other gloss and nothing for
                // a chunk without one. The last chunk is recognized by address, not by text, so
                // equal words are not confused; it closes the bracket.
                for (const LaidChunk& chunk : block.chunks) {
                    line += chunk.lead + chunk.core + chunk.trail;
                    line += chunk.glossed ? (chunk.draft ? u"~" : u"_") : u"";
                    line += &chunk == &block.chunks.back() ? u"]" : u" ";
                }
                line += block.paragraphEnd ? u" end"_qs : QString();
                break;
        }
        lines.push_back(line.toStdString());
    }
    return lines;
}

TEST_F(PassageLayoutTest, RunsEndWithSentencesAndHeadersFollowTheLabels) {
    // Words 0 to 2 close on the later sentence, whose key takes its first word: s:1-1. The rest of
    // the paragraph becomes a second run, named s:1#1. A run followed by its sentence has no end
    // mark, even on the paragraph's last word. In s:2 the sentence runs to word 2 but the words
    // are only 0 and 1, so no sentence block appears.
    EXPECT_EQ(describe(layOutPassage(view)), (std::vector<std::string>{
                                                 "header א",
                                                 "run s:1 [איינס~ „צוויי“,_ דריי.]",
                                                 "sentence s:1-1",
                                                 "run s:1#1 [פיר_ פינף זעקס_]",
                                                 "sentence s:1-3",
                                                 "run s:2 [זיבן אכט] end",
                                                 "header ב",
                                                 "run u:1 [ניין — צען] end",
                                             }));
}

TEST_F(PassageLayoutTest, PunctuationStaysOutsideTheWord) {
    const std::vector<LaidBlock> blocks = layOutPassage(view);
    const LaidChunk& quoted = blocks[1].chunks[1];
    EXPECT_EQ(quoted.lead, u"„");
    EXPECT_EQ(quoted.core, u"צוויי");
    EXPECT_EQ(quoted.trail, u"“,");
    EXPECT_EQ(quoted.position, (WordPosition{1, u"s:1"_qs}));
    // A dash standing alone is kept as a chunk, so the text stays complete, but it gets no
    // position because it is not a word.
    const LaidChunk& dash = blocks.back().chunks[1];
    EXPECT_EQ(dash.core, u"—");
    EXPECT_FALSE(dash.position.has_value());
}

// An open sentence shades its words and the spaces between two of them; the
// highlight marks glossed words only.
TEST_F(PassageLayoutTest, MarksOfOpenSentencesAndTheSelection) {
    PassageLayoutModel model;
    model.reset(&view);
    PassageRunModel* first = model.runAt(1);
    PassageRunModel* second = model.runAt(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QSignalSpy firstChanges(first, &QAbstractItemModel::dataChanged);
    QSignalSpy secondChanges(second, &QAbstractItemModel::dataChanged);

    PassageMarks marks;
    marks.sentenceWords = {{1, u"s:1"_qs}, {2, u"s:1"_qs}};
    marks.highlighted = {{3, u"s:1"_qs}, {5, u"s:1"_qs}};
    marks.selected = WordPosition{3, u"s:1"_qs};
    model.setMarks(marks);

    // Four flags as four characters: H highlighted, S shaded, _ space shaded, * selected, and -
    // for one that is unset.
    const auto flags = [](const PassageRunModel* run, int row) {
        const ChunkMarks& m = run->marksAt(row);
        return std::string(m.highlighted ? "H" : "-") + (m.shaded ? "S" : "-") +
               (m.spaceShaded ? "_" : "-") + (m.selected ? "*" : "-");
    };
    EXPECT_EQ(flags(first, 0), "----");
    // The shaded space is the one before a chunk: word 1 opens the sentence and has none, while
    // word 2 has a shaded word before it.
    EXPECT_EQ(flags(first, 1), "-S--");
    EXPECT_EQ(flags(first, 2), "-S_-");
    // Rows count within a run: the second run starts at word 3, so rows 0 and 2 are words 3 and 5,
    // and word 4 between them stays unmarked.
    EXPECT_EQ(flags(second, 0), "H--*");
    EXPECT_EQ(flags(second, 1), "----");
    EXPECT_EQ(flags(second, 2), "H---");
    // Only the rows that changed are announced.
    EXPECT_EQ(firstChanges.count(), 2);
    EXPECT_EQ(secondChanges.count(), 2);

    model.setMarks(marks);
    EXPECT_EQ(firstChanges.count(), 2);
}

TEST_F(PassageLayoutTest, SentenceBlocksFollowTheLanguageAndTheOpenSet) {
    PassageLayoutModel model;
    model.reset(&view);
    // Row 4 is the second sentence block and row 2 the first: header, run, sentence, run,
    // sentence.
    const QModelIndex second = model.index(4);
    EXPECT_EQ(model.data(second, PassageLayoutModel::SentenceKeyRole), u"s:1-3"_qs);
    EXPECT_EQ(model.data(second, PassageLayoutModel::TranslationRole), u"שני"_qs);
    EXPECT_FALSE(model.data(second, PassageLayoutModel::OpenRole).toBool());

    model.setLanguage(AppLang::en);
    EXPECT_EQ(model.data(second, PassageLayoutModel::TranslationRole), u"second"_qs);
    // A sentence with only a Hebrew text shows it in English too.
    EXPECT_EQ(model.data(model.index(2), PassageLayoutModel::TranslationRole), u"מאוחר"_qs);

    model.setOpenSentences({u"s:1-3"_qs});
    EXPECT_TRUE(model.data(second, PassageLayoutModel::OpenRole).toBool());
    EXPECT_FALSE(model.data(model.index(2), PassageLayoutModel::OpenRole).toBool());
}

TEST(PassageLayout, AViewWithoutParagraphsShowsNothing) {
    PassageLayoutModel model;
    model.reset(nullptr);
    EXPECT_EQ(model.count(), 0);
}

// One case of the table below. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct CardCase {
    const char* name;
    Gloss gloss;
    AppLang lang;
    QString lemmaLine;
    QString meaning;
};

class GlossCardTextTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(GlossCardTextTest, DictionaryFormLineAndMeaning) {
    const CardCase& c = GetParam();
    const GlossCardText text = glossCardText(c.gloss, S(c.lang));
    EXPECT_EQ(text.lemmaLine, c.lemmaLine);
    EXPECT_EQ(text.meaning, c.meaning);
}

// The lemma is wrapped in directional isolates (U+2068 and U+2069), so its right-to-left script
// does not reorder the label and the dash around it.
const QString kLemma = u"\u2068אנהייבן\u2069"_qs;

// The line has two optional parts: without a lemma it is empty, and the lemma's own meaning is
// left off when it is absent in the chosen language or equals the lemma. The card's main meaning
// is more lenient: with no Hebrew it shows the English, and with neither it is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlossCardTextTest,
    ::testing::Values(CardCase{"NoLemmaNoLine",
                               {.word = u"וועלט"_qs, .gloss = {u"עולם"_qs, u"world"_qs}},
                               AppLang::en,
                               u""_qs,
                               u"world"_qs},
                      CardCase{"LemmaWithItsMeaning",
                               {.word = u"הייבט"_qs,
                                .lemma = u"אנהייבן"_qs,
                                .lemmaGloss = Localized{u"להתחיל"_qs, u"to begin"_qs},
                                .gloss = {u"מתחיל"_qs, u"begins"_qs}},
                               AppLang::he,
                               u"צורת מילון: "_qs + kLemma + u" — להתחיל"_qs,
                               u"מתחיל"_qs},
                      // The lemma's meaning does not fall back to the other language.
                      CardCase{"LemmaMeaningOnlyInHebrew",
                               {.word = u"הייבט"_qs,
                                .lemma = u"אנהייבן"_qs,
                                .lemmaGloss = Localized{u"להתחיל"_qs, std::nullopt},
                                .gloss = {u"מתחיל"_qs, u"begins"_qs}},
                               AppLang::en,
                               u"dictionary form: "_qs + kLemma,
                               u"begins"_qs},
                      CardCase{"LemmaMeaningSameAsLemma",
                               {.word = u"הייבט"_qs,
                                .lemma = u"אנהייבן"_qs,
                                .lemmaGloss = Localized{u"אנהייבן"_qs, std::nullopt},
                                .gloss = {std::nullopt, u"begins"_qs}},
                               AppLang::he,
                               u"צורת מילון: "_qs + kLemma,
                               u"begins"_qs},
                      CardCase{"EmptyMeaning", {.word = u"וואס"_qs}, AppLang::he, u""_qs, u""_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlossCardText, HintTagsAndKey) {
    const Gloss gloss{.word = u"כח"_qs,
                      .nikud = u"כֹּחַ"_qs,
                      .gloss = {u"כוח"_qs, u"power"_qs},
                      .kind = GlossKind::loshnKoydesh,
                      .pronHint = u"KOY-ekh"_qs,
                      .draft = true,
                      .fromDictionary = true};
    const GlossCardText text = glossCardText(gloss, S(AppLang::en));
    // The key joins the word without nikud to its Hebrew meaning even though this card is in
    // English, so a change of language does not change the key.
    EXPECT_EQ(text.key, u"כח|כוח");
    EXPECT_EQ(text.nikud, u"כֹּחַ");
    EXPECT_EQ(text.pronunciation, u"pronounced: KOY-ekh");
    EXPECT_EQ(text.kindLabel, u"Lashon Hakodesh");
    EXPECT_TRUE(text.draft);
    EXPECT_TRUE(text.fromDictionary);
    EXPECT_EQ(glossCardText({.word = u"א ב"_qs, .kind = GlossKind::phrase}, S()).kindLabel,
              u"ביטוי");
}

}  // namespace
}  // namespace tirvanel
