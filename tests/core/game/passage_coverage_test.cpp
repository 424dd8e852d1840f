/*
 * These tests follow the sets of asked and missed keys from single answers, through the map that
 * holds them by passage, to the stored JSON and back. Answers yield new values instead of changing
 * the old ones, so each test chains the results. The JSON tests cover both directions: writing
 * must not depend on the order of the answers, and reading either yields a whole record or rejects
 * it.
 */
#include "core/game/passage_coverage.h"

#include "game_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace tirvanel {
namespace {

using Keys = std::set<QString>;

TEST(PassageCoverage, AWrongThenRightAnswerStaysAskedAndLeavesMissed) {
    const PassageCoverage empty;
    // A wrong answer puts the key in both sets; the right answer that follows takes it out of the
    // missed set only.
    const PassageCoverage wrong = empty.answered(u"K|k"_qs, false);
    EXPECT_EQ(wrong, (PassageCoverage{Keys{u"K|k"_qs}, Keys{u"K|k"_qs}}));
    const PassageCoverage right = wrong.answered(u"K|k"_qs, true);
    EXPECT_EQ(right, (PassageCoverage{Keys{u"K|k"_qs}, Keys{}}));
    // A right answer on a key never missed only adds it to the asked keys.
    EXPECT_EQ(right.answered(u"L|l"_qs, true),
              (PassageCoverage{Keys{u"K|k"_qs, u"L|l"_qs}, Keys{}}));
    // The value it was made from is unchanged.
    EXPECT_EQ(wrong.missed, Keys{u"K|k"_qs});
}

TEST(PassageCoverage, AnswersChangeOnlyTheirPassageAndKeepTheOrder) {
    // Passage b/01 is answered first and again last. It keeps its first place ahead of a/01, and
    // its missed set still holds x|1, because the right answer there was for another key, z|3.
    CoverageMap map = withAnswer(CoverageMap{}, u"b/01"_qs, u"x|1"_qs, false);
    map = withAnswer(map, u"a/01"_qs, u"y|2"_qs, true);
    map = withAnswer(map, u"b/01"_qs, u"z|3"_qs, true);
    EXPECT_EQ(entriesOf(map), (std::vector<std::pair<QString, PassageCoverage>>{
                                  {u"b/01"_qs, {Keys{u"x|1"_qs, u"z|3"_qs}, Keys{u"x|1"_qs}}},
                                  {u"a/01"_qs, {Keys{u"y|2"_qs}, Keys{}}}}));
    // A passage without a record reads as empty coverage, so callers need no separate check for a
    // missing one.
    EXPECT_EQ(coverageOf(map, u"c/01"_qs), PassageCoverage{});
}

TEST(PassageCoverage, WritesSortedArraysWhateverTheAnswerOrder) {
    // Code-unit order: ASCII before Hebrew, and a letter beyond the BMP
    // (a surrogate pair, D8xx) before U+FB2A.
    const QString hebrew = u"שׁ|a"_qs;
    const QString presentation = QString(QChar(0xFB2A)) + u"|b"_qs;
    // U+1F600 is larger than U+FB2A as a code point, but its first UTF-16 unit is D83D, which is
    // smaller. The expected order therefore shows that the sorting goes by code unit.
    const QString astral = QString::fromUcs4(U"\U0001F600|c");
    PassageCoverage first;
    for (const QString& key : {presentation, hebrew, astral, u"b|x"_qs, u"a|x"_qs}) {
        // The answer is right for each key but the Hebrew one, so exactly one key is left in the
        // missed array.
        first = first.answered(key, key != hebrew);
    }
    PassageCoverage second;
    for (const QString& key : {u"a|x"_qs, astral, u"b|x"_qs, hebrew, presentation}) {
        second = second.answered(key, key != hebrew);
    }
    const CoverageMap one = withRecord(CoverageMap{}, u"p/01"_qs, first);
    const CoverageMap two = withRecord(CoverageMap{}, u"p/01"_qs, second);
    // Both coverages hold the same keys, added in different orders, so the written text has to be
    // identical.
    EXPECT_EQ(writeCoverageMap(one), writeCoverageMap(two));

    boost::json::object expected;
    expected["p/01"] = {
        {"asked",
         {"a|x", "b|x", hebrew.toStdString(), astral.toStdString(), presentation.toStdString()}},
        {"missed", {hebrew.toStdString()}}};
    // JSON arrays compare element by element, so this fails if the keys are written in another
    // order.
    EXPECT_EQ(jsonOf(writeCoverageMap(one)), boost::json::value(expected));
}

struct CoverageJsonCase {
    std::string name;
    std::string json;
    // Empty when the document must be rejected as a whole, as opposed to a PassageCoverage with
    // two empty sets, which is a valid result.
    std::optional<PassageCoverage> expected;
};

class CoverageFromJson : public ::testing::TestWithParam<CoverageJsonCase> {};

TEST_P(CoverageFromJson, ReadsOnePassage) {
    // The text is parsed here and fromJson gets a finished value, so these cases are about the
    // shape of the document and not about broken JSON syntax.
    EXPECT_EQ(PassageCoverage::fromJson(boost::json::parse(GetParam().json)), GetParam().expected);
}

// An absent array counts as empty, but one that is present must be an array of strings: a missing
// "missed" is accepted, while null is not. One bad element rejects the record, so "a|1" beside the
// number 2 is not kept.
INSTANTIATE_TEST_SUITE_P(
    Documents, CoverageFromJson,
    ::testing::Values(CoverageJsonCase{"Both", R"({"asked":["b|2","a|1"],"missed":["a|1"]})",
                                       PassageCoverage{Keys{u"a|1"_qs, u"b|2"_qs},
                                                       Keys{u"a|1"_qs}}},
                      CoverageJsonCase{"NoMissed", R"({"asked":["a|1"]})",
                                       PassageCoverage{Keys{u"a|1"_qs}, Keys{}}},
                      CoverageJsonCase{"NoArrays", R"({})", PassageCoverage{}},
                      CoverageJsonCase{"UnknownMembersIgnored", R"({"asked":[],"missed":[],"x":1})",
                                       PassageCoverage{}},
                      // A missed key counts as asked even when the document forgot it.
                      CoverageJsonCase{"MissedOnly", R"({"missed":["m|1"]})",
                                       PassageCoverage{Keys{u"m|1"_qs}, Keys{u"m|1"_qs}}},
                      CoverageJsonCase{"AskedNotAnArray", R"({"asked":"a|1"})", std::nullopt},
                      CoverageJsonCase{"MissedNull", R"({"asked":[],"missed":null})", std::nullopt},
                      CoverageJsonCase{"NumberInArray", R"({"asked":["a|1",2]})", std::nullopt},
                      CoverageJsonCase{"NotAnObject", R"(["a|1"])", std::nullopt},
                      CoverageJsonCase{"AString", R"("a|1")", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PassageCoverage, ReadsBackWhatItWrites) {
    // Passage 02 goes in before 01 so that a reader or writer that sorted the passages would be
    // noticed, and the Hebrew-script key checks that text beyond ASCII survives.
    CoverageMap map = withAnswer(CoverageMap{}, u"bereishis-5752/02"_qs, u"װאָרט|word"_qs, false);
    map = withAnswer(map, u"bereishis-5752/01"_qs, u"a|1"_qs, true);
    const LoadedByPassage<PassageCoverage> loaded = readCoverageMap(writeCoverageMap(map));
    EXPECT_TRUE(loaded.intact);
    // Both ids already have the new form, so nothing is renamed on reading.
    EXPECT_FALSE(loaded.renamed);
    EXPECT_EQ(entriesOf(loaded.value), entriesOf(map));
}

}  // namespace
}  // namespace tirvanel
