#pragma once

#include "app/sound/sfx.h"

namespace tirvanel {

// Plays the application's short sound clips.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts `clip` and returns at once. A clip that cannot play is skipped
    // without a word: sounds never stop the application.
    virtual void play(Sfx clip) = 0;
};

// Plays nothing: tests, and machines without an audio output.
class SilentPlayer final : public SoundPlayer {
public:
    void play(Sfx) override {}
};

}  // namespace tirvanel
