#pragma once

#include "core/random.h"

namespace tirvanel {

// A uniform number in [0, 1) from the top 53 bits of one draw, written out so
// that a seed gives the same effect with every standard library.
inline double uniformUnit(Random& random) {
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

}  // namespace tirvanel
