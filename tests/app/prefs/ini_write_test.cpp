// When the INI store writes: once per event-loop turn, at once on flush(),
// on destruction, and what happens when a write fails.
#include "app/prefs/ini_preference_store.h"
#include "helper_process.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace tirvanel {
namespace {

using prefs_test::rawOnDisk;

// Lets one event-loop turn pass: a zero-timer queued now runs after the
// writes the store scheduled before.
void oneTurn() {
    // The quit timer is queued before exec(), and exec() returns once it has fired, so each call
    // ends by itself.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Each test gets a store on a path whose folder open() has to create, with no file there yet and
// nothing written. Tests then compare writeCount() with what rawOnDisk() finds through a second
// process.
class IniPreferenceStoreWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("profile/prefs.ini"));
        store_ = open();
        ASSERT_TRUE(store_);
    }

    // On failure this records the error and returns null; the ASSERT in SetUp() then keeps the
    // test body from running.
    std::unique_ptr<IniPreferenceStore> open() const {
        QString error;
        auto store = IniPreferenceStore::open(path_, &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    QTemporaryDir folder_;
    QString path_;
    // Declared after folder_ and therefore destroyed before it, so the store's last flush still
    // finds its folder.
    std::unique_ptr<IniPreferenceStore> store_;
};

TEST_F(IniPreferenceStoreWriteTest, ChangesOfOneTurnMakeOneWrite) {
    for (int i = 0; i < 100; ++i) {
        store_->setInteger(QStringLiteral("counter"), i);
        // The keys run from text.0 to text.9 and are overwritten ten times each. The last value
        // for text.9 comes from i = 99, hence "value 99" below.
        store_->setString(QStringLiteral("text.%1").arg(i % 10), QStringLiteral("value %1").arg(i));
    }
    store_->setBoolean(QStringLiteral("tour.study"), true);
    store_->remove(QStringLiteral("text.0"));
    // No event-loop turn has passed, so all these changes are still only in memory.
    EXPECT_EQ(store_->writeCount(), 0);
    EXPECT_FALSE(QFile::exists(path_)) << "written before the turn ended";
    EXPECT_EQ(store_->integer(QStringLiteral("counter")), 99);  // seen at once in-process

    oneTurn();
    EXPECT_EQ(store_->writeCount(), 1);
    // Read by another process, because QSettings caches files in-process and could hide what is
    // really on disk.
    const auto raw = rawOnDisk(path_, {QStringLiteral("counter"), QStringLiteral("text.9"),
                                       QStringLiteral("tour.study"), QStringLiteral("text.0")});
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value(0), QStringLiteral("99"));
    EXPECT_EQ(raw->value(1), QStringLiteral("value 99"));
    EXPECT_EQ(raw->value(2), QStringLiteral("true"));
    EXPECT_EQ(raw->value(3), std::nullopt);

    oneTurn();
    EXPECT_EQ(store_->writeCount(), 1) << "a turn without changes wrote";
}

TEST_F(IniPreferenceStoreWriteTest, ProcessEventsIsEnoughForTheWrite) {
    store_->setString(QStringLiteral("lang"), QStringLiteral("en"));
    // The scheduled write must be deliverable this way too, without a nested loop as in oneTurn().
    QCoreApplication::processEvents();
    EXPECT_EQ(store_->writeCount(), 1);
    EXPECT_TRUE(QFile::exists(path_));
}

TEST_F(IniPreferenceStoreWriteTest, EachTurnWithChangesWritesOnce) {
    store_->setInteger(QStringLiteral("n"), 1);
    // Both changes fall in one turn and share a write. The 3 makes the second write, and setting 3
    // again adds none, which gives the total of 2.
    store_->setInteger(QStringLiteral("n"), 2);
    oneTurn();
    store_->setInteger(QStringLiteral("n"), 3);
    oneTurn();
    store_->setInteger(QStringLiteral("n"), 3);  // unchanged: nothing to write
    oneTurn();
    EXPECT_EQ(store_->writeCount(), 2);
    const auto raw = rawOnDisk(path_, {QStringLiteral("n")});
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value(0), QStringLiteral("3"));
}

TEST_F(IniPreferenceStoreWriteTest, FlushWritesAtOnce) {
    store_->setString(QStringLiteral("homeText"), QStringLiteral("tx_vayeira_5751"));
    store_->flush();
    // No turn has passed since the setter, so this write can only come from flush().
    EXPECT_EQ(store_->writeCount(), 1);
    const auto raw = rawOnDisk(path_, {QStringLiteral("homeText")});
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value(0), QStringLiteral("tx_vayeira_5751"));

    store_->flush();
    oneTurn();  // the write scheduled by the setter finds nothing left
    EXPECT_EQ(store_->writeCount(), 1);
}

TEST_F(IniPreferenceStoreWriteTest, DestructionFlushes) {
    store_->setStringList(QStringLiteral("knownTexts"), {QStringLiteral("a")});
    // No turn passes before the destructor runs, so the value can reach the disk only through its
    // flush. A list is stored as JSON text, as the expected string shows.
    store_.reset();
    const auto raw = rawOnDisk(path_, {QStringLiteral("knownTexts")});
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value(0), QStringLiteral(R"(["a"])"));
}

// A message handler is a plain function without state, so it finds its target here. Null means
// nobody is collecting.
std::vector<QString>* capturedWarnings = nullptr;

void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && capturedWarnings != nullptr) {
        capturedWarnings->push_back(message);
    }
}

// Root may write anywhere, so the write is made to fail by putting a plain
// file where the store's folder was.
TEST_F(IniPreferenceStoreWriteTest, AFailedWriteKeepsTheValuesAndWarnsOnce) {
    store_->setString(QStringLiteral("before"), QStringLiteral("1"));
    store_->flush();
    const QString profile = folder_.filePath(QStringLiteral("profile"));
    const QString away = folder_.filePath(QStringLiteral("away"));
    // Moved away rather than deleted, so the file holding "before" can come back later in the
    // test.
    ASSERT_TRUE(QDir().rename(profile, away));
    QFile blocker(profile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    std::vector<QString> warnings;
    capturedWarnings = &warnings;
    // The pointer is set before the handler is installed and cleared after the old one is
    // restored, so the handler does not run with a pointer to a vanished vector.
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    store_->setString(QStringLiteral("during"), QStringLiteral("2"));
    oneTurn();
    store_->setStringList(QStringLiteral("during.list"), {QStringLiteral("3")});
    oneTurn();
    store_->flush();
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;

    // Failed attempts count as well: one successful flush at the start, one failure in each of the
    // two turns, and one in the last flush make 4.
    EXPECT_EQ(store_->writeCount(), 4);  // flush() tried again
    // Three writes failed in a row, but only the first may warn.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings[0].contains(path_)) << warnings[0].toStdString();
    // The values are still served from memory although they never reached the disk.
    EXPECT_EQ(store_->string(QStringLiteral("during")), QStringLiteral("2"));
    EXPECT_EQ(store_->stringList(QStringLiteral("during.list")), QStringList{QStringLiteral("3")});

    // Once the folder is back, the next write carries every change so far.
    ASSERT_TRUE(QFile::remove(profile));
    // The plain file has to go first, because the rename fails while its name is taken.
    ASSERT_TRUE(QDir().rename(away, profile));
    store_->setString(QStringLiteral("after"), QStringLiteral("4"));
    oneTurn();
    // Only "after" changed in this turn, yet the single write must also deliver the two values
    // whose earlier writes failed.
    EXPECT_EQ(store_->writeCount(), 5);
    const auto raw = rawOnDisk(path_, {QStringLiteral("before"), QStringLiteral("during"),
                                       QStringLiteral("during.list"), QStringLiteral("after")});
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value(0), QStringLiteral("1"));
    EXPECT_EQ(raw->value(1), QStringLiteral("2"));
    EXPECT_EQ(raw->value(2), QStringLiteral(R"(["3"])"));
    EXPECT_EQ(raw->value(3), QStringLiteral("4"));
}

TEST_F(IniPreferenceStoreWriteTest, AFailedFlushOnDestructionIsNotAnError) {
    store_->setString(QStringLiteral("x"), QStringLiteral("1"));
    store_->flush();
    const QString profile = folder_.filePath(QStringLiteral("profile"));
    ASSERT_TRUE(QDir(profile).removeRecursively());
    QFile blocker(profile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Leaves an unsaved change, so the destructor has something to write and runs into the
    // blocker.
    store_->setString(QStringLiteral("x"), QStringLiteral("2"));
    ::testing::internal::CaptureStderr();
    // The failing write happens inside this call, so stderr must already be captured. The
    // destructor has no result to return, which leaves the logged warning as the only sign.
    store_.reset();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot write"), std::string::npos) << log;
}

}  // namespace
}  // namespace tirvanel
