// The sentence context shown around asked words: its limits and ellipses.

#include "gloss_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QString>
#include <stdexcept>
#include <vector>

namespace tirvanel {
namespace {

// c:1 is one sentence of 21 words; c:2 two short sentences; c:3 a word with
// edge quotes; c:4 a sentence end exactly 8 chunks before the last word.
constexpr const char* kBundle = R"({
  "texts": [{
    "id": "tx_c",
    "sections": [{"id": "c", "label": "C", "paragraphs": [
      "a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12 a13 a14 a15 a16 a17 a18 a19 a20",
      "alpha beta. gamma delta epsilon! zeta",
      "one „two“ three — four",
      "b0. b1 b2 b3 b4 b5 b6 b7 b8"
    ]}],
    "passages": [{"id": "c/01", "from": "c:1", "to": "c:4"}]
  }]
})";

using Segments = std::vector<ContextSegment>;

ContextSegment plain(const QString& text) {
    return {text, false};
}
ContextSegment marked(const QString& text) {
    return {text, true};
}

class PassageContextTest : public ::testing::Test {
protected:
    Segments contextOf(std::vector<WordPosition> positions) const {
        // An index within the paragraph, counted from 0, and the paragraph's key make up each
        // position.
        return view_.contextOf(positions);
    }

    const ContentBundle bundle_ = readBundle(QByteArrayView(kBundle));
    // The bundle has no lexemes, so this index is empty; the context depends on the text alone.
    const Lexicon lexicon_{bundle_.lexemes};
    // Built last, from the bundle and the lexicon above, so the order of these members matters.
    // The only passage runs from c:1 to c:4 and makes all four paragraphs available.
    const PassageView view_ = PassageView::build(bundle_, bundle_.texts.front(),
                                                 bundle_.texts.front().passages.front(), lexicon_);
};

struct ContextCase {
    const char* why;
    std::vector<WordPosition> positions;
    Segments expected;
};

// Neighbouring chunks come as one segment each with their space, while an asked word is split into
// lead, core and trail. An empty lead is left out, but the trail stays even when empty. At a cut
// the last chunk loses its space, because the ellipsis brings its own: "a17" is followed by " …".
TEST_F(PassageContextTest, CutsAtSentenceEndsOrSevenChunksAway) {
    // For a10 the reach of seven gives a3 to a9 and a11 to a17, with more of the sentence on both
    // sides, hence two ellipses. For b8 it gives b1 to b7, and as "b0." closes the sentence
    // before, nothing was cut off. The positions 4 and 2 are given in reverse order to show that
    // the context still runs in text order.
    const std::vector<ContextCase> cases = {
        {"middle of a long sentence: seven chunks each side, both ellipses",
         {{10, u"c:1"_qs}},
         {plain(u"… "_qs), plain(u"a3 "_qs), plain(u"a4 "_qs), plain(u"a5 "_qs), plain(u"a6 "_qs),
          plain(u"a7 "_qs), plain(u"a8 "_qs), plain(u"a9 "_qs), marked(u"a10"_qs), plain(u" "_qs),
          plain(u"a11 "_qs), plain(u"a12 "_qs), plain(u"a13 "_qs), plain(u"a14 "_qs),
          plain(u"a15 "_qs), plain(u"a16 "_qs), plain(u"a17"_qs), plain(u" …"_qs)}},
        {"first word of a paragraph: no leading ellipsis",
         {{0, u"c:1"_qs}},
         {marked(u"a0"_qs), plain(u" "_qs), plain(u"a1 "_qs), plain(u"a2 "_qs), plain(u"a3 "_qs),
          plain(u"a4 "_qs), plain(u"a5 "_qs), plain(u"a6 "_qs), plain(u"a7"_qs), plain(u" …"_qs)}},
        {"last word of a paragraph: no trailing ellipsis, an empty trail kept",
         {{20, u"c:1"_qs}},
         {plain(u"… "_qs), plain(u"a13 "_qs), plain(u"a14 "_qs), plain(u"a15 "_qs),
          plain(u"a16 "_qs), plain(u"a17 "_qs), plain(u"a18 "_qs), plain(u"a19 "_qs),
          marked(u"a20"_qs), plain(QString())}},
        {"right after a full stop: starts at the word; ends at the next sentence end",
         {{2, u"c:2"_qs}},
         {marked(u"gamma"_qs), plain(u" "_qs), plain(u"delta "_qs), plain(u"epsilon!"_qs)}},
        {"a word whose own trail ends the sentence",
         {{1, u"c:2"_qs}},
         {plain(u"alpha "_qs), marked(u"beta"_qs), plain(u"."_qs)}},
        {"several words: from the first to the last, each highlighted",
         {{4, u"c:2"_qs}, {2, u"c:2"_qs}},
         {marked(u"gamma"_qs), plain(u" "_qs), plain(u"delta "_qs), marked(u"epsilon"_qs),
          plain(u"!"_qs)}},
        {"lead and trail shown beside the highlighted core; a dash is no sentence end",
         {{1, u"c:3"_qs}},
         {plain(u"one "_qs), plain(u"„"_qs), marked(u"two"_qs), plain(u"“ "_qs),
          plain(u"three "_qs), plain(u"— "_qs), plain(u"four"_qs)}},
        {"a sentence end just beyond the reach: no ellipsis",
         {{8, u"c:4"_qs}},
         {plain(u"b1 "_qs), plain(u"b2 "_qs), plain(u"b3 "_qs), plain(u"b4 "_qs), plain(u"b5 "_qs),
          plain(u"b6 "_qs), plain(u"b7 "_qs), marked(u"b8"_qs), plain(QString())}},
    };
    for (const ContextCase& c : cases) {
        EXPECT_EQ(contextOf(c.positions), c.expected) << c.why;
    }
}

// The bad lists are, in order, no position at all, words of two paragraphs, an index past the 21
// words of c:1, and a paragraph that does not exist.
TEST_F(PassageContextTest, RejectsPositionsThatAreNotOneParagraphsWords) {
    const std::vector<std::vector<WordPosition>> bad = {
        {},
        {{0, u"c:1"_qs}, {0, u"c:2"_qs}},
        {{99, u"c:1"_qs}},
        {{0, u"c:9"_qs}},
    };
    for (const std::vector<WordPosition>& positions : bad) {
        // Another type of exception fails the check too, so callers can rely on invalid_argument.
        EXPECT_THROW(contextOf(positions), std::invalid_argument) << positions.size();
    }
}

}  // namespace
}  // namespace tirvanel
