/*
 * Works out the figures a round's summary shows, from the content, the round's questions and
 * results, and the stored progress. The functions keep no state and change none of what they read.
 * The lists from resultsByRule have the form splitRules takes to sort rules into weak and solid
 * ones. nextStage and showRecent test opposite sides of the highest open stage, so a stage gets at
 * most one of the two; when the content lacks the following number it gets neither.
 */
#include "core/decoding/round_summary.h"

#include "core/decoding/stages.h"

#include <algorithm>

namespace tirvanel {

namespace {

constexpr std::size_t kRecentShown = 6;

bool hasStage(const DecodingContent& content, int number) {
    return std::any_of(content.words.begin(), content.words.end(),
                       [number](const DecodeWord& word) { return word.stage == number; });
}

}  // namespace

// Both sides are scaled by ten: 7 of 10 compares 70 with 90, then with 70, and earns 2. A negative
// count is taken as 0.
int roundStars(int firstTryRight, int questions) {
    if (questions <= 0) {
        return 0;
    }
    // In whole numbers: 0.9 and 0.7 have no exact binary form, so r / q >= 0.9
    // in floating point could miss a round that is exactly at the line.
    const long long right = static_cast<long long>(std::max(firstTryRight, 0)) * 10;
    const long long total = questions;
    if (right >= total * 9) {
        return 3;
    }
    if (right >= total * 7) {
        return 2;
    }
    if (right >= total * 5) {
        return 1;
    }
    return 0;
}

int RuleResults::misses() const {
    return static_cast<int>(std::count(results.begin(), results.end(), false));
}

std::vector<RuleResults> resultsByRule(const DecodingContent& content,
                                       std::span<const DecodeQuestion> questions,
                                       const std::vector<bool>& results) {
    std::vector<RuleResults> byRule;
    // Questions and results are paired by index, so the surplus of the longer list is ignored.
    const std::size_t answered = std::min(questions.size(), results.size());
    for (std::size_t q = 0; q < answered; ++q) {
        for (const QString& key : questions[q].word.vowels) {
            if (!content.vowels.contains(key)) {
                continue;
            }
            auto found = std::find_if(byRule.begin(), byRule.end(),
                                      [&key](const RuleResults& rule) { return rule.key == key; });
            if (found == byRule.end()) {
                byRule.push_back({key, {}});
                // push_back may move the elements, and the old iterator was the end, so it is set
                // again.
                found = std::prev(byRule.end());
            }
            found->results.push_back(results[q]);
        }
    }
    return byRule;
}

RuleSplit splitRules(std::vector<RuleResults> byRule) {
    RuleSplit split;
    for (RuleResults& rule : byRule) {
        (rule.misses() > 0 ? split.practise : split.solid).push_back(std::move(rule));
    }
    std::stable_sort(
        split.practise.begin(), split.practise.end(),
        [](const RuleResults& a, const RuleResults& b) { return a.misses() > b.misses(); });
    return split;
}

std::vector<bool> recentSix(const ReadingProgress& progress, int stage) {
    const auto found = progress.recent.find(stage);
    if (found == progress.recent.end()) {
        return {};
    }
    const std::vector<bool>& recent = found->second;
    // The sizes are unsigned, so subtracting without the check would wrap for short lists. Eight
    // answers start at 2, four at 0.
    const std::size_t from = recent.size() > kRecentShown ? recent.size() - kRecentShown : 0;
    return {recent.begin() + static_cast<std::ptrdiff_t>(from), recent.end()};
}

std::optional<int> nextStage(const DecodingContent& content, const ReadingProgress& progress,
                             int stage) {
    if (stage < progress.unlocked && hasStage(content, stage + 1)) {
        return stage + 1;
    }
    return std::nullopt;
}

bool showRecent(const DecodingContent& content, const ReadingProgress& progress, int stage) {
    return stage >= progress.unlocked && hasStage(content, stage + 1);
}

int stageWordsMet(const DecodingContent& content, const ReadingProgress& progress, int stage) {
    // The parameter hides the function of the same name, hence the qualified call.
    const std::vector<DecodeWord> words = tirvanel::stage(content, stage);
    return static_cast<int>(std::count_if(words.begin(), words.end(), [&](const DecodeWord& w) {
        return progress.seen.contains(w.id);
    }));
}

}  // namespace tirvanel
