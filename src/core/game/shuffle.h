#pragma once

#include "core/random.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace tirvanel {

namespace detail {

// drawBelow(random, bound), the same value from the same draws, sparing its
// division for the rejection limit in all but the last `bound` values of the
// generator's range: that limit is never below max - bound + 1. A round
// shuffles tens of thousands of candidates per question, and this division
// took about a quarter of its time.
inline std::uint64_t shuffleDraw(Random& random, std::uint64_t bound) {
    std::uint64_t value = random();
    if (value > Random::max() - bound + 1) {
        const std::uint64_t limit = Random::max() - (Random::max() % bound + 1) % bound;
        while (value > limit) {
            value = random();
        }
    }
    return value % bound;
}

}  // namespace detail

// The uniform permutation every shuffle of the game makes: for n from the
// length down to 2, swap the element at drawBelow(n) with the one at n - 1.
// The draws are part of the contract: a seed must give the same round
// wherever it is replayed.
template <class T>
void shuffleInPlace(std::span<T> items, Random& random) {
    for (std::size_t n = items.size(); n >= 2; --n) {
        const auto r = static_cast<std::size_t>(detail::shuffleDraw(random, n));
        std::swap(items[r], items[n - 1]);
    }
}

}  // namespace tirvanel
