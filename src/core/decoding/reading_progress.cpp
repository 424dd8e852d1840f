/*
 * Applies the rules of the reading practice, each on a copy of the record that is then returned.
 * Stage answers and review answers both go through withAnswer for points, missed and seen words;
 * only a stage answer goes on to the recent history, which decides whether the next stage opens.
 * The two finish rules compare with the stored best first and copy only when there is something to
 * raise.
 */
#include "core/decoding/reading_progress.h"

#include "core/decoding/stages.h"

#include <algorithm>

namespace tirvanel {

namespace {

int clampedPoints(int points, int change) {
    // Added in 64 bits, since two ints could overflow before the clamp. 5 points with a change of
    // -8 give 0.
    const qint64 sum = static_cast<qint64>(points) + change;
    return static_cast<int>(std::clamp<qint64>(sum, 0, ReadingProgress::kMaxPoints));
}

}  // namespace

ReadingProgress ReadingProgress::withAnswer(const QString& wordId, bool nowMissed,
                                            int pointsChange) const {
    ReadingProgress next = *this;
    next.points = clampedPoints(points, pointsChange);
    if (nowMissed) {
        next.missed.insert(wordId);
    } else {
        next.missed.erase(wordId);
    }
    next.seen.insert(wordId);
    return next;
}

ReadingProgress::Answered ReadingProgress::answered(int stage, const QString& wordId,
                                                    bool rightFirstTry, int highest, bool nowMissed,
                                                    int pointsChange) const {
    Answered result{withAnswer(wordId, nowMissed, pointsChange), std::nullopt};
    // A stage's first answer creates its empty list here. The reference points into the result, so
    // the edits below land in the returned record.
    std::vector<bool>& answers = result.progress.recent[stage];
    answers.push_back(rightFirstTry);
    if (answers.size() > kMaxRecent) {
        // Drops from the front, the oldest answers. A longer list, as stored text may hold, is cut
        // to 12 in one go.
        answers.erase(answers.begin(), answers.end() - static_cast<std::ptrdiff_t>(kMaxRecent));
    }
    // Judged after the new answer is added and the list trimmed. Replaying a stage below
    // `unlocked` opens nothing.
    if (stage == unlocked && stage < highest && stagePassed(answers)) {
        result.progress.unlocked = stage + 1;
        result.opened = stage + 1;
    }
    return result;
}

ReadingProgress ReadingProgress::reviewAnswered(const QString& wordId, bool nowMissed,
                                                int pointsChange) const {
    return withAnswer(wordId, nowMissed, pointsChange);
}

std::optional<ReadingProgress> ReadingProgress::finishRound(int stage, int earned) const {
    const auto best = stars.find(stage);
    // No entry counts as 0 stars, so earning 0 in a new stage saves nothing.
    if ((best == stars.end() ? 0 : best->second) >= earned) {
        return std::nullopt;
    }
    ReadingProgress next = *this;
    next.stars[stage] = earned;
    return next;
}

std::optional<ReadingProgress> ReadingProgress::finishReview(const QString& textId,
                                                             int earned) const {
    const auto best = review.find(textId);
    if ((best == review.end() ? 0 : best->second) >= earned) {
        return std::nullopt;
    }
    ReadingProgress next = *this;
    next.review[textId] = earned;
    return next;
}

ReadingProgress ReadingProgress::skip() const {
    ReadingProgress next = *this;
    next.skipped = true;
    return next;
}

}  // namespace tirvanel
