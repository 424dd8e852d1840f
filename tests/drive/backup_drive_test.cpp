// Progress saved to a file and restored, end to end on the shipped bundle:
// the learner plays, saves a backup, plays more and changes a setting, then
// restores the file; what is stored is again exactly what was saved, and the
// same file brings the same progress into a fresh profile.
#include "drive_fixture.h"
#include "round_player.h"

#include "core/content/bundle_reader.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>
#include <random>

namespace tirvanel::test {
namespace {

// A Wednesday without a festival: a learning day in every city.
const QString kNow = u"2025-06-11T12:00:00"_qs;

class BackupDriveTest : public DriveFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(files_.isValid());
        bundle_ = std::make_shared<const ContentBundle>(
            readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
        player_ = std::make_unique<RoundPlayer>(
            bundle_, QStringList{u"bereishis-5752/01"_qs, u"bereishis-5752/02"_qs}, random_);
        player_->stayWithin(true);
    }

    // The settings' file dialogs are answered by the path in the environment.
    void startOn(const QString& profile) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TIRVANEL_BACKUP_PATH"_qs, backupFile());
        // Tall enough for every settings row to show without scrolling.
        app_ = std::make_unique<DrivenApp>(
            QStringLiteral(TIRVANEL_BINARY),
            QStringList{u"--profile"_qs, profile, u"--reduce-motion"_qs, u"--size"_qs,
                        u"430x1500"_qs, u"--seed"_qs, u"11"_qs, u"--lang"_qs, u"en"_qs, u"--now"_qs,
                        kNow},
            environment);
        ASSERT_TRUE(app_->started()) << app_->startError().toStdString();
    }

    QString backupFile() const { return files_.filePath(u"progress.json"_qs); }

    void play(int rounds) {
        Driver driver(*app_);
        player_->attach(driver, prefs());
        for (int i = 0; i < rounds; ++i) {
            try {
                player_->playRound();
            } catch (const Driver::Failure& failure) {
                FAIL() << failure.what();
            }
        }
    }

    void openSettings() {
        ASSERT_TRUE(does(u"route /settings"_qs));
        ASSERT_TRUE(does(u"wait setting-backup-restore"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
    }

    // Restores the file through the row and the confirmation; returns the
    // summary the confirmation showed.
    QString restore() {
        EXPECT_TRUE(does(u"tap setting-backup-restore"_qs));
        EXPECT_TRUE(does(u"wait backup-confirm-replace"_qs));
        EXPECT_TRUE(does(u"settle"_qs));
        const QString summary = textOf(items(), u"backup-confirm-summary"_qs);
        EXPECT_TRUE(does(u"tap backup-confirm-replace"_qs));
        EXPECT_TRUE(does(u"gone backup-confirm-dialog"_qs));
        return summary;
    }

    void quit() {
        EXPECT_TRUE(does(u"quit"_qs));
        ASSERT_TRUE(app_->waitForExit());
        EXPECT_EQ(app_->exitCode(), 0);
    }

    QTemporaryDir files_;
    std::shared_ptr<const ContentBundle> bundle_;
    std::mt19937_64 random_{20};
    std::unique_ptr<RoundPlayer> player_;
};

TEST_F(BackupDriveTest, PlaySaveReplayRestoreAndMoveToAnotherProfile) {
    ASSERT_NO_FATAL_FAILURE(startOn(profile_.path()));
    ASSERT_NO_FATAL_FAILURE(play(2));
    ASSERT_NO_FATAL_FAILURE(openSettings());
    // Stored, not only chosen for this run by --lang.
    ASSERT_TRUE(does(u"tap setting-language-en"_qs));
    ASSERT_TRUE(does(u"tap setting-backup-save"_qs));
    const QJsonObject saved = prefs();
    ASSERT_TRUE(saved.contains(u"passageProgress"_qs)) << text(saved);
    ASSERT_TRUE(QFile::exists(backupFile()));

    // More learning, and the display turned dark.
    ASSERT_NO_FATAL_FAILURE(play(2));
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_TRUE(does(u"tap theme-mode-dark"_qs));
    ASSERT_NE(prefs(), saved);

    const QString summary = restore();
    const qsizetype days = saved.value(u"learningDays"_qs).toArray().size();
    EXPECT_TRUE(summary.startsWith(u"Days learnt: %1\nPassages finished: "_qs.arg(days)))
        << summary.toStdString();
    EXPECT_EQ(prefs(), saved) << text(prefs()) << "\n" << text(saved);
    // The screen follows at once, without a restart: light again (the
    // device's theme here), where the dark display was chosen after the save.
    const QString picture = files_.filePath(u"restored.png"_qs);
    ASSERT_TRUE(does(u"settle"_qs));
    ASSERT_TRUE(does(u"shot "_qs + picture));
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(qRed(image.pixel(2, image.height() - 2)), 0xF5);
    EXPECT_TRUE(does(u"wait setting-backup-undo"_qs));
    ASSERT_NO_FATAL_FAILURE(quit());

    QTemporaryDir other;
    ASSERT_NO_FATAL_FAILURE(startOn(other.path()));
    ASSERT_TRUE(does(u"wait settings-button"_qs));
    ASSERT_NO_FATAL_FAILURE(openSettings());
    EXPECT_EQ(restore(), summary);
    EXPECT_EQ(prefs(), saved);
    // Home, under the settings all along, shows the restored stars.
    int stars = 0;
    const QJsonObject progress = storedDocument(saved, u"passageProgress"_qs);
    for (const QJsonValue& passage : progress) {
        stars += passage.toObject().value(u"stars"_qs).toInt();
    }
    ASSERT_GT(stars, 0) << text(progress);
    ASSERT_TRUE(does(u"tap settings-back"_qs));
    ASSERT_TRUE(does(u"wait today-stars"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    EXPECT_TRUE(textOf(items(), u"today-stars"_qs).startsWith(u"stars: %1/"_qs.arg(stars)))
        << textOf(items(), u"today-stars"_qs).toStdString();
    ASSERT_NO_FATAL_FAILURE(quit());
}

}  // namespace
}  // namespace tirvanel::test
