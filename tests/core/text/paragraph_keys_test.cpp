// Naming a text's paragraphs by key: the table, a passage's keys, a section's label.

#include "text_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"
#include "core/text/paragraph_keys.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace tirvanel {
namespace {

// Two sections, one empty in between, and a third: keys run across sections.
constexpr const char* kText = R"({"texts": [{"id": "tx_test", "sections": [
    {"id": "a", "label": "א", "paragraphs": ["a one", "a two"]},
    {"id": "empty", "label": "—", "paragraphs": []},
    {"id": "b", "label": "ב", "paragraphs": ["b one", "b two", "b three"]}]}]})";

// The bundle that readBundle returns is a temporary, so the first text is returned by value. The
// JSON must hold at least one text, and the view measures it up to its terminating null.
TextDoc readText(const char* json) {
    return readBundle(QByteArrayView(json)).texts.at(0);
}

// Lists the entries in the map's own iteration order, so comparing two lists checks the order of
// the keys as well as their texts.
template <class Map>
std::vector<std::pair<QString, QString>> entries(const Map& map) {
    return {map.begin(), map.end()};
}

// The number restarts in each section and an empty section adds no key: "b two" is the fourth
// paragraph of kText, yet its key is b:2.
TEST(ParagraphsByKey, NumbersParagraphsFromOneWithinEachSection) {
    const OrderedMap<QString> byKey = paragraphsByKey(readText(kText));
    const std::vector<std::pair<QString, QString>> expected = {
        {u"a:1"_qs, u"a one"_qs}, {u"a:2"_qs, u"a two"_qs},   {u"b:1"_qs, u"b one"_qs},
        {u"b:2"_qs, u"b two"_qs}, {u"b:3"_qs, u"b three"_qs},
    };
    EXPECT_EQ(entries(byKey), expected);
    // ASSERT ends the test here on a null result, before the next line dereferences it.
    ASSERT_NE(byKey.find(u"b:2"_qs), nullptr);
    EXPECT_EQ(*byKey.find(u"b:2"_qs), u"b two"_qs);
    EXPECT_EQ(byKey.find(u"b:0"_qs), nullptr);
}

TEST(ParagraphsByKey, AParagraphThatIsNotAStringThrowsItsOwnError) {
    // The number 2 does not stop the bundle from being read; the error comes later, when that
    // paragraph is asked for as a string.
    const TextDoc text = readText(R"({"texts": [{"id": "tx_test", "sections": [
        {"id": "a", "label": "א", "paragraphs": ["one", 2, "three"]}]}]})");
    // Stays empty if paragraph(1), counted from zero, throws nothing, and the ASSERT below then
    // ends the test.
    std::string expected;
    try {
        text.sections.at(0).paragraph(1);
    } catch (const ContentError& error) {
        expected = error.what();
    }
    ASSERT_EQ(expected, "texts[0].sections[0].paragraphs[1]: expected a string");
    // EXPECT_THROW checks the type alone, so the inner catch compares the message and rethrows;
    // without the rethrow no exception would reach the macro.
    EXPECT_THROW(
        {
            try {
                paragraphsByKey(text);
            } catch (const ContentError& error) {
                EXPECT_EQ(std::string(error.what()), expected);
                throw;
            }
        },
        ContentError);
    // Keys only count paragraphs, so the passage still has its keys.
    EXPECT_EQ(paragraphKeys(text, Passage{u"x/01"_qs, u"a:1"_qs, u"a:3"_qs}),
              (QStringList{u"a:1"_qs, u"a:2"_qs, u"a:3"_qs}));
}

TEST(ParagraphKeys, RunFromThroughToAcrossSections) {
    const TextDoc text = readText(kText);
    struct Case {
        const char16_t* from;
        const char16_t* to;
        QStringList keys;
    };
    // An empty list is the expected result for a reversed range or an unknown end, not an
    // exception. The keys of kText run a:1, a:2, b:1, b:2, b:3, so a:2 to b:1 gives two neighbours
    // despite the empty section between them. A key must match exactly: a:01 does not stand for
    // a:1.
    const std::vector<Case> cases = {
        {u"a:1", u"a:1", {u"a:1"_qs}},
        {u"a:1", u"a:2", {u"a:1"_qs, u"a:2"_qs}},
        {u"a:2", u"b:1", {u"a:2"_qs, u"b:1"_qs}},  // last of one section to first of the next
        {u"a:1", u"b:3", {u"a:1"_qs, u"a:2"_qs, u"b:1"_qs, u"b:2"_qs, u"b:3"_qs}},
        {u"b:3", u"b:3", {u"b:3"_qs}},
        {u"b:1", u"a:2", {}},  // to before from
        {u"a:2", u"a:1", {}},
        {u"x:1", u"a:1", {}},  // from not a key of the text
        {u"a:1", u"b:4", {}},  // to not a key of the text
        {u"a:0", u"a:1", {}},
        {u"a:01", u"a:2", {}},
        {u"empty:1", u"b:1", {}},
        {u"", u"", {}},
    };
    for (const Case& c : cases) {
        const Passage passage{u"test/01"_qs, QString::fromUtf16(c.from), QString::fromUtf16(c.to)};
        // Names the failing row, such as "a:2..b:1", since the loop goes on after a failed EXPECT.
        SCOPED_TRACE((passage.from + u".."_qs + passage.to).toStdString());
        EXPECT_EQ(paragraphKeys(text, passage), c.keys);
    }
}

// The second "a" counts from 1 again: "4" and "5" replace the texts of a:1 and a:2 in their old
// places, while a:3 is new and lands after b:1. The range a:2 to a:3 therefore takes in b:1. The
// label comes from the first "a", even for a:3, whose text is in the second.
TEST(ParagraphKeys, ARepeatedSectionIdKeepsTheFirstPositionOfEachKey) {
    const TextDoc text = readText(R"({"texts": [{"id": "tx_test", "sections": [
        {"id": "a", "label": "first", "paragraphs": ["1", "2"]},
        {"id": "b", "label": "ב", "paragraphs": ["3"]},
        {"id": "a", "label": "second", "paragraphs": ["4", "5", "6"]}]}]})");
    const std::vector<std::pair<QString, QString>> expected = {
        {u"a:1"_qs, u"4"_qs}, {u"a:2"_qs, u"5"_qs}, {u"b:1"_qs, u"3"_qs}, {u"a:3"_qs, u"6"_qs}};
    EXPECT_EQ(entries(paragraphsByKey(text)), expected);
    EXPECT_EQ(paragraphKeys(text, Passage{u"t/01"_qs, u"a:2"_qs, u"a:3"_qs}),
              (QStringList{u"a:2"_qs, u"b:1"_qs, u"a:3"_qs}));
    EXPECT_EQ(sectionLabel(text, u"a:3"_qs), u"first"_qs);
}

TEST(SectionLabel, IsTheLabelOfTheSectionBeforeTheFirstColon) {
    const TextDoc text = readText(kText);
    EXPECT_EQ(sectionLabel(text, u"a:1"_qs), u"א"_qs);
    EXPECT_EQ(sectionLabel(text, u"b:3"_qs), u"ב"_qs);
    EXPECT_EQ(sectionLabel(text, u"b:3:7"_qs), u"ב"_qs);  // a word position key names it too
    try {
        // An unknown section throws instead of giving an empty label, and the message names both
        // the key and the text.
        sectionLabel(text, u"c:1"_qs);
        ADD_FAILURE() << "nothing thrown";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "paragraph key \"c:1\" names no section of text \"tx_test\"");
    }
    EXPECT_THROW(sectionLabel(text, u":1"_qs), ContentError);
}

TEST(ParagraphKeys, EveryPassageOfTheBundleHasItsKeysAndLabels) {
    const ContentBundle bundle =
        readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json"));
    for (const TextDoc& text : bundle.texts) {
        SCOPED_TRACE(text.id.toStdString());
        // Built once per text; a paragraph that is not a string would throw here and fail the
        // test.
        const OrderedMap<QString> byKey = paragraphsByKey(text);
        for (const Passage& passage : text.passages) {
            const QStringList keys = paragraphKeys(text, passage);
            // Must be an ASSERT, because front() and back() below need a list that is not empty.
            ASSERT_FALSE(keys.isEmpty()) << passage.id.toStdString();
            EXPECT_EQ(keys.front(), passage.from);
            EXPECT_EQ(keys.back(), passage.to);
            for (const QString& key : keys) {
                // Ties the two functions together: a key listed for a passage must also find a
                // paragraph in the table.
                EXPECT_TRUE(byKey.contains(key));
                EXPECT_FALSE(sectionLabel(text, key).isEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace tirvanel
