#pragma once

#include "core/content/localized.h"
#include "core/gloss/gloss.h"
#include "core/text/word_position.h"

#include <QString>
#include <vector>

namespace tirvanel {

// One word question of a round: what the word (or phrase) at `positions`
// means, with its meaning among up to three wrong ones.
struct ReadingQuestion {
    std::vector<WordPosition> positions;  // a phrase's words, else the one word
    QString word;                         // the words at `positions`, joined by one space
    Gloss gloss;                          // the gloss being asked
    std::vector<Localized> options;       // 1 to 4 choices in display order
    int answerIndex = 0;                  // where `gloss.gloss` stands in `options`

    bool operator==(const ReadingQuestion&) const = default;
};

}  // namespace tirvanel
