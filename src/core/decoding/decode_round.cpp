/*
 * Builds a round by sorting words into groups by the learner's record, joining the shuffled groups
 * into one pool and walking it to make questions. The order of the draws is part of the result:
 * one draw more, less or elsewhere changes what a seed gives from there on. After the options are
 * shuffled, only the missing focus still tells the right one, and answerIndex relies on that.
 */
#include "core/decoding/decode_round.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tirvanel {

namespace {

// Wrong readings offered beside the right one.
constexpr std::size_t kMaxDistractors = 3;

// Fisher-Yates from the back, the same draws the passage game makes.
template <class T>
void shuffle(std::vector<T>& items, Random& random) {
    // Three items draw below 3, then below 2; lists of one or none draw nothing.
    for (std::size_t n = items.size(); n >= 2; --n) {
        const auto r = static_cast<std::size_t>(drawBelow(random, n));
        std::swap(items[r], items[n - 1]);
    }
}

std::vector<DecodeOption> optionsOf(const DecodeWord& word) {
    std::vector<DecodeOption> options;
    options.push_back({word.pointed, word.translit, std::nullopt});
    // Five distractors give four options in all, one distractor gives two.
    const std::size_t count = std::min(word.distractors.size(), kMaxDistractors);
    for (std::size_t i = 0; i < count; ++i) {
        const Distractor& wrong = word.distractors[i];
        options.push_back({wrong.pointed, wrong.translit, wrong.focus});
    }
    return options;
}

}  // namespace

int DecodeQuestion::answerIndex() const {
    const auto right = std::find_if(options.begin(), options.end(),
                                    [](const DecodeOption& option) { return !option.focus; });
    // -1 stands for no option without a focus.
    return right == options.end() ? -1 : static_cast<int>(right - options.begin());
}

std::vector<DecodeQuestion> buildRound(std::span<const DecodeWord> words,
                                       const std::set<QString>& missed, Random& random,
                                       const std::set<QString>& seen) {
    // Needed before the modulo below, which would divide by zero on an empty pool.
    if (words.empty()) {
        return {};
    }
    std::vector<const DecodeWord*> missedWords;
    std::vector<const DecodeWord*> unseenWords;
    std::vector<const DecodeWord*> seenWords;
    for (const DecodeWord& word : words) {
        // Tested before `seen`, because an answered word can be in both sets and must then count
        // as missed.
        if (missed.contains(word.id)) {
            missedWords.push_back(&word);
        } else if (seen.contains(word.id)) {
            seenWords.push_back(&word);
        } else {
            unseenWords.push_back(&word);
        }
    }
    std::vector<const DecodeWord*> pool;
    pool.reserve(words.size());
    for (auto* group : {&missedWords, &unseenWords, &seenWords}) {
        shuffle(*group, random);
        pool.insert(pool.end(), group->begin(), group->end());
    }

    std::vector<DecodeQuestion> round;
    round.reserve(kRoundQuestions);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRoundQuestions); ++i) {
        // Four words fill questions 0 to 3, again 4 to 7, then the first two once more. With more
        // than ten words the end of the pool is left out.
        const DecodeWord& word = *pool[i % pool.size()];
        // The word is copied, so the round does not depend on `words` staying alive.
        DecodeQuestion question{word, optionsOf(word)};
        shuffle(question.options, random);
        round.push_back(std::move(question));
    }
    return round;
}

}  // namespace tirvanel
