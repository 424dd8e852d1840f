/*
 * Pins down the backup format from both sides: what writeBackup() puts out, and what readBackup()
 * accepts or refuses. One full profile, built with the application's own progress and review
 * functions, serves the round-trip and summary tests. The refusal tests assemble files as text,
 * each spoilt in a chosen place, and expect a BackupError whose kind and detail tell what was
 * wrong and where. Reading is all or nothing: a bad file throws and gives back no values.
 */
#include "core/backup/backup.h"

#include "core/decoding/reading_progress.h"
#include "core/game/passage_progress.h"
#include "core/review/review_deck.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

// The 250 milliseconds are there to show that the fraction of a second survives writing and
// reading; UTC matches the Z at the end of the written time.
const QDateTime kSavedAt(QDate(2025, 6, 11), QTime(12, 0, 5, 250), Qt::UTC);

// A profile as a learner leaves it after some weeks: two finished passages
// and one tried, reading practice points, review cards, and a copy some store
// kept aside.
Backup learnersBackup() {
    // Each recordRound() returns a new map that is handed to the next call, so the three rounds
    // add up. The last one, with 0 points and 0 stars, leaves an entry for a passage tried but not
    // finished.
    ProgressMap progress = recordRound({}, u"bereishis-5752/01"_qs, 90, 3).map;
    progress = recordRound(progress, u"bereishis-5752/02"_qs, 40, 1).map;
    progress = recordRound(progress, u"bereishis-5752/03"_qs, 0, 0).map;
    ReadingProgress reading;
    reading.points = 35;
    reading.stars = {{1, 2}};
    const MetAt met{.passageId = u"bereishis-5752/01"_qs,
                    .position = {.index = 1, .para = u"intro:1"_qs}};
    // The two answers use different keys, so the deck ends with two cards, the number the summary
    // test expects.
    ReviewDeck deck =
        withAnswer({}, u"a|one"_qs, met, Grade::good, QDate(2025, 6, 9), AnswerSource::game);
    deck = withAnswer(deck, u"b|two"_qs, met, Grade::again, QDate(2025, 6, 9), AnswerSource::game);

    Backup backup;
    backup.savedAt = kSavedAt;
    backup.appVersion = u"1.4.0 (23)"_qs;
    // Keep these entries sorted by key: readBackup() returns them in that order and expectSame()
    // compares the lists position by position. Together they cover every kind the tests write:
    // boolean, text, list of texts and integer, along with quotes, a line break, a Hebrew key and
    // an empty list.
    backup.values = {
        {u"celebrations"_qs, false},
        {u"homeText"_qs, u"tx_bereishis_5752"_qs},
        {u"lang"_qs, u"en"_qs},
        {u"learningDays"_qs, QStringList{u"2025-06-09"_qs, u"2025-06-10"_qs, u"2025-06-11"_qs}},
        {u"passageProgress"_qs, writeProgressMap(progress)},
        {u"readingProgress"_qs, reading.toJson()},
        {u"reminderMinutes"_qs, qint64(1230)},
        {u"reviewCards"_qs, writeReviewDeck(deck)},
        {u"sound.unreadable"_qs, u"loud \"and\" clear\n"_qs},
        {u"tour.game"_qs, true},
        {u"פתק"_qs, QStringList{}},
    };
    return backup;
}

// Compares member by member, so a failed test names the part that differs.
void expectSame(const Backup& read, const Backup& written) {
    EXPECT_EQ(read.savedAt, written.savedAt);
    EXPECT_EQ(read.appVersion, written.appVersion);
    EXPECT_EQ(read.values, written.values);
}

TEST(Backup, ReadsBackEveryValueWithItsKind) {
    const Backup written = learnersBackup();
    const QByteArray bytes = writeBackup(written);
    expectSame(readBackup(bytes), written);
    // The kinds are written out, so a list of one text is not a text and a
    // number is not a string.
    EXPECT_TRUE(bytes.contains(R"({"key":"reminderMinutes","type":"integer","value":1230})"));
    // An empty list has no element to show its kind, so the written type is what tells it apart.
    // The Hebrew key stands as plain UTF-8, not as escapes.
    EXPECT_TRUE(bytes.contains(R"({"key":"פתק","type":"stringList","value":[]})"));
    // Fixes the order of the first members as well as their values: format, then version, then the
    // time with its milliseconds.
    EXPECT_TRUE(bytes.startsWith(R"({"format":"tirvanel-backup","version":1,)"
                                 R"("savedAt":"2025-06-11T12:00:05.250Z")"));
}

TEST(Backup, AnEmptyProfileRoundTrips) {
    Backup empty;
    empty.savedAt = kSavedAt;
    expectSame(readBackup(writeBackup(empty)), empty);
    // With no stored values at all, the summary must count zero rather than fail on missing keys.
    const BackupSummary summary = summarize(empty);
    EXPECT_EQ(summary.learningDays, 0);
    EXPECT_EQ(summary.points, 0);
}

TEST(Backup, SummarySaysWhatTheLearnerDid) {
    const BackupSummary summary = summarize(readBackup(writeBackup(learnersBackup())));
    EXPECT_EQ(summary.learningDays, 3);
    EXPECT_EQ(summary.passagesFinished, 2);  // the passage with 0 stars is not finished
    // Points come from two stores: 90 + 40 from the finished passages and 35 from reading
    // practice, 165 in all.
    EXPECT_EQ(summary.points, 90 + 40 + 35);
    EXPECT_EQ(summary.reviewCards, 2);
}

TEST(Backup, ValuesComeBackSortedByKeyWhateverTheFileOrder) {
    // Written by hand because writeBackup() is not what is tested here. It also shows that a time
    // without milliseconds and an empty appVersion are accepted.
    const QByteArray bytes = R"({"format":"tirvanel-backup","version":1,
        "savedAt":"2025-06-11T12:00:00Z","appVersion":"",
        "values":[{"key":"theme","type":"string","value":"dark"},
                  {"key":"lang","type":"string","value":"he"}]})";
    const Backup backup = readBackup(bytes);
    // ASSERT ends the test on a wrong size, so the indexing below never runs past the end.
    ASSERT_EQ(backup.values.size(), 2U);
    EXPECT_EQ(backup.values[0].key, u"lang"_qs);
    EXPECT_EQ(backup.values[1].key, u"theme"_qs);
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    BackupError::Kind kind;
    // Depends on the kind: empty for notBackup, the version found for newerFormat, the stored key
    // for badValue. For damaged it is the member or the place in the list, such as values[0].type,
    // or the entry's key when the value does not fit its type.
    QString detail;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

// Takes the entries without their surrounding brackets, separated by commas, under a head that is
// valid, so a refusal can only come from the entries.
QByteArray withValues(const char* values) {
    return QByteArray(R"({"format":"tirvanel-backup","version":1,"savedAt":"2025-06-11T12:00:00Z",)"
                      R"("appVersion":"1.0","values":[)") +
           values + "]}";
}

// Takes the leading members without the opening brace and adds an empty list of values, so a
// refusal comes from the head.
QByteArray withHead(const char* head) {
    return QByteArray("{") + head + R"(,"values":[]})";
}

using K = BackupError::Kind;

class BackupRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(BackupRefuses, TheWholeFileWithTheReason) {
    const BadFile& file = GetParam();
    try {
        // FAIL() leaves the test when nothing is thrown. An exception of another type is not
        // caught here and GoogleTest reports it as a failure.
        readBackup(file.bytes);
        FAIL() << "read a bad file";
    } catch (const BackupError& error) {
        EXPECT_EQ(error.kind(), file.kind) << error.what();
        EXPECT_EQ(error.detail(), file.detail) << error.what();
    }
}

// The cases also fix the order of the checks. In newerVersion the savedAt is "x", yet the answer
// is newerFormat, so the version is judged first. In truncated, chopped(3) takes off the last
// three closing brackets, which leaves JSON that cannot be parsed. A reminder of 1440 minutes is
// 24 x 60, one past the last minute of a day, 1439. The case name becomes part of the test's name,
// so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BackupRefuses,
    testing::Values(
        BadFile{"empty", "", K::notBackup, {}},
        BadFile{"notJson", "progress: lots", K::notBackup, {}},
        BadFile{"truncated",
                withValues(R"({"key":"lang","type":"string","value":"he"})").chopped(3),
                K::notBackup,
                {}},
        BadFile{"anArray", "[1,2]", K::notBackup, {}},
        BadFile{"testerExport", R"({"format":1,"tester":"T01","events":[]})", K::notBackup, {}},
        BadFile{"otherFormat",
                withHead(R"("format":"tirvanel-backups","version":1)"),
                K::notBackup,
                {}},
        BadFile{"newerVersion",
                withHead(R"("format":"tirvanel-backup","version":2,"savedAt":"x","appVersion":"")"),
                K::newerFormat, u"2"_qs},
        BadFile{"versionAsText", withHead(R"("format":"tirvanel-backup","version":"1")"),
                K::damaged, u"version"_qs},
        BadFile{"versionZero", withHead(R"("format":"tirvanel-backup","version":0)"), K::damaged,
                u"version"_qs},
        BadFile{"noSavedAt", withHead(R"("format":"tirvanel-backup","version":1,"appVersion":"")"),
                K::damaged, u"savedAt"_qs},
        BadFile{"savedAtNotATime",
                withHead(R"("format":"tirvanel-backup","version":1,"savedAt":"yesterday",)"
                         R"("appVersion":"")"),
                K::damaged, u"savedAt"_qs},
        BadFile{"appVersionNumber",
                withHead(R"("format":"tirvanel-backup","version":1,)"
                         R"("savedAt":"2025-06-11T12:00:00Z","appVersion":14)"),
                K::damaged, u"appVersion"_qs},
        BadFile{"valuesAnObject",
                R"({"format":"tirvanel-backup","version":1,"savedAt":"2025-06-11T12:00:00Z",)"
                R"("appVersion":"","values":{}})",
                K::damaged, u"values"_qs},
        BadFile{"entryNotObject", withValues(R"("lang")"), K::damaged, u"values[0]"_qs},
        BadFile{"entryWithoutKey", withValues(R"({"type":"string","value":"he"})"), K::damaged,
                u"values[0].key"_qs},
        BadFile{"emptyKey", withValues(R"({"key":"","type":"string","value":"he"})"), K::damaged,
                u"values[0].key"_qs},
        BadFile{"unknownType", withValues(R"({"key":"lang","type":"text","value":"he"})"),
                K::damaged, u"values[0].type"_qs},
        BadFile{"valueNotOfItsType", withValues(R"({"key":"x","type":"integer","value":1.5})"),
                K::damaged, u"x"_qs},
        BadFile{"listOfNumbers", withValues(R"({"key":"x","type":"stringList","value":[1]})"),
                K::damaged, u"x"_qs},
        BadFile{"sameKeyTwice",
                withValues(R"({"key":"lang","type":"string","value":"he"},)"
                           R"({"key":"lang","type":"string","value":"en"})"),
                K::damaged, u"values[1].key"_qs},
        // Of the right form, but no store would read them: each is refused
        // before anything else in the file counts.
        BadFile{"soundAsText", withValues(R"({"key":"sound","type":"string","value":"true"})"),
                K::badValue, u"sound"_qs},
        BadFile{"unknownLanguage", withValues(R"({"key":"lang","type":"string","value":"yi"})"),
                K::badValue, u"lang"_qs},
        BadFile{"reminderPastMidnight",
                withValues(R"({"key":"reminderMinutes","type":"integer","value":1440})"),
                K::badValue, u"reminderMinutes"_qs},
        BadFile{"progressNotJson",
                withValues(R"({"key":"lang","type":"string","value":"en"},)"
                           R"({"key":"passageProgress","type":"string","value":"{broken"})"),
                K::badValue, u"passageProgress"_qs},
        BadFile{
            "progressWithBadStars",
            withValues(R"({"key":"passageProgress","type":"string","value":)"
                       R"("{\"bereishis-5752/01\":{\"bestScore\":10,\"stars\":7,\"plays\":1}}"})"),
            K::badValue, u"passageProgress"_qs},
        BadFile{"learningDayNotADate",
                withValues(R"({"key":"learningDays","type":"stringList","value":)"
                           R"(["2025-06-10","10/06/2025"]})"),
                K::badValue, u"learningDays"_qs},
        BadFile{"reviewCardsNotAnObject",
                withValues(R"({"key":"reviewCards","type":"string","value":"[]"})"), K::badValue,
                u"reviewCards"_qs},
        BadFile{"readingProgressWrongMember",
                withValues(R"({"key":"readingProgress","type":"string","value":)"
                           R"("{\"points\":\"many\"}"})"),
                K::badValue, u"readingProgress"_qs},
        BadFile{"testerEventNotObject",
                withValues(R"({"key":"betaEvents","type":"stringList","value":["{}","7"]})"),
                K::badValue, u"betaEvents"_qs}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(Backup, ErrorsSayWhyInOneLine) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "not a Tirvanel backup"},
        {withHead(R"("format":"tirvanel-backup","version":3)"),
         "made by a newer version of Tirvanel (format version 3)"},
        {withValues(R"({"key":"lang","type":"string","value":"yi"})"),
         "the stored value \"lang\" cannot be read"},
        {withHead(R"("format":"tirvanel-backup","version":1)"),
         "damaged backup: savedAt is missing or wrong"},
    };
    // ADD_FAILURE() records the failure without leaving, so the remaining cases still run, unlike
    // FAIL() above.
    for (const auto& [bytes, message] : cases) {
        try {
            readBackup(bytes);
            ADD_FAILURE() << "read " << bytes.constData();
        } catch (const BackupError& error) {
            // what() returns a C string, so the text has to be compared with STREQ; EXPECT_EQ
            // would compare the two pointers.
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace tirvanel
