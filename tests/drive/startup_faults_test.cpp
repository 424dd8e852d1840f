// Faults of the machine met at start-up, made for real on the real binary:
// each stops the start with its message on stderr ("error: ..."), shows the
// message window and exits 1, and writes nothing to the learner's profile.
// Faults that need a private mount run in a mount namespace of their own and
// are skipped where this machine does not allow one (not root, no unshare).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tirvanel::test {
namespace {

constexpr int kStartupFailed = 1;
constexpr int kCannotMount = 77;

struct StartupFault {
    const char* name;
    bool privateMount;  // the script mounts: run it under unshare -m
    // Sets up the fault in $WORK, then runs "$START" (the app on --profile
    // "$PROFILE"), then prints what the profile holds after it.
    const char* script;
    const char* message;  // in the line on stderr after "error: "
    const char* after;    // what the script prints after the run
};

void PrintTo(const StartupFault& fault, std::ostream* out) {
    *out << fault.name;
}

struct ShellRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ShellRun runShell(const QStringList& program, const QString& script,
                  const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program.first(), program.mid(1) + QStringList{u"-c"_qs, script});
    ShellRun run;
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.err = u"did not finish: "_qs + process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class StartupFaultTest : public ::testing::TestWithParam<StartupFault> {};

TEST_P(StartupFaultTest, StopsWithItsMessageAndWritesNothing) {
    const StartupFault& fault = GetParam();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    environment.insert(u"WORK"_qs, work.path());
    environment.insert(u"APP"_qs, QStringLiteral(TIRVANEL_BINARY));
    // Outside $WORK, which a fault may mount over.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString shot = outside.filePath(u"shot.png"_qs);
    environment.insert(u"OUT"_qs, outside.path());
    // The message window is rendered to a picture and the run ends, as a
    // learner's click on its button would end it.
    environment.insert(
        u"START"_qs,
        u"\"$APP\" --profile \"$PROFILE\" --site http://127.0.0.1:9 --screenshot "_qs + shot);

    QStringList shell{u"sh"_qs};
    if (fault.privateMount) {
        if (runShell({u"unshare"_qs, u"-m"_qs, u"sh"_qs}, u"mount -t tmpfs none \"$WORK\""_qs,
                     environment)
                .exitCode != 0) {
            GTEST_SKIP() << "cannot mount privately here (needs root and unshare)";
        }
        shell = QStringList{u"unshare"_qs, u"-m"_qs, u"sh"_qs};
    }
    const QString script = QString::fromUtf8(fault.script) +
                           u"\neval \"$START\" 2>\"$OUT/err\"; rc=$?\n"
                           "cat \"$OUT/err\" >&2\nafter\nexit $rc\n"_qs;
    const ShellRun run = runShell(shell, script, environment);
    if (run.exitCode == kCannotMount) {
        GTEST_SKIP() << "cannot mount privately here: " << run.err.toStdString();
    }
    EXPECT_EQ(run.exitCode, kStartupFailed) << run.err.toStdString();
    // Qt may say something of its own first (XDG_RUNTIME_DIR and the like).
    const QStringList errors = run.err.split(u'\n').filter(QRegularExpression(u"^error: "_qs));
    ASSERT_EQ(errors.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(errors.first().contains(QString::fromUtf8(fault.message))) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8(fault.after));
    EXPECT_GT(QFileInfo(shot).size(), 0) << "no message window was shown";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartupFaultTest,
    ::testing::Values(
        StartupFault{"ProfileFolderIsARegularFile", false,
                     "PROFILE=$WORK/profile; printf 'not a folder' > \"$PROFILE\"\n"
                     "after() { cat \"$PROFILE\"; }",
                     "the preferences cannot be opened: cannot create the folder of ",
                     "not a folder"},
        // A file system with no inode left: the profile file can be written
        // in place, but no new file (QSettings' temporary file) can be made.
        StartupFault{"ProfileFolderTakesNoNewFile", true,
                     "mount -t tmpfs -o size=1m,nr_inodes=3 none \"$WORK\" || exit 77\n"
                     "PROFILE=$WORK/profile; mkdir \"$PROFILE\"\n"
                     "printf '[General]\\nlang=en\\n' > \"$PROFILE/tirvanel.ini\"\n"
                     "after() { ls -A \"$PROFILE\"; cat \"$PROFILE/tirvanel.ini\"; }",
                     "the preferences cannot be opened: cannot write in the folder of ",
                     "tirvanel.ini\n[General]\nlang=en\n"},
        // No zone data at all, as on a system without tzdata.
        StartupFault{"TimeZoneDataMissing", true,
                     "mount -t tmpfs none /usr/share/zoneinfo || exit 77\n"
                     "PROFILE=$WORK/profile\n"
                     "after() { ls -A \"$WORK\"; }",
                     "the system's time-zone data has no zone Asia/Jerusalem, America/New_York, "
                     "Europe/Paris, Europe/London, Australia/Melbourne (",
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvanel::test
