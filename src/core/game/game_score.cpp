/*
 * Keeps a round's running totals as word answers arrive and derives the stars from them on
 * request.
 */
#include "core/game/game_score.h"

#include <algorithm>

namespace tirvanel {

int GameScore::answer(const ReadingQuestion& question, int choice) {
    ++answered_;
    if (choice == question.answerIndex) {
        score_ += kRightPoints;
        ++streak_;
        bestStreak_ = std::max(bestStreak_, streak_);
        ++correct_;
        return kRightPoints;
    }
    streak_ = 0;
    missedGlosses_.push_back(question.gloss);
    // The penalty is capped by what is left: at a score of 1 the answer costs 1 and returns -1.
    const int penalty = std::min(kWrongPenalty, score_);
    score_ -= penalty;
    return -penalty;
}

int GameScore::stars() const {
    if (answered_ == 0) {
        return 0;
    }
    // Comparing products avoids rounding: 7 right of 9 gives 700, below 720 but above 630, so two
    // stars.
    const int percent = correct_ * 100;
    if (percent >= answered_ * 80 && comprehension_.value_or(true)) {
        return 3;
    }
    if (percent >= answered_ * 70) {
        return 2;
    }
    if (percent >= answered_ * 50) {
        return 1;
    }
    return 0;
}

}  // namespace tirvanel
