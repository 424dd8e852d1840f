// A writer killed with SIGKILL at random moments never leaves a store that
// cannot be opened or that holds anything but one whole batch of its values.
#include "app/prefs/ini_preference_store.h"
#include "helper_process.h"
#include "kill_batch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <thread>

namespace tirvanel {
namespace {

constexpr int kKills = 40;
constexpr int kMaxDelayMs = 40;

// Starts the writer and waits until it has written its first batch.
// Answers the writer's first line ("started N"), or what went wrong.
QByteArray startWriter(QProcess& writer, const QString& path) {
    writer.start(prefs_test::helperPath(), {QStringLiteral("kill-writer"), path});
    while (!writer.canReadLine()) {
        if (!writer.waitForReadyRead(10'000)) {
            return "no line from the writer (state " + QByteArray::number(writer.state()) +
                   ", exit " + QByteArray::number(writer.exitCode()) + ", error " +
                   writer.errorString().toUtf8() + "); stderr: " + writer.readAllStandardError();
        }
    }
    return writer.readLine().trimmed();
}

TEST(IniPreferenceStoreKillTest, EveryKillLeavesAReadableStore) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("profile/prefs.ini"));
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, kMaxDelayMs);

    QElapsedTimer elapsed;
    elapsed.start();
    qint64 lastRound = -1;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QProcess writer;
        const QByteArray started = startWriter(writer, path);
        ASSERT_TRUE(started.startsWith("started ")) << started.toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        writer.kill();  // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(10'000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer ended by itself";

        // This process caches each file QSettings read: a copy under a new
        // name is read from its bytes.
        const QString copy = folder.filePath(QStringLiteral("check-%1.ini").arg(kill));
        ASSERT_TRUE(QFile::copy(path, copy));
        QString error;
        const auto store = IniPreferenceStore::open(copy, &error);
        ASSERT_TRUE(store) << error.toStdString();
        const std::variant<qint64, QString> batch = prefs_test::checkBatch(*store);
        ASSERT_TRUE(std::holds_alternative<qint64>(batch))
            << std::get<QString>(batch).toStdString();
        // The writer reported its first batch written: nothing older is left.
        EXPECT_GT(std::get<qint64>(batch), lastRound);
        lastRound = std::get<qint64>(batch);
    }

    // And the file itself, opened where the writers left it.
    QString error;
    const auto store = IniPreferenceStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    const std::variant<qint64, QString> batch = prefs_test::checkBatch(*store);
    ASSERT_TRUE(std::holds_alternative<qint64>(batch)) << std::get<QString>(batch).toStdString();
    EXPECT_EQ(std::get<qint64>(batch), lastRound);
    RecordProperty("batches", static_cast<int>(lastRound + 1));
    RecordProperty("milliseconds", static_cast<int>(elapsed.elapsed()));
    std::cout << "[          ] " << kKills << " kills, " << lastRound + 1 << " batches, "
              << elapsed.elapsed() << " ms; left in the folder: "
              << QDir(folder.filePath(QStringLiteral("profile")))
                     .entryList(QDir::Files | QDir::Hidden)
                     .join(QStringLiteral(" "))
                     .toStdString()
              << '\n';
}

}  // namespace
}  // namespace tirvanel
