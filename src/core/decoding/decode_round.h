#pragma once

#include "core/content/decoding_content.h"
#include "core/random.h"

#include <QString>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace tirvanel {

// One answer option of a practice question.
struct DecodeOption {
    QString pointed;
    QString translit;
    // The vowel rule a wrong reading misreads; none for the right reading.
    std::optional<QString> focus;

    bool operator==(const DecodeOption&) const = default;
};

// One practice question: a word and its options in shuffled order.
struct DecodeQuestion {
    DecodeWord word;
    std::vector<DecodeOption> options;

    // The right reading's position: the first option without a focus. Every
    // wrong reading has one, so there is exactly one such option.
    int answerIndex() const;
};

// The number of questions of every non-empty round.
inline constexpr int kRoundQuestions = 10;

// The questions of one round over `words`: missed words first, then unseen,
// then seen ones, each group shuffled; the pool repeats when it is shorter
// than a round. `random` is drawn from in a fixed order (the three groups,
// then each question's options), so a seed reproduces the round.
std::vector<DecodeQuestion> buildRound(std::span<const DecodeWord> words,
                                       const std::set<QString>& missed, Random& random,
                                       const std::set<QString>& seen);

}  // namespace tirvanel
