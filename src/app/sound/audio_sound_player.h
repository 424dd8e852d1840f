#pragma once

#include "app/sound/sound_player.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <unordered_map>

namespace tirvanel {

// Plays clips through the platform's audio output. Each clip gets a pool of
// players on its first play; the pool keeps one player ready and lends more
// when the clip starts again while it still sounds, so quick repeats overlap
// instead of cutting each other off. A clip that fails to load loses its
// pool, and the next play tries again.
class AudioSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    using SourceOf = std::function<QUrl(Sfx)>;

    // The shipped clip, "qrc:/assets/sounds/{name}.wav".
    static QUrl assetSource(Sfx clip);
    // Whether the platform has somewhere to play to; without one the
    // application uses a SilentPlayer instead.
    static bool outputAvailable();

    explicit AudioSoundPlayer(SourceOf sourceOf = assetSource, QObject* parent = nullptr);
    ~AudioSoundPlayer() override;

    void play(Sfx clip) override;

    // The players the clip's pool holds now: 0 before its first play and
    // after a failed load.
    int players(Sfx clip) const;

    // Whether some valid clip is still being decoded. Qt 6.4's shared sample
    // cache can deadlock when the process ends during a load, so whoever ends
    // one right after playing (a test) waits for this first.
    bool loading() const;

    // More overlapping plays than this restart the oldest instead.
    static constexpr int kMaxPlayers = 4;

private:
    struct Pool;

    void addPlayer(Sfx clip, Pool& pool);
    void forget(Sfx clip, quint64 generation);

    SourceOf sourceOf_;
    quint64 generations_ = 0;
    std::unordered_map<Sfx, std::unique_ptr<Pool>> pools_;
};

}  // namespace tirvanel
