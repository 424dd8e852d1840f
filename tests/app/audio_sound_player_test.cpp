#include "app/sound/audio_sound_player.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tirvanel {
namespace {

const QString kShipped = QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/sounds/");

// Collects what is logged at warning level or worse while it lives.
class WarningLog {
public:
    WarningLog() { previous_ = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static inline QStringList messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            messages.append(message);
        }
    }
    QtMessageHandler previous_;
};

// Clips come from a folder the test fills, and every creation of a pool is
// counted through the source it asks for.
class AudioPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        WarningLog::messages.clear();
    }

    QString clipFile(Sfx clip) const {
        return folder.filePath(QString::fromLatin1(sfx::name(clip)) + u".wav"_qs);
    }

    void ship(Sfx clip) const {
        ASSERT_TRUE(QFile::copy(kShipped + QString::fromLatin1(sfx::name(clip)) + u".wav"_qs,
                                clipFile(clip)));
    }

    QTemporaryDir folder;
    int created = 0;
    AudioSoundPlayer player{[this](Sfx clip) {
        ++created;
        return QUrl::fromLocalFile(clipFile(clip));
    }};
};

TEST(AudioSoundPlayerSource, IsTheShippedAsset) {
    EXPECT_EQ(AudioSoundPlayer::assetSource(Sfx::streak7),
              QUrl(u"qrc:/assets/sounds/streak7.wav"_qs));
    // The application's resources hold every clip.
    for (Sfx clip : sfx::kAll) {
        EXPECT_TRUE(QFile::exists(u":"_qs + AudioSoundPlayer::assetSource(clip).path()))
            << sfx::name(clip);
    }
}

TEST_F(AudioPlayer, MissingClipIsSkippedQuietlyAndLookedForOnEveryPlay) {
    WarningLog log;
    player.play(Sfx::wrong);
    EXPECT_EQ(player.players(Sfx::wrong), 0);
    player.play(Sfx::wrong);
    EXPECT_EQ(created, 2);
    EXPECT_TRUE(WarningLog::messages.isEmpty()) << qPrintable(WarningLog::messages.join('\n'));

    // Once the file is there, the next play loads it and the pool stays.
    ship(Sfx::wrong);
    player.play(Sfx::wrong);
    EXPECT_EQ(created, 3);
    EXPECT_FALSE(QTest::qWaitFor([&] { return player.players(Sfx::wrong) == 0; }, 1000));
}

TEST_F(AudioPlayer, BrokenClipLosesItsPoolSoTheNextPlayTriesAfresh) {
    QFile broken(clipFile(Sfx::insight));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF, but not a sound");
    broken.close();

    player.play(Sfx::insight);
    player.play(Sfx::insight);  // shares the creation still loading
    EXPECT_EQ(created, 1);
    EXPECT_GE(player.players(Sfx::insight), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.players(Sfx::insight) == 0; }, 5000));

    player.play(Sfx::insight);
    EXPECT_EQ(created, 2);
}

TEST_F(AudioPlayer, OverlappingPlaysLendFurtherPlayersUpToTheLimit) {
    ship(Sfx::fanfare);
    ship(Sfx::tap);
    player.play(Sfx::fanfare);
    EXPECT_EQ(player.players(Sfx::fanfare), 1);
    // Started again while the first still sounds: a second player joins in.
    player.play(Sfx::fanfare);
    EXPECT_EQ(player.players(Sfx::fanfare), 2);
    for (int i = 0; i < 10; ++i) {
        player.play(Sfx::fanfare);
    }
    EXPECT_EQ(player.players(Sfx::fanfare), AudioSoundPlayer::kMaxPlayers);
    EXPECT_EQ(created, 1);

    // Each clip has its pool.
    player.play(Sfx::tap);
    EXPECT_EQ(player.players(Sfx::tap), 1);
    EXPECT_EQ(created, 2);
    // The process ends with the test; it must not end while a clip decodes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.loading(); }, 5000));
}

}  // namespace
}  // namespace tirvanel
