#pragma once

#include <cstdint>
#include <random>

namespace tirvanel {

// The one kind of random generator the rules take from their caller, so that
// a seeded generator reproduces every draw in tests.
using Random = std::mt19937_64;

// A uniform draw in [0, bound). Written out rather than taken from
// std::uniform_int_distribution, whose draws differ between standard
// libraries: a seed must give the same round everywhere.
inline std::uint64_t drawBelow(Random& random, std::uint64_t bound) {
    if (bound <= 1) {
        return 0;
    }
    const std::uint64_t limit = Random::max() - (Random::max() % bound + 1) % bound;
    std::uint64_t value = random();
    while (value > limit) {
        value = random();
    }
    return value % bound;
}

}  // namespace tirvanel
