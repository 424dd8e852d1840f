// The content that ships with the app reads, and holds together: every word
// of every passage is explained, translated and can lead to a question, and
// the reading practice has its material.

#include "content_test_support.h"

#include "core/content/text_listing.h"
#include "core/decoding/stages.h"
#include "core/game/question_builder.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <QSet>

namespace tirvanel::test {
namespace {

// The bundle is read once for the whole suite and shared by its tests. They reach it through a
// const reference, so no test can change what a later one sees.
class ShippedBundle : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test. TIRVANEL_SOURCE_DIR must expand to
    // a string literal, since it is joined to the path at compile time.
    static void SetUpTestSuite() {
        bundle_ = new ContentBundle(
            readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json")));
    }
    // The null puts the pointer back as it was before the set-up, so a repeated run of the suite
    // starts from the same state.
    static void TearDownTestSuite() {
        delete bundle_;
        bundle_ = nullptr;
    }
    // Valid only between the suite's set-up and tear-down; outside them the pointer is null.
    static const ContentBundle& bundle() { return *bundle_; }

private:
    // A pointer, so that reading waits for the suite's set-up and does not happen during static
    // initialisation.
    static inline ContentBundle* bundle_ = nullptr;
};

TEST_F(ShippedBundle, ListsThePinnedTexts) {
    EXPECT_FALSE(bundle().version.isEmpty());
    std::vector<QString> ids;
    for (const TextDoc* text : listedTexts(bundle())) {
        ids.push_back(text->id);
    }
    // The pinned three lead; the later talks follow in bundle order.
    EXPECT_EQ(ids, (std::vector<QString>{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs,
                                         u"tx_vayeira_5751"_qs, u"tx_noach_5752"_qs,
                                         u"tx_chayei_sarah_5752"_qs, u"tx_toldos_5752"_qs}));
    // The loops in the tests below pass without checking anything when their container is empty,
    // so the main parts must be shown to hold something.
    EXPECT_FALSE(bundle().lexemes.empty());
    EXPECT_FALSE(bundle().dictionary.lemmas.empty());
    EXPECT_FALSE(bundle().dictionary.forms.empty());
    EXPECT_FALSE(bundle().drafts.empty());
    EXPECT_FALSE(bundle().reading.vowels.empty());
    EXPECT_FALSE(bundle().reading.words.empty());
}

TEST_F(ShippedBundle, PassagesFollowTheIdentifierForms) {
    for (const TextDoc& text : bundle().texts) {
        SCOPED_TRACE(text.id.toStdString());
        EXPECT_TRUE(text.id.startsWith(u"tx_"_qs));
        EXPECT_EQ(text.kind, u"sicha"_qs);
        EXPECT_FALSE(text.work.isEmpty());
        EXPECT_GE(text.sections.size(), 2u);
        EXPECT_LE(text.sections.size(), 7u);
        EXPECT_GE(text.passages.size(), 6u);
        EXPECT_LE(text.passages.size(), 10u);
        // Keys have the form "section:number" with numbers from 1: the second paragraph of section
        // "s" is "s:2". Passages, phrases and sentences name their paragraphs this way.
        QSet<QString> paragraphKeys;
        for (const TextSection& section : text.sections) {
            // A colon separates the section from the number in a key, so one inside the id would
            // blur where the id ends.
            EXPECT_FALSE(section.id.contains(u':'));
            for (std::size_t n = 0; n < section.paragraphs.size(); ++n) {
                EXPECT_FALSE(section.paragraph(n).isEmpty());  // every paragraph is a string
                paragraphKeys.insert(section.id + u':' + QString::number(n + 1));
            }
        }
        for (std::size_t i = 0; i < text.passages.size(); ++i) {
            const Passage& passage = text.passages[i];
            // The number is padded to two digits: slug "a" gives "a/01" for i = 0 and "a/10" for i
            // = 9. Passages must therefore stand in number order without gaps.
            EXPECT_EQ(passage.id, u"%1/%2"_qs.arg(text.slug()).arg(i + 1, 2, 10, QChar(u'0')));
            EXPECT_EQ(passage.number(), static_cast<int>(i + 1));
            EXPECT_TRUE(paragraphKeys.contains(passage.from)) << passage.from.toStdString();
            EXPECT_TRUE(paragraphKeys.contains(passage.to)) << passage.to.toStdString();
            // Compares addresses: the lookup must lead back to this very text in the bundle, which
            // also fails if another text claims the same passage id.
            EXPECT_EQ(bundle().textOfPassage(passage.id), &text);
            int questions = 0;
            for (const ComprehensionQuestion& question : text.questions) {
                if (question.passage == passage.id) {
                    ++questions;
                    EXPECT_EQ(question.options.size(), 4u);
                    EXPECT_GE(question.answerIndex, 0);
                    EXPECT_LT(question.answerIndex, static_cast<int>(question.options.size()));
                }
            }
            EXPECT_EQ(questions, 1) << passage.id.toStdString();
        }
        for (const Phrase& phrase : text.phrases) {
            EXPECT_TRUE(paragraphKeys.contains(phrase.at));
            // A word index that is not an integer survives reading and throws only when a passage
            // view is built, so it is looked for here directly.
            EXPECT_EQ(phrase.words.firstError(), nullptr);
        }
        for (const Sentence& sentence : text.sentences) {
            EXPECT_TRUE(paragraphKeys.contains(sentence.at));
            // Both ends are inclusive, so equal values make a sentence of one word.
            EXPECT_LE(sentence.from, sentence.to);
            EXPECT_TRUE(sentence.gloss.he && sentence.gloss.en);
        }
    }
}

TEST_F(ShippedBundle, ReferencesResolve) {
    QSet<QString> lexemeIds;
    for (const Lexeme& lexeme : bundle().lexemes) {
        lexemeIds.insert(lexeme.id);
    }
    // Filled while the sense marks are checked; the drafts and word sources below need it
    // complete, so they are checked after this loop.
    QSet<QString> textIds;
    for (const TextDoc& text : bundle().texts) {
        textIds.insert(text.id);
        for (const SenseMark& mark : text.senses) {
            EXPECT_TRUE(lexemeIds.contains(mark.lexeme)) << mark.lexeme.toStdString();
            // A mark may name a lexeme alone. If it names a sense too, that sense must belong to
            // the same lexeme, not merely exist somewhere.
            if (mark.sense) {
                const auto lexeme =
                    std::find_if(bundle().lexemes.begin(), bundle().lexemes.end(),
                                 [&mark](const Lexeme& l) { return l.id == mark.lexeme; });
                // Fatal, because the iterator is dereferenced next and the check of the lexeme id
                // above reports a miss but carries on.
                ASSERT_NE(lexeme, bundle().lexemes.end());
                EXPECT_TRUE(std::any_of(lexeme->senses.begin(), lexeme->senses.end(),
                                        [&mark](const Sense& s) { return s.id == *mark.sense; }))
                    << mark.at.toStdString();
            }
        }
    }
    // The reader accepts drafts for a text that is not in the bundle, so a mistyped text id would
    // otherwise go unnoticed.
    for (const auto& [textId, drafts] : bundle().drafts) {
        EXPECT_TRUE(textIds.contains(textId)) << textId.toStdString();
    }
    for (const auto& [form, entry] : bundle().dictionary.forms) {
        EXPECT_NE(bundle().dictionary.lemmas.find(entry.lemma), nullptr) << form.toStdString();
    }
    // A vowel key that names no rule is left out of the round's results without an error, so each
    // key a word or a distractor uses is checked against the rules.
    for (const DecodeWord& word : bundle().reading.words) {
        for (const QString& vowel : word.vowels) {
            EXPECT_TRUE(bundle().reading.vowels.contains(vowel)) << vowel.toStdString();
        }
        for (const Distractor& distractor : word.distractors) {
            EXPECT_TRUE(bundle().reading.vowels.contains(distractor.focus));
        }
        for (const QString& source : word.sources) {
            EXPECT_TRUE(textIds.contains(source)) << source.toStdString();
        }
    }
}

// Every word resolves to a meaning in both languages and lies in a translated
// sentence; every passage gives the game enough words to ask.
TEST_F(ShippedBundle, EveryWordIsExplainedAndEveryPassageCanBePlayed) {
    const Lexicon lexicon(bundle().lexemes);
    for (const TextDoc& text : bundle().texts) {
        for (const Passage& passage : text.passages) {
            SCOPED_TRACE(passage.id.toStdString());
            const PassageView view = PassageView::build(bundle(), text, passage, lexicon);
            EXPECT_GE(view.wordCount(), 30);
            EXPECT_LE(view.wordCount(), 130);
            for (const PassageWord& word : view.allWords()) {
                const Gloss* gloss = view.glossAt(word.position);
                // Fatal, because the gloss is dereferenced below; the first word without one ends
                // the test for the remaining passages too.
                ASSERT_NE(gloss, nullptr) << word.position.key().toStdString();
                // Presence alone is not enough: the reader keeps a meaning given as an empty
                // string.
                EXPECT_TRUE(gloss->gloss.he && !gloss->gloss.he->isEmpty() && gloss->gloss.en &&
                            !gloss->gloss.en->isEmpty())
                    << word.position.key().toStdString();
                // A sentence covers a word of its own paragraph whose index lies within its
                // bounds: one from 3 to 7 covers words 3 and 7 but not 8.
                EXPECT_TRUE(std::any_of(text.sentences.begin(), text.sentences.end(),
                                        [&word](const Sentence& sentence) {
                                            return sentence.at == word.position.para &&
                                                   sentence.from <= word.position.index &&
                                                   word.position.index <= sentence.to;
                                        }))
                    << word.position.key().toStdString();
            }
            EXPECT_GE(askable(view).size(), 6u);
        }
    }
}

TEST_F(ShippedBundle, ReadingPracticeHasEveryRuleAndFourStages) {
    const DecodingContent& reading = bundle().reading;
    for (const char16_t* key :
         {u"אַ", u"אָ", u"ע", u"י", u"ו", u"וי", u"יי", u"א", u"וו", u"פ", u"ך", u"טש"}) {
        EXPECT_TRUE(reading.vowels.contains(QString::fromUtf16(key)))
            << QString::fromUtf16(key).toStdString();
    }
    int lkRules = 0;
    for (const auto& [key, rule] : reading.vowels) {
        lkRules += rule.lk ? 1 : 0;
    }
    EXPECT_GT(lkRules, 0);
    // The numbers must run without a gap, because nextStage only offers the number directly after
    // the current one: with stages 1, 2 and 4 nothing follows 2.
    EXPECT_EQ(stages(reading), (std::vector<int>{1, 2, 3, 4}));
    for (int stage = 1; stage <= 4; ++stage) {
        // Qualified because the loop variable hides the function of the same name.
        EXPECT_GE(tirvanel::stage(reading, stage).size(), 25u) << "stage " << stage;
    }
    for (const DecodeWord& word : reading.words) {
        SCOPED_TRACE(word.id.toStdString());
        // Only readings a learner really makes are offered, so a word may have
        // fewer than three; each must differ from the right one and the others.
        EXPECT_FALSE(word.distractors.empty());
        // Starts with the right reading, so one set catches both a distractor equal to it and two
        // equal distractors. Pointing and transliteration count as a pair: wrong readings may
        // share one half if the other differs.
        QSet<QString> readings{word.pointed + u'|' + word.translit};
        for (const Distractor& wrong : word.distractors) {
            const QString reading = wrong.pointed + u'|' + wrong.translit;
            EXPECT_FALSE(readings.contains(reading)) << wrong.translit.toStdString();
            readings.insert(reading);
        }
        EXPECT_TRUE(word.gloss.he && word.gloss.en);
        // The rule runs one way only: a word without this spelling may have the value as well.
        if (word.word.contains(u"יי"_qs)) {
            EXPECT_TRUE(word.eyAy.has_value());
        }
        // Only stage 4 is held to this; words of the earlier stages may lack a sentence and
        // sources.
        if (word.stage == 4) {
            EXPECT_TRUE(word.sentence.has_value());
            EXPECT_FALSE(word.sources.empty());
        }
    }
}

}  // namespace
}  // namespace tirvanel::test
