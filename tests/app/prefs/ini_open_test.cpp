// Opening the INI store: where it fails, and that it never writes.
#include "app/prefs/ini_preference_store.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tirvanel {
namespace {

// Returns void because the ASSERT macros need it; a failed one leaves this function but does not
// stop the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so compare with non-empty bytes to prove that it
// exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so that a lock or temporary file left behind shows up
// in the comparisons.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Root reads and writes files whatever their permissions say.
bool runningAsRoot() {
    return geteuid() == 0;
}

// Sets or clears the immutable flag of a folder; false when this machine
// does not allow it.
bool setImmutable(const QString& folder, bool on) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    // The flags are read first and changed by one bit, so the folder's other flags survive:
    // 0x80000 becomes 0x80010 when switched on and 0x80000 again when switched off.
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Reading the flags can succeed where setting them is refused, so the result hangs on this
        // second call as well.
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Each test gets a fresh temporary folder, deleted with the fixture. A test that takes away write
// access to a folder must give it back before it ends, or the deletion fails.
class IniPreferenceStoreOpenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Expects open() to fail with a one-line error that names `path`.
    void expectOpenFails(const QString& path) {
        // The checks are EXPECTs, so one run reports a wrong result and a wrong message together.
        // The path is compared in absolute form, and a line break anywhere in the message fails
        // the check.
        QString error;
        EXPECT_EQ(IniPreferenceStore::open(path, &error), nullptr);
        EXPECT_TRUE(error.contains(QFileInfo(path).absoluteFilePath())) << error.toStdString();
        EXPECT_FALSE(error.contains(u'\n')) << error.toStdString();
    }

    QTemporaryDir folder_;
};

TEST_F(IniPreferenceStoreOpenTest, CreatesTheMissingFolderButNotTheFile) {
    // Three missing levels, so the store has to create the parents as well as the last folder.
    const QString profile = folder_.filePath(QStringLiteral("a/b/c"));
    const QString path = profile + QStringLiteral("/prefs.ini");
    QString error;
    auto store = IniPreferenceStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    EXPECT_EQ(store->filePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(profile).isDir());
    // The file may appear with the first write, not with the opening.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniPreferenceStoreOpenTest, FailsWhenTheFolderIsAFile) {
    const QString blocker = folder_.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "not a folder");
    // Two depths: first the parent itself is a plain file, then the parent is missing and cannot
    // be created because a plain file stands above it.
    expectOpenFails(blocker + QStringLiteral("/prefs.ini"));
    expectOpenFails(blocker + QStringLiteral("/deeper/prefs.ini"));
    // The blocking file must not be removed or replaced to make room for a folder.
    EXPECT_EQ(readFile(blocker), "not a folder");
}

TEST_F(IniPreferenceStoreOpenTest, FailsWhenThePathIsAFolder) {
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    ASSERT_TRUE(QDir().mkpath(path));
    expectOpenFails(path);
}

TEST_F(IniPreferenceStoreOpenTest, FailsWhenTheFileCannotBeRead) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "running as root: file permissions do not stop root from reading";
    }
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    writeFile(path, "[General]\nlang=he\n");
    // Write permission alone: the file exists and could be overwritten, but its values cannot be
    // loaded.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    expectOpenFails(path);
}

TEST_F(IniPreferenceStoreOpenTest, FailsWhenTheFileCannotBeWritten) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "running as root: file permissions do not stop root from writing";
    }
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    writeFile(path, "[General]\nlang=he\n");
    // The reverse case: the values could be loaded, yet opening must already fail because later
    // changes could not be saved.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    expectOpenFails(path);
}

// QSettings writes through a new file and a rename: a folder that takes no
// new file cannot be written even when the file in it can.
TEST_F(IniPreferenceStoreOpenTest, FailsWhenTheFolderTakesNoNewFile) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "running as root: folder permissions do not stop root from writing";
    }
    const QString profile = folder_.filePath(QStringLiteral("profile"));
    ASSERT_TRUE(QDir().mkpath(profile));
    const QString path = profile + QStringLiteral("/prefs.ini");
    writeFile(path, "[General]\nlang=he\n");
    // Read and execute without write: the file inside can still be found and opened, but no entry
    // can be added beside it.
    ASSERT_TRUE(QFile::setPermissions(profile, QFile::ReadOwner | QFile::ExeOwner));
    expectOpenFails(path);
    // Restored before the checks below, so that the temporary folder can be emptied even if one of
    // them fails.
    ASSERT_TRUE(
        QFile::setPermissions(profile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_EQ(readFile(path), "[General]\nlang=he\n");
    // The failed opening must not leave a trial file or a lock behind either.
    EXPECT_EQ(folderEntries(profile), QStringList{QStringLiteral("prefs.ini")});
}

// The same fault as root meets it: an immutable folder (chattr +i) takes no
// new file from anyone, while the file in it stays writable.
TEST_F(IniPreferenceStoreOpenTest, FailsWhenTheFolderIsImmutable) {
    const QString profile = folder_.filePath(QStringLiteral("profile"));
    ASSERT_TRUE(QDir().mkpath(profile));
    const QString path = profile + QStringLiteral("/prefs.ini");
    writeFile(path, "[General]\nlang=he\n");
    // Tried before anything is checked, so a machine without the privilege or the flag skips the
    // test instead of failing it.
    if (!setImmutable(profile, true)) {
        GTEST_SKIP() << "cannot make a folder immutable here (needs root and a file system "
                        "with the flag)";
    }
    {
        // Shows that the folder, not the file, is what stops the store. ExistingOnly keeps this
        // from creating a file, and the block closes it again before the store opens.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            << "the file itself should stay writable";
    }
    QString error;
    // Opened by hand rather than through expectOpenFails(), because the flag has to be cleared
    // before any check. While it is set, the temporary folder could not be deleted.
    const auto store = IniPreferenceStore::open(path, &error);
    ASSERT_TRUE(setImmutable(profile, false));
    EXPECT_EQ(store, nullptr);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    // The message has to blame the folder, since the file itself is writable.
    EXPECT_TRUE(error.contains(u"folder")) << error.toStdString();
    EXPECT_EQ(readFile(path), "[General]\nlang=he\n");
    EXPECT_EQ(folderEntries(profile), QStringList{QStringLiteral("prefs.ini")});
}

TEST_F(IniPreferenceStoreOpenTest, FailsWhenQSettingsReportsAFormatError) {
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    // The section header lacks its closing bracket, which QSettings reports as a format error. The
    // text must survive as it is, so that a damaged file is not overwritten.
    writeFile(path, "[General\nlang=he\n");
    expectOpenFails(path);
    EXPECT_EQ(readFile(path), "[General\nlang=he\n");
}

TEST_F(IniPreferenceStoreOpenTest, AnErrorPointerIsOptional) {
    const QString blocker = folder_.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "x");
    // The opening has to fail here, because a failure is when there is a message to store through
    // the null pointer.
    EXPECT_EQ(IniPreferenceStore::open(blocker + QStringLiteral("/prefs.ini"), nullptr), nullptr);
}

TEST_F(IniPreferenceStoreOpenTest, OpeningAnExistingFileWritesNothing) {
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    // Not in the form QSettings would write it back: any write would show.
    const QByteArray bytes = "; a comment\n[General]\nlang = he\nsound=true\n\n[other]\nx=1\n";
    writeFile(path, bytes);
    // Time and entries are taken before opening; the time would also reveal a rewrite with
    // identical bytes.
    const QDateTime modified = QFileInfo(path).lastModified();
    const QStringList entries = folderEntries(folder_.path());
    {
        QString error;
        const auto store = IniPreferenceStore::open(path, &error);
        ASSERT_TRUE(store) << error.toStdString();
        EXPECT_EQ(store->string(QStringLiteral("lang")), QStringLiteral("he"));
        EXPECT_EQ(store->boolean(QStringLiteral("sound")), true);
        // Gives a write that opening or reading might have queued the chance to run; flush() then
        // forces whatever is still pending.
        QCoreApplication::processEvents();
        store->flush();
    }
    // Checked after the block, so the store's destructor, which also writes pending changes, has
    // run too.
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_EQ(folderEntries(folder_.path()), entries);
}

TEST_F(IniPreferenceStoreOpenTest, OpeningAMissingFileCreatesNothing) {
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    {
        QString error;
        const auto store = IniPreferenceStore::open(path, &error);
        ASSERT_TRUE(store) << error.toStdString();
        // Asking for a missing key must not count as a change that needs writing.
        EXPECT_FALSE(store->contains(QStringLiteral("lang")));
        QCoreApplication::processEvents();
        store->flush();
    }
    // An empty listing rules out a lock file as well as prefs.ini.
    EXPECT_EQ(folderEntries(folder_.path()), QStringList());
}

}  // namespace
}  // namespace tirvanel

namespace tirvanel {
namespace {

// A writer killed while it created its lock leaves an empty lock file; the
// next run must not wait for it to grow old before every write.
TEST_F(IniPreferenceStoreOpenTest, ABrokenLockLeftByAKilledWriterDoesNotStallWrites) {
    const QString path = folder_.filePath(QStringLiteral("prefs.ini"));
    // This is the name QSettings gives its lock, and an empty one holds no process id by which the
    // owner could be found dead.
    writeFile(path + QStringLiteral(".lock"), QByteArray());
    const auto store = IniPreferenceStore::open(path, nullptr);
    ASSERT_NE(store, nullptr);
    // Started after opening, so the limit covers the change and its write alone.
    QElapsedTimer clock;
    clock.start();
    store->setString(QStringLiteral("homeText"), QStringLiteral("tx_a"));
    store->flush();
    // Five seconds leaves room for a slow machine but stays far below the 30 seconds after which
    // QLockFile by default calls a lock stale.
    EXPECT_LT(clock.elapsed(), 5000);
    // Speed alone would not do: a write that gave up at once would also be fast. The bytes are
    // read directly, past the cache QSettings keeps in this process.
    EXPECT_TRUE(readFile(path).contains("tx_a"));
}

}  // namespace
}  // namespace tirvanel
