// The sample bundle that ships with the app reads, and holds together.

#include "content_test_support.h"

#include "core/content/text_listing.h"

#include <QSet>

namespace tirvanel::test {
namespace {

// GoogleTest calls SetUpTestSuite once before the first test of the suite and TearDownTestSuite
// after the last, so the file is read one time for all of them. The tests reach the bundle through
// a const reference, so they cannot easily disturb each other and may run in any order.
class SampleBundle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bundle_ = new ContentBundle(
            readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json")));
    }
    static void TearDownTestSuite() {
        delete bundle_;
        // Cleared after the delete so that no pointer to the freed bundle stays behind in the
        // static member.
        bundle_ = nullptr;
    }
    static const ContentBundle& bundle() { return *bundle_; }

private:
    // Being static, it outlives the single fixture objects, of which GoogleTest makes a new one
    // for each test. It is null outside the span between set-up and tear-down, so bundle() may be
    // called only from within a test.
    static inline ContentBundle* bundle_ = nullptr;
};

// The vectors are compared whole, which pins the number of listed texts and their order as well as
// the ids. A change to either in the content has to be made here too.
TEST_F(SampleBundle, ListsThePinnedTexts) {
    EXPECT_EQ(bundle().version, u"sample-1"_qs);
    std::vector<QString> ids;
    for (const TextDoc* text : listedTexts(bundle())) {
        ids.push_back(text->id);
    }
    EXPECT_EQ(ids, (std::vector<QString>{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs,
                                         u"tx_vayeira_5751"_qs}));
    EXPECT_FALSE(bundle().lexemes.empty());
    EXPECT_FALSE(bundle().dictionary.lemmas.empty());
    EXPECT_FALSE(bundle().dictionary.forms.empty());
    EXPECT_FALSE(bundle().drafts.empty());
    EXPECT_FALSE(bundle().reading.vowels.empty());
    EXPECT_FALSE(bundle().reading.words.empty());
}

TEST_F(SampleBundle, PassagesFollowTheIdentifierForms) {
    for (const TextDoc& text : bundle().texts) {
        // Adds the text's id to each failure reported in this round of the loop, since most checks
        // below do not name it themselves.
        SCOPED_TRACE(text.id.toStdString());
        EXPECT_TRUE(text.id.startsWith(u"tx_"_qs));
        EXPECT_EQ(text.kind, u"sicha"_qs);
        EXPECT_FALSE(text.work.isEmpty());
        // Without passages the loop over them would pass without checking a thing, so the test
        // ends here instead.
        ASSERT_FALSE(text.passages.empty());
        QSet<QString> paragraphKeys;
        for (const TextSection& section : text.sections) {
            // The colon separates section and paragraph in the keys built below, so a section id
            // that held one would make them ambiguous.
            EXPECT_FALSE(section.id.contains(u':'));
            for (std::size_t n = 0; n < section.paragraphs.size(); ++n) {
                EXPECT_FALSE(section.paragraph(n).isEmpty());  // every paragraph is a string
                // Paragraphs are counted from one in the keys: the first paragraph of section "a"
                // is "a:1", although its index is 0.
                paragraphKeys.insert(section.id + u':' + QString::number(n + 1));
            }
        }
        for (std::size_t i = 0; i < text.passages.size(); ++i) {
            const Passage& passage = text.passages[i];
            // The number is padded with zeros to two digits. The first passage of
            // tx_bereishis_5752 must therefore be "bereishis-5752/01", and the passages must stand
            // in the order of their numbers with no gaps.
            EXPECT_EQ(passage.id, u"%1/%2"_qs.arg(text.slug()).arg(i + 1, 2, 10, QChar(u'0')));
            EXPECT_EQ(passage.number(), static_cast<int>(i + 1));
            EXPECT_TRUE(paragraphKeys.contains(passage.from)) << passage.from.toStdString();
            EXPECT_TRUE(paragraphKeys.contains(passage.to)) << passage.to.toStdString();
            // textOfPassage gives the first match, so this also fails when an earlier text already
            // uses the same passage id.
            EXPECT_EQ(bundle().textOfPassage(passage.id), &text);
            int questions = 0;
            for (const ComprehensionQuestion& question : text.questions) {
                if (question.passage == passage.id) {
                    ++questions;
                    EXPECT_GE(question.answerIndex, 0);
                    EXPECT_LT(question.answerIndex, static_cast<int>(question.options.size()));
                }
            }
            // Exactly one: a passage without a question fails here just as one with two does.
            EXPECT_EQ(questions, 1) << passage.id.toStdString();
        }
        for (const Phrase& phrase : text.phrases) {
            EXPECT_TRUE(paragraphKeys.contains(phrase.at));
            // The words are checked only at use, so the read alone would let a faulty index
            // through. Asking for the first error checks the whole list.
            EXPECT_EQ(phrase.words.firstError(), nullptr);
        }
        for (const Sentence& sentence : text.sentences) {
            EXPECT_TRUE(paragraphKeys.contains(sentence.at));
            EXPECT_LE(sentence.from, sentence.to);
            EXPECT_TRUE(sentence.gloss.he && sentence.gloss.en);
        }
    }
}

// Ids are gathered into sets first and then looked up, since records refer to each other by plain
// strings that the types do not tie together. The text ids have to be complete before the drafts
// and the word sources are compared with them.
TEST_F(SampleBundle, ReferencesResolve) {
    QSet<QString> lexemeIds;
    for (const Lexeme& lexeme : bundle().lexemes) {
        lexemeIds.insert(lexeme.id);
    }
    QSet<QString> textIds;
    for (const TextDoc& text : bundle().texts) {
        textIds.insert(text.id);
        for (const SenseMark& mark : text.senses) {
            EXPECT_TRUE(lexemeIds.contains(mark.lexeme)) << mark.lexeme.toStdString();
        }
    }
    for (const auto& [textId, drafts] : bundle().drafts) {
        EXPECT_TRUE(textIds.contains(textId)) << textId.toStdString();
    }
    for (const auto& [form, entry] : bundle().dictionary.forms) {
        // Every inflected entry in forms leads to a lemma by its key, and the failure message
        // names the form whose lemma is absent.
        EXPECT_NE(bundle().dictionary.lemmas.find(entry.lemma), nullptr) << form.toStdString();
    }
    for (const DecodeWord& word : bundle().reading.words) {
        for (const QString& vowel : word.vowels) {
            EXPECT_TRUE(bundle().reading.vowels.contains(vowel)) << vowel.toStdString();
        }
        for (const Distractor& distractor : word.distractors) {
            // A distractor's focus is a key of the same vowel map that the word's own vowels come
            // from.
            EXPECT_TRUE(bundle().reading.vowels.contains(distractor.focus));
        }
        for (const QString& source : word.sources) {
            EXPECT_TRUE(textIds.contains(source)) << source.toStdString();
        }
    }
}

}  // namespace
}  // namespace tirvanel::test
