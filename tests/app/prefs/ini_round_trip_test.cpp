// Every type and the awkward strings and keys, written by one process and
// read by another (QSettings caches a file in-process, so only a second
// process shows what the file holds).
#include "app/prefs/ini_preference_store.h"
#include "helper_process.h"
#include "qt_printers.h"
#include "round_trip_cases.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tirvanel {
namespace {

using prefs_test::RoundTripCase;
using prefs_test::roundTripCases;

// The helper writes the whole table in one event-loop turn and exits without
// flushing; each part of the table then reads its values back here. (One test
// per part rather than per case: each test runs in its own process under
// CTest, and each such process starts the helper once.)
class IniPreferenceStoreRoundTripTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir();
        const QString path = folder_->filePath(QStringLiteral("written-by-helper.ini"));
        const prefs_test::HelperResult written =
            prefs_test::runHelper({QStringLiteral("write-table"), path});
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        QString error;
        store_ = IniPreferenceStore::open(path, &error).release();
        ASSERT_NE(store_, nullptr) << error.toStdString();
    }

    static void TearDownTestSuite() {
        delete store_;
        store_ = nullptr;
        delete folder_;
        folder_ = nullptr;
    }

    static QTemporaryDir* folder_;
    static IniPreferenceStore* store_;
};

QTemporaryDir* IniPreferenceStoreRoundTripTest::folder_ = nullptr;
IniPreferenceStore* IniPreferenceStoreRoundTripTest::store_ = nullptr;

TEST_P(IniPreferenceStoreRoundTripTest, ReadsBackWhatAnotherProcessWrote) {
    ASSERT_NE(store_, nullptr);
    int checked = 0;
    for (const RoundTripCase& roundTrip : roundTripCases()) {
        if (prefs_test::roundTripGroup(roundTrip) != GetParam()) {
            continue;
        }
        ++checked;
        const std::optional<QString> mismatch = prefs_test::roundTripMismatch(*store_, roundTrip);
        EXPECT_EQ(mismatch, std::nullopt) << "case " << roundTrip.name;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, IniPreferenceStoreRoundTripTest,
                         ::testing::Values("strings", "integers", "booleans", "string_lists",
                                           "keys"),
                         [](const auto& info) { return info.param; });

TEST(IniPreferenceStoreRoundTripTest, AnotherProcessReadsBackWhatThisOneWrote) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("written-here.ini"));
    {
        QString error;
        const auto store = IniPreferenceStore::open(path, &error);
        ASSERT_TRUE(store) << error.toStdString();
        for (const RoundTripCase& roundTrip : roundTripCases()) {
            prefs_test::writeCase(*store, roundTrip);
        }
        store->flush();
    }
    const prefs_test::HelperResult checked =
        prefs_test::runHelper({QStringLiteral("check-table"), path});
    EXPECT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    EXPECT_EQ(checked.out, QString()) << "cases that did not read back:\n"
                                      << checked.out.toStdString();
}

TEST(IniPreferenceStoreRoundTripTest, RemoveAndKeepAsideReachTheDisk) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prefs.ini"));
    QString error;
    const auto store = IniPreferenceStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    store->setString(QStringLiteral("sound"), QStringLiteral("banana"));
    store->setBoolean(QStringLiteral("tour.study"), true);
    store->flush();
    ASSERT_TRUE(store->keepAside(QStringLiteral("sound")));
    store->setString(QStringLiteral("sound"), QStringLiteral("cherry"));
    ASSERT_TRUE(store->keepAside(QStringLiteral("sound")));
    store->setBoolean(QStringLiteral("sound"), true);
    store->remove(QStringLiteral("tour.study"));
    store->flush();

    const auto raw = prefs_test::rawOnDisk(
        path, {QStringLiteral("sound"), QStringLiteral("sound.unreadable"),
               QStringLiteral("sound.unreadable.2"), QStringLiteral("tour.study")});
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value(0), u"true");
    EXPECT_EQ(raw->value(1), u"banana");
    EXPECT_EQ(raw->value(2), u"cherry");
    EXPECT_EQ(raw->value(3), std::nullopt);
}

}  // namespace
}  // namespace tirvanel
