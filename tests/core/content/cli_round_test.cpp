// `tirvanel-cli round`: the printed document, its agreement with the core's
// round for the same seed and coverage, and its command-line errors.

#include "cli_run.h"
#include "content_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/game/comprehension_options.h"
#include "core/game/question_builder.h"
#include "core/gloss/gloss_pool.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"
#include "core/random.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <string>
#include <vector>

namespace {

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// a/01: three askable meanings that all share the Hebrew first word "א", so
// none can be another's wrong choice and the round has nothing to draw; a
// loshn-koydesh word is not asked; one comprehension option.
constexpr char fixedBundle[] = R"({
  "lexicon": [{"lexemes": [
    {"id": "lk_t", "hasidic": "תורה", "loshnKoydesh": true, "gloss": {"he": "תורה"}}]}],
  "texts": [{"id": "tx_a",
    "sections": [{"id": "s", "label": "L", "paragraphs": ["איינס תורה צוויי דריי.", "פיר"]}],
    "passages": [{"id": "a/01", "from": "s:1", "to": "s:2"}],
    "phrases": [{"at": "s:1", "words": [2, 3], "gloss": {"he": "א ג", "en": "c"}}],
    "wordGlosses": [{"at": "s:1:0", "gloss": {"he": "א", "en": "a"}},
                    {"at": "s:2:0", "gloss": {"he": "א ב"}}],
    "questions": [{"passage": "a/01", "question": {"he": "?"}, "options": [{"he": "כן"}],
                   "answerIndex": 0}]}]
})";

// Supplies write(), which stores a bundle in a temporary file and returns the path to hand to the
// command.
class CliRound : public tirvanel::test::TempFilesTest {};

// No --seed is given, so the output can be compared as exact text only because this bundle leaves
// a single possible round. This is also the test that pins the order of the JSON members and the
// final newline.
TEST_F(CliRound, WholeDocumentWhenNothingIsLeftToChance) {
    const QString path = write(u"fixed.json"_qs, fixedBundle);
    const CliRun run = runCli({u"round"_qs, path, u"a/01"_qs});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              R"({"questions":[)"
              R"({"positions":["s:1:0"],"word":"איינס","key":"איינס|א",)"
              R"("options":[{"he":"א","en":"a"}],"answerIndex":0},)"
              R"({"positions":["s:1:2","s:1:3"],"word":"צוויי דריי","key":"צוויי דריי|א ג",)"
              R"("options":[{"he":"א ג","en":"c"}],"answerIndex":0},)"
              R"({"positions":["s:2:0"],"word":"פיר","key":"פיר|א ב",)"
              R"("options":[{"he":"א ב","en":null}],"answerIndex":0}],)"
              R"("comprehension":[{"he":"כן","en":null}]})"
              "\n");
}

// a/01: 14 words "w<i>" meaning "ה<i>" / "e<i>", a pool of ten lexemes, and a
// comprehension question with four options.
std::string drawnBundle() {
    std::string paragraph;
    std::string overrides;
    std::string lexemes;
    for (int i = 0; i < 14; ++i) {
        const std::string n = std::to_string(i);
        paragraph += (i == 0 ? "w" : " w") + n;
        // For i = 3 this appends ,{"at": "s:1:3", "gloss": {"he": "ה3", "en": "e3"}}. The comma
        // goes before the entry, except for the first, because JSON allows none after the last.
        // The std::string wrapper is needed because two plain literals cannot be added.
        overrides += std::string(i == 0 ? "" : ",") + R"({"at": "s:1:)" + n +
                     R"(", "gloss": {"he": "ה)" + n + R"(", "en": "e)" + n + R"("}})";
    }
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        lexemes += std::string(i == 0 ? "" : ",") + R"({"id": "yi_)" + n + R"(", "hasidic": "ל)" +
                   n + R"(", "gloss": {"he": "פ)" + n + R"(", "en": "p)" + n + R"("}})";
    }
    // The last comprehension option has only English, so its Hebrew must come out as null.
    // coreRound relies on there being exactly one text with one passage here.
    return R"({"lexicon": [{"lexemes": [)" + lexemes + R"(]}],
      "texts": [{"id": "tx_a", "sections": [{"id": "s", "label": "L", "paragraphs": [")" +
           paragraph + R"("]}],
        "passages": [{"id": "a/01", "from": "s:1", "to": "s:1"}],
        "wordGlosses": [)" +
           overrides + R"(],
        "questions": [{"passage": "a/01", "question": {"he": "?"}, "answerIndex": 0,
          "options": [{"he": "א"}, {"he": "ב"}, {"he": "ג"}, {"en": "d"}]}]}]})";
}

// arg replaces both %1 markers with the same number: key(3) is "w3|ה3", the word and Hebrew
// meaning that drawnBundle gives to word 3.
QString key(int i) {
    return u"w%1|ה%1"_qs.arg(i);
}

boost::json::value localizedJson(const tirvanel::Localized& text) {
    const auto part = [](const std::optional<QString>& value) {
        // Both branches are wrapped in a JSON value so that the conditional has one type; a
        // missing language becomes an explicit null, as the command prints it.
        return value ? boost::json::value(value->toStdString()) : boost::json::value(nullptr);
    };
    return boost::json::object{{"he", part(text.he)}, {"en", part(text.en)}};
}

// The document the core's own round gives for this seed and coverage.
boost::json::value coreRound(const std::string& json, std::uint64_t seed,
                             const QSet<QString>& asked, const QSet<QString>& missed,
                             const QSet<QString>& urgent) {
    const tirvanel::ContentBundle bundle =
        tirvanel::readBundle(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
    const tirvanel::Lexicon lexicon(bundle.lexemes);
    const tirvanel::PassageView view =
        tirvanel::PassageView::build(bundle, bundle.texts[0], bundle.texts[0].passages[0], lexicon);
    // One generator serves the whole round. The questions must be built first and the
    // comprehension options drawn afterwards, because the second step continues from the state the
    // first one leaves; swapping them or seeding twice would give a different document for the
    // same seed.
    tirvanel::Random random(seed);
    boost::json::array questions;
    for (const tirvanel::ReadingQuestion& question : tirvanel::buildQuestions(
             view, asked, tirvanel::glossPool(bundle), missed, random, urgent)) {
        boost::json::array positions;
        for (const tirvanel::WordPosition& position : question.positions) {
            positions.push_back(boost::json::value(position.key().toStdString()));
        }
        boost::json::array options;
        for (const tirvanel::Localized& option : question.options) {
            options.push_back(localizedJson(option));
        }
        // The member names must match the printed document, since the two are compared as parsed
        // values.
        questions.push_back(boost::json::object{
            {"positions", std::move(positions)},
            {"word", question.word.toStdString()},
            {"key", question.gloss.key().toStdString()},
            {"options", std::move(options)},
            {"answerIndex", question.answerIndex},
        });
    }
    boost::json::array comprehension;
    for (const tirvanel::Localized& option :
         tirvanel::comprehensionOptions(view.question(), random)) {
        comprehension.push_back(localizedJson(option));
    }
    return boost::json::object{{"questions", std::move(questions)},
                               {"comprehension", std::move(comprehension)}};
}

// Holds the same round twice: options is what the command line says, and the seed and key sets are
// what that should mean to the core. Change both sides together, or the comparison fails.
struct SeededCase {
    const char* name;
    QStringList options;  // after the passage id
    std::uint64_t seed;
    QSet<QString> asked;
    QSet<QString> missed;
    QSet<QString> urgent;
};

// The temporary-file fixture already derives from the gtest base class, so only the parameter
// interface is added; TestWithParam would bring in that base a second time.
class CliRoundSeeded : public tirvanel::test::TempFilesTest,
                       public ::testing::WithParamInterface<SeededCase> {};

TEST_P(CliRoundSeeded, SameRoundAsTheCore) {
    const SeededCase& c = GetParam();
    // The command and the core read the same JSON text, one from the file and one from memory.
    const std::string json = drawnBundle();
    const QString path = write(u"drawn.json"_qs, QByteArray::fromStdString(json));
    const CliRun run = runCli(QStringList{u"round"_qs, path, u"a/01"_qs} + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const boost::json::value printed = boost::json::parse(run.out.toStdString());
    // Parsed objects compare equal whatever the order of their members, but the order of questions
    // and of options counts.
    EXPECT_EQ(printed, coreRound(json, c.seed, c.asked, c.missed, c.urgent))
        << run.out.toStdString();
    // Every key given to a repeated option counts: all urgent ones are asked.
    QSet<QString> keys;
    for (const boost::json::value& question : printed.at("questions").as_array()) {
        keys.insert(QString::fromStdString(std::string(question.at("key").as_string())));
    }
    // Containing a set means containing all its members, so cases with empty sets pass here
    // trivially. In the repeated-option case it takes all four urgent and both missed keys,
    // whatever the core's own round says.
    EXPECT_TRUE(keys.contains(c.urgent));
    EXPECT_TRUE(keys.contains(c.missed));
}

// The cases mix the two spellings, "--seed 1" and "--seed=2026", and put --seed before, between
// and after other options. The largest seed is 2^64 - 1 and needs the u suffix, as it does not fit
// a signed 64-bit literal.
const SeededCase seededCases[] = {
    {"SeedOnly", {u"--seed"_qs, u"1"_qs}, 1, {}, {}, {}},
    {"OtherSeed", {u"--seed=2026"_qs}, 2026, {}, {}, {}},
    {"LargestSeed", {u"--seed"_qs, u"18446744073709551615"_qs}, 18446744073709551615u, {}, {}, {}},
    {"EveryRepeatedKeyCounts",
     {u"--urgent"_qs, key(0), u"--seed"_qs, u"7"_qs, u"--urgent"_qs, key(3), u"--urgent"_qs, key(5),
      u"--missed"_qs, key(8), u"--missed=%1"_qs.arg(key(9)), u"--urgent"_qs, key(13)},
     7,
     {},
     {key(8), key(9)},
     {key(0), key(3), key(5), key(13)}},
    {"AskedKeysGoLast",
     {u"--seed"_qs, u"3"_qs, u"--asked"_qs, key(1), u"--asked"_qs, key(2), u"--asked"_qs, key(4)},
     3,
     {key(1), key(2), key(4)},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CliRoundSeeded, ::testing::ValuesIn(seededCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CliRoundErrors : public tirvanel::test::TempFilesTest {};

TEST_F(CliRoundErrors, BadCommandLinesAreUsageErrors) {
    // The bundle is a good one, so a refusal can only come from the arguments.
    const QString path = write(u"drawn.json"_qs, QByteArray::fromStdString(drawnBundle()));
    const QStringList cases[] = {
        {path},                                                 // no passage
        {path, u"a/01"_qs, u"extra"_qs},                        // one argument too many
        {path, u"a/01"_qs, u"--seed"_qs, u"x"_qs},              // not a number
        {path, u"a/01"_qs, u"--seed"_qs, u"-1"_qs},             // negative
        {path, u"a/01"_qs, u"--seed"_qs, u"+1"_qs},             // a sign
        {path, u"a/01"_qs, u"--seed=18446744073709551616"_qs},  // past 64 bits
        {path, u"a/01"_qs, u"--seed="_qs},                      // empty
        {path, u"a/01"_qs, u"--asked"_qs},                      // no value
        {path, u"a/01"_qs, u"--tapped"_qs, key(1)},             // unknown option
    };
    for (const QStringList& arguments : cases) {
        // mid(1) leaves out the temporary path, which differs between runs; for the first case the
        // trace is therefore empty.
        SCOPED_TRACE(arguments.mid(1).join(u' ').toStdString());
        const CliRun run = runCli(QStringList{u"round"_qs} + arguments);
        expectFailure(run, 64);
        // Usage errors open with the command's name, while bad input, tested below, opens with
        // "error: ".
        EXPECT_TRUE(run.err.startsWith("tirvanel-cli round: ")) << run.err.toStdString();
    }
}

// Here the command line is well formed and the fault lies in what the bundle holds, so the exit
// code is 2 and not 64.
TEST_F(CliRoundErrors, UnknownPassageOrUnreadableBundleIsABadInput) {
    const QString path = write(u"drawn.json"_qs, QByteArray::fromStdString(drawnBundle()));
    const CliRun unknown = runCli({u"round"_qs, path, u"a/09"_qs, u"--seed"_qs, u"1"_qs});
    expectFailure(unknown, 2);
    EXPECT_EQ(unknown.err.toStdString(), "error: no passage a/09\n");
    // This is valid JSON; it fails because the text id is a number.
    const QString broken = write(u"broken.json"_qs, R"({"texts": [{"id": 5}]})");
    expectFailure(runCli({u"round"_qs, broken, u"a/01"_qs}), 2);
}

}  // namespace
