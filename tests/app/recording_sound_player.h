#pragma once

#include "app/sound/sound_player.h"

#include <string>
#include <vector>

namespace tirvanel::test {

// Keeps the name of every clip it is asked to play.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(Sfx clip) override { played.emplace_back(sfx::name(clip)); }

    std::vector<std::string> played;
};

}  // namespace tirvanel::test
