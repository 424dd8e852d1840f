// The backup command of tirvanel-cli: the summary line of a good backup, and
// exit 2 with the reason for each kind of file the app would refuse.

#include "cli_run.h"

#include "core/backup/backup_file.h"
#include "core/game/passage_progress.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tirvanel;
using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// The command takes a path, so each input is written to a real file. The directory goes away with
// the fixture, and a path is good only within the test that made it.
class CliBackup : public testing::Test {
protected:
    QString file(const QByteArray& bytes) {
        const QString path = dir_.filePath(u"backup-%1.json"_qs.arg(++count_));
        QFile out(path);
        // Writing is tried only if the file opened. The QFile closes when the function returns, so
        // all bytes are on disk before the command reads them.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        return path;
    }

private:
    QTemporaryDir dir_;
    int count_ = 0;
};

TEST_F(CliBackup, PrintsTheSummaryLine) {
    ProgressMap progress = recordRound({}, u"bereishis-5752/01"_qs, 80, 2).map;
    // The new map comes back in the result, so this round must start from the first one's map. The
    // points add up to 80 + 10 = 90, and only one passage counts as finished.
    progress = recordRound(progress, u"bereishis-5752/02"_qs, 10, 0).map;
    Backup backup;
    backup.savedAt = QDateTime(QDate(2025, 6, 11), QTime(12, 0), Qt::UTC);
    backup.appVersion = u"1.4.0 (23)"_qs;
    backup.values = {
        {u"learningDays"_qs, QStringList{u"2025-06-10"_qs, u"2025-06-11"_qs}},
        {u"passageProgress"_qs, writeProgressMap(progress)},
    };
    const CliRun run = runCli({u"backup"_qs, u"check"_qs, file(writeBackup(backup))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The middle piece needs its own raw-string delimiter because the version text contains a
    // bracket followed by a quote, which would end a plain raw string. No review cards were
    // stored, hence the 0.
    const QByteArray expected =
        R"({"format":"tirvanel-backup/1","savedAt":"2025-06-11T12:00:00.000Z",)"
        R"j("appVersion":"1.4.0 (23)","learningDays":2,"passagesFinished":1,"points":90,)j"
        R"("reviewCards":0})"
        "\n";
    EXPECT_EQ(run.out, expected);
}

TEST_F(CliBackup, RefusedFilesExitTwoWithTheReason) {
    // The version 2 file has neither a date nor values, so its version must be judged before its
    // contents are. The third file is well formed, and one bad value is enough to refuse it.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"{\"format\":1,\"events\":[]}", "error: not a Tirvanel backup\n"},
        {R"({"format":"tirvanel-backup","version":2})",
         "error: made by a newer version of Tirvanel (format version 2)\n"},
        {R"({"format":"tirvanel-backup","version":1,"savedAt":"2025-06-11T12:00:00Z",)"
         R"("appVersion":"","values":[{"key":"theme","type":"string","value":"blue"}]})",
         "error: the stored value \"theme\" cannot be read\n"},
    };
    for (const auto& [bytes, message] : cases) {
        const CliRun run = runCli({u"backup"_qs, u"check"_qs, file(bytes)});
        expectFailure(run, 2);
        EXPECT_EQ(run.err, message);
    }
    const CliRun missing = runCli({u"backup"_qs, u"check"_qs, u"/nonexistent/backup.json"_qs});
    expectFailure(missing, 2);
    // Only the start of the message is fixed; the reason after the colon is left open.
    EXPECT_TRUE(missing.err.startsWith("error: cannot read the file: ")) << missing.err.data();
}

TEST_F(CliBackup, OtherActionsAndMissingFilesAreUsageErrors) {
    // The file exists here, so the unknown action alone causes the usage error.
    expectFailure(runCli({u"backup"_qs, u"restore"_qs, file("{}")}), 64);
    expectFailure(runCli({u"backup"_qs, u"check"_qs}), 64);
    expectFailure(runCli({u"backup"_qs}), 64);
}

}  // namespace
