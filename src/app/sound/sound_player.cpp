/*
 * Plays clips from the resources through a small pool of effects per clip name, built on the first
 * play and kept afterwards. Repeats take the effects in turn, so quick plays can overlap.
 */
#include "app/sound/sound_player.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace tirvanel {

struct SoundPlayer::Pool {
    std::vector<std::unique_ptr<QSoundEffect>> effects;
    std::size_t next = 0;
};

SoundPlayer::SoundPlayer(bool silent, QObject* parent) : QObject(parent), silent_(silent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& clip, double volume) {
    if (silent_) {
        return;
    }
    auto& pool = pools_[clip];
    // A pool is stored even when the file does not exist; its empty list makes later plays return
    // without looking again.
    if (!pool) {
        pool = std::make_shared<Pool>();
        const QString path = u":/assets/sounds/"_qs + clip + u".wav"_qs;
        if (QFile::exists(path)) {
            for (int i = 0; i < kPoolSize; ++i) {
                auto effect = std::make_unique<QSoundEffect>();
                effect->setSource(QUrl(u"qrc"_qs + path));
                pool->effects.push_back(std::move(effect));
            }
        }
    }
    if (pool->effects.empty()) {
        return;
    }
    QSoundEffect& effect = *pool->effects[pool->next];
    // Wraps to the first effect after the last, so the one started longest ago is reused.
    pool->next = (pool->next + 1) % pool->effects.size();
    effect.setVolume(static_cast<float>(volume));
    effect.play();
}

}  // namespace tirvanel
