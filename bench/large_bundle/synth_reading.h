#pragma once

#include "synth_random.h"
#include "synth_vocabulary.h"
#include "synth_words.h"

#include <boost/json/object.hpp>

#include <string>
#include <vector>

namespace tirvanel::synth {

// The reading practice: the vowel and letter rules, and `words` practice words
// spread evenly over stages 1 to 4.
boost::json::object makeReading(SynthRandom& random, WordMaker& maker, const Vocabulary& vocabulary,
                                const std::vector<std::string>& textIds, int words);

}  // namespace tirvanel::synth
