#pragma once

#include "app/sound/sfx.h"

#include <cstdint>
#include <vector>

namespace tirvanel::sounds {

// The clip of `clip`: 16-bit mono samples at kSampleRate.
std::vector<std::int16_t> compose(Sfx clip);

}  // namespace tirvanel::sounds
