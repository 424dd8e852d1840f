// Runs the built tirvanel-cli and checks its contract: stdout, stderr and exit
// codes 0 (success), 2 (bad input file) and 64 (usage error).

#include "cli_run.h"
#include "content_test_support.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <string>

namespace {

// Adjacent string literals are joined at compile time, so TIRVANEL_SOURCE_DIR must itself be a
// string literal. The tests below pin this bundle's counts, ids and first listing line, so a
// change to the sample has to be carried over to them.
const QString samplePath = QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json");

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// For tests that write their own input: write() stores the given text under a name and yields the
// path to pass to the command, and dir_ is the temporary directory. GoogleTest does not let TEST
// and TEST_F share a suite name, so tests on the sample bundle use other names.
class CliFiles : public tirvanel::test::TempFilesTest {};

TEST(CliCheck, SampleBundle) {
    const CliRun run = runCli({u"check"_qs, samplePath});
    EXPECT_EQ(run.exitCode, 0);
    // Compares all of stdout, final newline included, so any extra line from a plain check fails
    // here.
    EXPECT_EQ(
        run.out.toStdString(),
        "ok: 3 texts (3 listed), 7 passages, 10 lexemes, 7 lemmas, 8 forms, 5 reading words\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// Runs the same check with the flag on either side of the path, so the position of --lint must not
// matter.
TEST(CliCheck, LintIsAcceptedBeforeOrAfterTheFile) {
    const QByteArray okLine =
        "ok: 3 texts (3 listed), 7 passages, 10 lexemes, 7 lemmas, 8 forms, 5 reading words\n";
    const CliRun after = runCli({u"check"_qs, samplePath, u"--lint"_qs});
    const CliRun before = runCli({u"check"_qs, u"--lint"_qs, samplePath});
    for (const CliRun& run : {after, before}) {
        EXPECT_EQ(run.exitCode, 0);
        // Only the end is fixed, since --lint may print lines of its own ahead of the summary; an
        // exact comparison would tie this test to the sample's lint findings.
        EXPECT_TRUE(run.out.endsWith(okLine)) << run.out.toStdString();
    }
    // Covers what the endsWith above leaves open: whatever lint prints has to be identical for
    // both argument orders.
    EXPECT_EQ(before.out, after.out);
}

// tx_b has no passages, so it counts as a text but not as a listed one, which gives "2 texts (1
// listed)". The single passage is still printed as "1 passages": the wording does not change with
// the number.
TEST_F(CliFiles, CheckCountsStayPlural) {
    const QString path = write(u"one.json"_qs, R"({"texts": [
        {"id": "tx_a", "sections": [], "passages": [{"id": "a/01", "from": "a:1", "to": "a:1"}]},
        {"id": "tx_b", "sections": []}]})");
    const CliRun run = runCli({u"check"_qs, path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(
        run.out.toStdString(),
        "ok: 2 texts (1 listed), 1 passages, 0 lexemes, 0 lemmas, 0 forms, 0 reading words\n");
}

TEST(CliTexts, SampleBundleInListingOrder) {
    const CliRun run = runCli({u"texts"_qs, samplePath});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    // Has to stop the test on a mismatch, because the lines below index up to lines[3].
    ASSERT_EQ(lines.size(), 4);  // three lines and the empty rest after the last newline
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(lines[0].toStdString(),
              R"({"id":"tx_bereishis_5752","slug":"bereishis-5752","kind":"sicha",)"
              R"("work":"ליקוטי שיחות — בראשית","passages":["bereishis-5752/01",)"
              R"("bereishis-5752/02","bereishis-5752/03"]})");
    const char* ids[] = {"tx_bereishis_5752", "tx_lech_lecha_5752", "tx_vayeira_5751"};
    for (int i = 0; i < 3; ++i) {
        const boost::json::value line = boost::json::parse(lines[i].toStdString());
        EXPECT_EQ(line.at("id"), ids[i]);
    }
}

// The file lists tx_other_text first, yet tx_vayeira_5751 is printed first, so the listing does
// not simply follow the file. tx_empty has no passages and is left out. The expected lines also
// fix the defaults, "sicha" for a missing kind and an empty string for a missing work, and the
// slug: tx_other_text loses its tx_ and turns the underscore into a hyphen, giving other-text.
TEST_F(CliFiles, TextsOrderKindAndWork) {
    const QString path = write(u"texts.json"_qs, R"({"texts": [
        {"id": "tx_other_text", "kind": "maamar", "sections": [],
         "passages": [{"id": "other-text/01", "from": "a:1", "to": "a:1"}]},
        {"id": "tx_empty", "sections": []},
        {"id": "tx_vayeira_5751", "source": {"work": "W"}, "sections": [],
         "passages": [{"id": "vayeira-5751/01", "from": "a:1", "to": "a:1"},
                      {"id": "vayeira-5751/02", "from": "a:2", "to": "a:2"}]}]})");
    const CliRun run = runCli({u"texts"_qs, path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(),
              R"({"id":"tx_vayeira_5751","slug":"vayeira-5751","kind":"sicha","work":"W",)"
              R"("passages":["vayeira-5751/01","vayeira-5751/02"]})"
              "\n"
              R"({"id":"tx_other_text","slug":"other-text","kind":"maamar","work":"",)"
              R"("passages":["other-text/01"]})"
              "\n");
}

// An object without a texts member is a valid, empty bundle: exit code 0 and no output, not even a
// newline.
TEST_F(CliFiles, TextsOfAnEmptyBundlePrintNothing) {
    const CliRun run = runCli({u"texts"_qs, write(u"e.json"_qs, "{}")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
}

// The first section's label is a proper string and the second's is the number 2, so the path must
// say sections[1], with indexes counted from zero. Both commands have to report it in the same
// words.
TEST_F(CliFiles, ContentFailureNamesTheJsonPath) {
    const QString path = write(u"bad.json"_qs, R"({"texts": [{"id": "tx_a", "sections": [
        {"id": "a", "label": "א", "paragraphs": []}, {"id": "b", "label": 2, "paragraphs": []}]}]})");
    for (const QString& command : {u"check"_qs, u"texts"_qs}) {
        const CliRun run = runCli({command, path});
        expectFailure(run, 2);
        EXPECT_EQ(run.err.toStdString(), "error: texts[0].sections[1].label: expected a string\n");
    }
}

// The fault lies in the document itself, which has no member path, so the message puts (root) in
// its place.
TEST_F(CliFiles, TopLevelNotAnObject) {
    const CliRun run = runCli({u"check"_qs, write(u"list.json"_qs, "[]")});
    expectFailure(run, 2);
    EXPECT_EQ(run.err.toStdString(), "error: (root): expected an object\n");
}

TEST_F(CliFiles, InvalidJson) {
    const CliRun run = runCli({u"check"_qs, write(u"broken.json"_qs, R"({"texts": [1, })")});
    expectFailure(run, 2);
    EXPECT_EQ(run.err.toStdString(),
              "error: invalid JSON at offset 14 (line 1, column 15): syntax error\n");
}

TEST_F(CliFiles, UnreadableFile) {
    // filePath only composes a name inside the temporary directory and creates nothing, so the
    // file is sure to be absent.
    const QString path = dir_.filePath(u"missing.json"_qs);
    for (const QString& command : {u"check"_qs, u"texts"_qs}) {
        const CliRun run = runCli({command, path});
        expectFailure(run, 2);
        // The path must appear in full, but the reason after the second colon is left open.
        // expectFailure still holds the whole message to one line.
        EXPECT_TRUE(run.err.startsWith("error: cannot read " + path.toUtf8() + ": "))
            << run.err.toStdString();
    }
}

// The id "t" is too short to have a slug. tx_a comes before it without passages and so would not
// be listed, yet the message says texts[1]: the index is the position in the file, not in the
// listing.
TEST_F(CliFiles, SlugFailureInTextsNamesTheText) {
    const QString path = write(u"short.json"_qs, R"({"texts": [{"id": "tx_a", "sections": []},
        {"id": "t", "sections": [], "passages": [{"id": "t/01", "from": "a:1", "to": "a:1"}]}]})");
    const CliRun run = runCli({u"texts"_qs, path});
    expectFailure(run, 2);
    EXPECT_EQ(run.err.toStdString(),
              "error: texts[1].id: text id \"t\" is shorter than 3 characters\n");
}

// The first entry is an empty list, the program run with no arguments at all. The others cover an
// unknown command, a missing file, an unknown option, a flag that belongs to another command, a
// surplus argument and a flag given a value.
TEST(CliUsage, ErrorsExitWith64AndOneLine) {
    const QStringList cases[] = {
        {},
        {u"frobnicate"_qs},
        {u"check"_qs},
        {u"texts"_qs},
        {u"check"_qs, samplePath, u"--verbose"_qs},
        {u"texts"_qs, samplePath, u"--lint"_qs},
        {u"check"_qs, samplePath, u"extra"_qs},
        {u"check"_qs, u"--lint=yes"_qs, samplePath},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliRun run = runCli(arguments);
        expectFailure(run, 64);
        // "error: " opens the messages for bad input files, which exit with 2. A usage error must
        // not look like one, even where a file was named.
        EXPECT_FALSE(run.err.startsWith("error: "));
    }
}

// Every option that takes one value, given twice (also with the same value,
// or once as --name=value): a usage error naming the option, not a silent
// choice of one of the two.
struct TwiceCase {
    // Becomes part of the generated test's name, so it must be unique here and free of spaces and
    // punctuation.
    const char* name;
    QStringList arguments;
    // Stops at or shortly after "(usage: ", so the usage text itself can change without touching
    // these cases.
    const char* firstLine;  // how stderr's line begins
};

class CliOptionTwice : public ::testing::TestWithParam<TwiceCase> {};

// expectFailure checks the exit code, the empty stdout and the single line on stderr; the prefix
// then checks that both the command and the repeated option are named.
TEST_P(CliOptionTwice, IsAUsageError) {
    const TwiceCase& c = GetParam();
    const CliRun run = runCli(c.arguments);
    expectFailure(run, 64);
    EXPECT_TRUE(run.err.startsWith(c.firstLine)) << run.err.toStdString();
}

const QString kPassage = u"bereishis-5752/01"_qs;
// The option and its value are kept together as one list, so adding kBrooklyn or kNoon twice to a
// command gives a complete repeated option.
const QStringList kBrooklyn = {u"--city"_qs, u"brooklyn"_qs};
const QStringList kNoon = {u"--at"_qs, u"2025-06-13T12:00:00"_qs};

// The repeats come side by side, with other options between them, with equal or different values,
// and in both spellings: --to D followed by --to=D counts as twice. In remindersDaysEmptyFirst the
// first --days= has an empty value and still counts as given, so detection cannot rest on whether
// an earlier value was empty.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliOptionTwice,
    ::testing::Values(
        TwiceCase{"lookupText",
                  {u"lookup"_qs, samplePath, u"וועלט"_qs, u"--text"_qs, u"tx_bereishis_5752"_qs,
                   u"--text"_qs, u"tx_vayeira_5751"_qs},
                  "tirvanel-cli lookup: option --text given twice (usage: tirvanel-cli lookup "},
        TwiceCase{"roundSeedSameValue",
                  {u"round"_qs, samplePath, kPassage, u"--seed"_qs, u"1"_qs, u"--seed"_qs, u"1"_qs},
                  "tirvanel-cli round: option --seed given twice (usage: "},
        TwiceCase{"calendarCity",
                  {u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--city"_qs, u"london"_qs,
                   u"--from"_qs, u"2025-06-13"_qs, u"--to"_qs, u"2025-06-13"_qs},
                  "tirvanel-cli calendar: option --city given twice (usage: "},
        TwiceCase{"calendarFrom",
                  {u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs, u"2025-06-12"_qs,
                   u"--from"_qs, u"2025-06-13"_qs, u"--to"_qs, u"2025-06-13"_qs},
                  "tirvanel-cli calendar: option --from given twice (usage: "},
        TwiceCase{"calendarTo",
                  {u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs, u"2025-06-13"_qs,
                   u"--to"_qs, u"2025-06-13"_qs, u"--to=2025-06-14"_qs},
                  "tirvanel-cli calendar: option --to given twice (usage: "},
        TwiceCase{"restCity", QStringList{u"rest"_qs} + kBrooklyn + kBrooklyn + kNoon,
                  "tirvanel-cli rest: option --city given twice (usage: "},
        TwiceCase{"restAt",
                  QStringList{u"rest"_qs} + kBrooklyn + kNoon +
                      QStringList{u"--at"_qs, u"2025-06-13T21:00:00"_qs},
                  "tirvanel-cli rest: option --at given twice (usage: "},
        TwiceCase{"streakCity",
                  QStringList{u"streak"_qs} + kBrooklyn + kNoon + QStringList{u"--city=london"_qs},
                  "tirvanel-cli streak: option --city given twice (usage: "},
        TwiceCase{"streakAt", QStringList{u"streak"_qs} + kBrooklyn + kNoon + kNoon,
                  "tirvanel-cli streak: option --at given twice (usage: "},
        TwiceCase{"streakDays",
                  QStringList{u"streak"_qs} + kBrooklyn + kNoon +
                      QStringList{u"--days"_qs, u"2025-06-11"_qs, u"--days"_qs, u"2025-06-12"_qs},
                  "tirvanel-cli streak: option --days given twice (usage: "},
        TwiceCase{"remindersCity",
                  QStringList{u"reminders"_qs} + kBrooklyn + kNoon + kBrooklyn +
                      QStringList{u"--minutes"_qs, u"1200"_qs},
                  "tirvanel-cli reminders: option --city given twice (usage: "},
        TwiceCase{"remindersAt",
                  QStringList{u"reminders"_qs} + kBrooklyn + kNoon + kNoon +
                      QStringList{u"--minutes"_qs, u"1200"_qs},
                  "tirvanel-cli reminders: option --at given twice (usage: "},
        TwiceCase{"remindersMinutes",
                  QStringList{u"reminders"_qs} + kBrooklyn + kNoon +
                      QStringList{u"--minutes"_qs, u"1200"_qs, u"--minutes"_qs, u"1260"_qs},
                  "tirvanel-cli reminders: option --minutes given twice (usage: "},
        TwiceCase{"remindersDaysEmptyFirst",
                  QStringList{u"reminders"_qs} + kBrooklyn + kNoon +
                      QStringList{u"--minutes"_qs, u"1200"_qs, u"--days="_qs, u"--days"_qs,
                                  u"2025-06-13"_qs},
                  "tirvanel-cli reminders: option --days given twice (usage: "}),
    [](const auto& info) { return std::string(info.param.name); });

// What may be given more than once still may: a flag, and the round's keys
// (every one of them kept).
TEST(CliUsage, FlagsAndRepeatingOptionsMayRepeat) {
    const CliRun lint = runCli({u"check"_qs, samplePath, u"--lint"_qs, u"--lint"_qs});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    // Giving the flag a second time must change nothing, so the output is compared with that of a
    // run with a single --lint.
    EXPECT_EQ(lint.out, runCli({u"check"_qs, samplePath, u"--lint"_qs}).out);
    // --asked comes twice with different keys, next to a --seed given once as the rule above
    // demands. The arguments reach the program as a list without a shell, so the | in a key needs
    // no quoting.
    const CliRun round =
        runCli({u"round"_qs, samplePath, kPassage, u"--seed"_qs, u"1"_qs, u"--asked"_qs, u"a|b"_qs,
                u"--asked"_qs, u"c|d"_qs, u"--missed"_qs, u"a|b"_qs});
    EXPECT_EQ(round.exitCode, 0) << round.err.toStdString();
}

// The exit code and the single line for this command are checked in ErrorsExitWith64AndOneLine;
// this adds that the message quotes the word that was typed.
TEST(CliUsage, UnknownCommandIsNamed) {
    const CliRun run = runCli({u"frobnicate"_qs});
    EXPECT_TRUE(run.err.contains("\"frobnicate\"")) << run.err.toStdString();
}

// Help that was asked for is a success and goes to stdout, unlike the usage line of an error,
// which goes to stderr with 64. Matching fragments leaves the rest of the help text free to
// change.
TEST(CliUsage, HelpListsTheCommands) {
    const CliRun run = runCli({u"--help"_qs});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("check BUNDLE [--lint]"));
    EXPECT_TRUE(run.out.contains("texts BUNDLE"));
    EXPECT_TRUE(run.out.contains("lookup BUNDLE WORD [--text TEXT_ID]"));
}

}  // namespace
