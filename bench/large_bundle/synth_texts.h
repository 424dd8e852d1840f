#pragma once

#include "synth_random.h"
#include "synth_vocabulary.h"
#include "synth_words.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace tirvanel::synth {

// The texts with their annotations, and each text's draft glosses.
struct Texts {
    boost::json::array texts;
    boost::json::object drafts;
    std::vector<std::string> ids;
    std::size_t passages = 0;
    std::size_t words = 0;
    std::size_t longestPassageWords = 0;
};

// Every `longEvery`-th text opens with a paragraph of `longWords` words that
// forms a passage of its own, for the benchmarks that walk one long passage.
struct TextsSize {
    int texts = 130;
    int longEvery = 25;
    int longWords = 300;
};

Texts makeTexts(SynthRandom& random, WordMaker& maker, Vocabulary& vocabulary,
                const TextsSize& size);

}  // namespace tirvanel::synth
