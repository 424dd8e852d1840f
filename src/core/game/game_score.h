#pragma once

#include "core/game/reading_question.h"
#include "core/gloss/gloss.h"

#include <optional>
#include <vector>

namespace tirvanel {

// The score of the round in play: changed by every answer, read by the
// results. One per round.
class GameScore {
public:
    static constexpr int kRightPoints = 10;
    static constexpr int kWrongPenalty = 2;

    // Scores one word question and returns the change of points: +10 when
    // `choice` is the right option, else minus a penalty of 2 that never takes
    // the score below 0.
    int answer(const ReadingQuestion& question, int choice);

    // 3 at 80 % right unless the comprehension question was answered wrongly,
    // 2 at 70 %, 1 at 50 %, else 0; 0 when no word question was answered.
    int stars() const;

    // A later round of the same game carries the earlier comprehension result.
    void setComprehension(std::optional<bool> right) { comprehension_ = right; }

    int score() const { return score_; }
    int streak() const { return streak_; }
    int bestStreak() const { return bestStreak_; }
    int answered() const { return answered_; }
    int correct() const { return correct_; }
    // None while unanswered and when the passage has no comprehension question.
    std::optional<bool> comprehension() const { return comprehension_; }
    // The gloss of every wrong answer, in answer order.
    const std::vector<Gloss>& missedGlosses() const { return missedGlosses_; }

private:
    int score_ = 0;
    int streak_ = 0;
    int bestStreak_ = 0;
    int answered_ = 0;
    int correct_ = 0;
    std::optional<bool> comprehension_;
    std::vector<Gloss> missedGlosses_;
};

}  // namespace tirvanel
