#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace tirvanel::synth {

// The generator's only source of chance. The draws are written out (not
// std::uniform_int_distribution) so that one seed gives the same bundle with
// every standard library.
class SynthRandom {
public:
    explicit SynthRandom(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, bound); rejection keeps it unbiased.
    std::uint64_t below(std::uint64_t bound) {
        if (bound <= 1) {
            return 0;
        }
        constexpr std::uint64_t max = std::mt19937_64::max();
        const std::uint64_t limit = max - (max % bound + 1) % bound;
        std::uint64_t value = engine_();
        while (value > limit) {
            value = engine_();
        }
        return value % bound;
    }

    // Uniform in [low, high], both inclusive.
    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
    }

    bool percent(int chance) { return static_cast<int>(below(100)) < chance; }

    // An index drawn with the given relative weights.
    std::size_t weighted(std::initializer_list<int> weights) {
        int total = 0;
        for (int weight : weights) {
            total += weight;
        }
        int draw = static_cast<int>(below(static_cast<std::uint64_t>(total)));
        std::size_t index = 0;
        for (int weight : weights) {
            if (draw < weight) {
                return index;
            }
            draw -= weight;
            ++index;
        }
        return index - 1;
    }

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(items.size()))];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace tirvanel::synth
