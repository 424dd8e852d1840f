#pragma once

#include "core/content/decoding_content.h"
#include "core/decoding/decode_round.h"
#include "core/decoding/reading_progress.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace tirvanel {

// The stars of a round: 3 from 90% right at the first try, 2 from 70%, 1 from
// 50%, else 0. A round without questions earns none.
int roundStars(int firstTryRight, int questions);

// One vowel rule's answers in a round, in question order.
struct RuleResults {
    QString key;
    std::vector<bool> results;

    int misses() const;
    bool operator==(const RuleResults&) const = default;
};

// Per vowel rule of the content, the results of the questions whose word
// exercises it, rules in the order the round first met them. A word asked
// twice, or a rule listed twice in a word, counts each time; keys that name
// no rule are left out. `results` is per question, right at the first try.
std::vector<RuleResults> resultsByRule(const DecodingContent& content,
                                       std::span<const DecodeQuestion> questions,
                                       const std::vector<bool>& results);

// The rules that went wrong at least once, most misses first (ties keep the
// order they were met in), and the rules that never went wrong.
struct RuleSplit {
    std::vector<RuleResults> practise;
    std::vector<RuleResults> solid;
};
RuleSplit splitRules(std::vector<RuleResults> byRule);

// The last six recorded answers of a stage (fewer when there are fewer),
// oldest first.
std::vector<bool> recentSix(const ReadingProgress& progress, int stage);

// The stage a finished round of stage practice leads on to: the next one,
// when this stage is below the highest open one and the content has a next.
// Read after the round's answers, so a stage the round opened counts.
std::optional<int> nextStage(const DecodingContent& content, const ReadingProgress& progress,
                             int stage);

// Whether the summary shows the stage's last six answers: only while they can
// still open the next stage.
bool showRecent(const DecodingContent& content, const ReadingProgress& progress, int stage);

// How many of the stage's words have been answered at least once.
int stageWordsMet(const DecodingContent& content, const ReadingProgress& progress, int stage);

}  // namespace tirvanel
