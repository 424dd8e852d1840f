#include "app/sound/audio_sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <vector>

namespace tirvanel {

namespace {

// Debug messages of this category are off unless asked for with
// QT_LOGGING_RULES="tirvanel.sound.debug=true".
Q_LOGGING_CATEGORY(lcSound, "tirvanel.sound", QtInfoMsg)

QtMessageHandler outerHandler = nullptr;

// Qt's audio backend warns when it finds no sound server; for an application
// that simply stays quiet then, that is news only when debugging.
void keepAtDebugLevel(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (lcSound().isDebugEnabled()) {
        const QMessageLogContext ours(context.file, context.line, context.function,
                                      lcSound().categoryName());
        outerHandler(QtDebugMsg, ours, message);
    }
}

// A clip file that is plainly not there; the player would only complain.
bool missing(const QUrl& source) {
    if (source.isLocalFile()) {
        return !QFile::exists(source.toLocalFile());
    }
    if (source.scheme() == u"qrc") {
        return !QFile::exists(u":"_qs + source.path());
    }
    return false;
}

}  // namespace

struct AudioSoundPlayer::Pool {
    QUrl source;
    // Tells this pool from a later one of the same clip.
    quint64 generation = 0;
    std::vector<std::unique_ptr<QSoundEffect>> players;
    // When every player is busy they are restarted in turn.
    std::size_t nextBusy = 0;
};

QUrl AudioSoundPlayer::assetSource(Sfx clip) {
    return QUrl(u"qrc:/assets/sounds/"_qs + QString::fromLatin1(sfx::name(clip)) + u".wav"_qs);
}

bool AudioSoundPlayer::outputAvailable() {
    // The first question starts the audio backend, which says what it finds.
    outerHandler = qInstallMessageHandler(keepAtDebugLevel);
    const bool available = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(outerHandler);
    qCDebug(lcSound) << "audio output available:" << available;
    return available;
}

// Desktop audio mixes the clips with whatever else plays and takes no focus
// from it, so there is no audio mode to ask for.
AudioSoundPlayer::AudioSoundPlayer(SourceOf sourceOf, QObject* parent)
    : QObject(parent), sourceOf_(std::move(sourceOf)) {}

AudioSoundPlayer::~AudioSoundPlayer() = default;

void AudioSoundPlayer::play(Sfx clip) {
    auto found = pools_.find(clip);
    if (found == pools_.end()) {
        const QUrl source = sourceOf_(clip);
        if (missing(source)) {
            return;  // nothing kept: the next play looks again
        }
        // Stored before it has loaded, so quick repeats share this creation.
        auto pool = std::make_unique<Pool>();
        pool->source = source;
        pool->generation = ++generations_;
        found = pools_.emplace(clip, std::move(pool)).first;
        addPlayer(clip, *found->second);
    }
    Pool& pool = *found->second;

    QSoundEffect* player = nullptr;
    for (const auto& candidate : pool.players) {
        if (!candidate->isPlaying()) {
            player = candidate.get();
            break;
        }
    }
    if (player == nullptr && static_cast<int>(pool.players.size()) < kMaxPlayers) {
        addPlayer(clip, pool);
        player = pool.players.back().get();
    }
    if (player == nullptr) {
        player = pool.players[pool.nextBusy].get();
        pool.nextBusy = (pool.nextBusy + 1) % pool.players.size();
        player->stop();
    }
    // A player still loading starts as soon as its clip is ready.
    player->play();
}

int AudioSoundPlayer::players(Sfx clip) const {
    const auto found = pools_.find(clip);
    return found == pools_.end() ? 0 : static_cast<int>(found->second->players.size());
}

bool AudioSoundPlayer::loading() const {
    for (const auto& [clip, pool] : pools_) {
        for (const auto& player : pool->players) {
            if (player->status() == QSoundEffect::Loading) {
                return true;
            }
        }
    }
    return false;
}

void AudioSoundPlayer::addPlayer(Sfx clip, Pool& pool) {
    auto player = std::make_unique<QSoundEffect>();
    player->setVolume(static_cast<float>(sfx::volume(clip)));
    const quint64 generation = pool.generation;
    connect(player.get(), &QSoundEffect::statusChanged, this,
            [this, clip, generation, p = player.get()] {
                if (p->status() == QSoundEffect::Error) {
                    // Not from inside the player's own signal: the pool owns it.
                    QMetaObject::invokeMethod(
                        this, [this, clip, generation] { forget(clip, generation); },
                        Qt::QueuedConnection);
                }
            });
    // The sample cache shares one decoded clip among all the pool's players.
    player->setSource(pool.source);
    pool.players.push_back(std::move(player));
}

void AudioSoundPlayer::forget(Sfx clip, quint64 generation) {
    const auto found = pools_.find(clip);
    // The pool may already have been replaced by a later attempt.
    if (found != pools_.end() && found->second->generation == generation) {
        pools_.erase(found);
    }
}

}  // namespace tirvanel
