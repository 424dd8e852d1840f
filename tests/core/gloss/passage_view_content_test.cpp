// Content that reads but fails when used, and the shipped bundle as a whole.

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
#include <vector>

namespace tirvanel {
namespace {

// Section b holds a paragraph that is not a string, section c a phrase with a
// word index that is not an integer; section a is sound.
constexpr const char* kBundle = R"({
  "texts": [
    {"id": "tx_first", "sections": [{"id": "a", "label": "A", "paragraphs": ["x"]}]},
    {"id": "tx_faulty",
     "sections": [
       {"id": "a", "label": "A", "paragraphs": ["אַ ב"]},
       {"id": "b", "label": "B", "paragraphs": ["ג", 5]},
       {"id": "c", "label": "C", "paragraphs": ["ד ה"]}
     ],
     "passages": [
       {"id": "f/01", "from": "a:1", "to": "a:1"},
       {"id": "f/02", "from": "b:1", "to": "b:2"},
       {"id": "f/03", "from": "c:1", "to": "c:1"},
       {"id": "f/04", "from": "b:1", "to": "b:1"}
     ],
     "phrases": [
       {"at": "c:1", "words": [9, "1"], "gloss": {"en": "bad index after one out of range"}}
     ]}
  ]
})";

struct ErrorCase {
    const char* passage;
    QString path;  // empty: builds without error
};

TEST(PassageViewContent, BuildingReportsTheFaultyPlace) {
    const ContentBundle bundle = readBundle(QByteArrayView(kBundle));
    const Lexicon lexicon(bundle.lexemes);
    const TextDoc& text = bundle.texts.at(1);
    const std::vector<ErrorCase> cases = {
        {"f/01", QString()},
        {"f/02", u"texts[1].sections[1].paragraphs[1]"_qs},
        {"f/03", u"texts[1].phrases[0].words[1]"_qs},
        {"f/04", QString()},  // the faulty paragraph lies outside this passage
    };
    for (const ErrorCase& c : cases) {
        const Passage& passage = *std::find_if(
            text.passages.begin(), text.passages.end(),
            [&](const Passage& candidate) { return candidate.id == QLatin1StringView(c.passage); });
        QString path;
        try {
            PassageView::build(bundle, text, passage, lexicon);
        } catch (const ContentError& error) {
            path = error.path();
            EXPECT_FALSE(error.message().isEmpty()) << c.passage;
        }
        EXPECT_EQ(path, c.path) << c.passage;
    }
}

TEST(PassageViewContent, EveryPassageOfTheSampleBundleBuilds) {
    const ContentBundle bundle =
        readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json"));
    const Lexicon lexicon(bundle.lexemes);
    // The sample content glosses only some words of each passage (its lexicon
    // holds a few dozen spellings): glossed/all words per passage, pinned so
    // that a change in what resolves shows. The unglossed words are printed on
    // a mismatch.
    const QStringList expected = {
        u"bereishis-5752/01 8/24"_qs,  u"bereishis-5752/02 8/25"_qs,  u"bereishis-5752/03 10/24"_qs,
        u"lech-lecha-5752/01 5/19"_qs, u"lech-lecha-5752/02 6/21"_qs, u"vayeira-5751/01 5/24"_qs,
        u"vayeira-5751/02 5/23"_qs,
    };
    QStringList counts;
    QString missing;
    for (const TextDoc& text : bundle.texts) {
        for (const Passage& passage : text.passages) {
            const PassageView view = PassageView::build(bundle, text, passage, lexicon);
            QStringList unglossed;
            for (const PassageWord& word : view.allWords()) {
                if (view.glossAt(word.position) == nullptr) {
                    unglossed.append(word.word);
                }
            }
            counts.append(u"%1 %2/%3"_qs.arg(passage.id)
                              .arg(view.wordCount() - unglossed.size())
                              .arg(view.wordCount()));
            missing += u"\n  "_qs + passage.id + u": "_qs + unglossed.join(u' ');
        }
    }
    EXPECT_EQ(counts, expected) << "unglossed:" << missing.toStdString();
}

}  // namespace
}  // namespace tirvanel
