// A write scheduler decides when the INI store's write runs: nothing reaches
// the disk before it runs the write, the changes made meanwhile share that
// one write, and a write run after the store is gone does nothing.
#include "app/prefs/ini_preference_store.h"
#include "helper_process.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace tirvanel {
namespace {

using prefs_test::rawOnDisk;

class IniWriteSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("prefs.ini"));
        QString error;
        store_ = IniPreferenceStore::open(path_, &error);
        ASSERT_TRUE(store_) << error.toStdString();
        store_->setWriteScheduler(
            [this](std::function<void()> write) { held_.push_back(std::move(write)); });
    }

    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<IniPreferenceStore> store_;
    std::vector<std::function<void()>> held_;
};

TEST_F(IniWriteSchedulerTest, TheDiskWaitsUntilTheSchedulerRunsTheWrite) {
    store_->setInteger(QStringLiteral("readingPoints"), 10);
    store_->setInteger(QStringLiteral("readingPoints"), 20);
    QCoreApplication::processEvents();
    ASSERT_EQ(held_.size(), 1U) << "one write for the changes while one is pending";
    EXPECT_FALSE(QFile::exists(path_)) << "written before the scheduler ran the write";
    EXPECT_EQ(store_->integer(QStringLiteral("readingPoints")), 20) << "seen at once in-process";

    held_.front()();
    EXPECT_EQ(store_->writeCount(), 1);
    EXPECT_EQ(rawOnDisk(path_, {QStringLiteral("readingPoints")}),
              (QList<std::optional<QString>>{QStringLiteral("20")}));

    store_->setBoolean(QStringLiteral("tour.study"), true);
    EXPECT_EQ(held_.size(), 2U) << "a change after the write asks for a new one";
}

TEST_F(IniWriteSchedulerTest, AWriteRunAfterTheStoreIsGoneDoesNothing) {
    store_->setString(QStringLiteral("lang"), QStringLiteral("en"));
    ASSERT_EQ(held_.size(), 1U);
    store_.reset();  // its destructor writes what is pending
    EXPECT_EQ(rawOnDisk(path_, {QStringLiteral("lang")}),
              (QList<std::optional<QString>>{QStringLiteral("en")}));
    held_.front()();  // must not touch the destroyed store (ASan would tell)
}

}  // namespace
}  // namespace tirvanel
