#include "core/review/daily_review.h"

#include <algorithm>

namespace tirvanel {

namespace {

struct Candidate {
    qint64 overdue;
    double recall;
    std::size_t place;  // in the deck: the first met wins a tie
};

bool moreUrgent(const Candidate& a, const Candidate& b) {
    if (a.overdue != b.overdue) {
        return a.overdue > b.overdue;
    }
    if (a.recall != b.recall) {
        return a.recall < b.recall;
    }
    return a.place < b.place;
}

}  // namespace

DailyReview dailyReview(const ReviewDeck& deck, QDate today, int roundSize) {
    DailyReview review;
    if (!today.isValid()) {
        return review;
    }
    std::vector<Candidate> due;
    const qint64 day = today.toJulianDay();
    std::size_t place = 0;
    for (const auto& [key, card] : deck.cards) {
        const qint64 dueDay = card.due.toJulianDay();
        if (dueDay <= day && card.lastReview < today) {
            const auto elapsed = static_cast<int>(day - card.lastReview.toJulianDay());
            due.push_back(
                {day - dueDay, fsrs::retrievability(elapsed, card.memory.stability), place});
        }
        ++place;
    }
    const int reviewed = deck.reviewedOnDay(today);
    const int left = std::max(0, kDailyReviewCap - reviewed);
    review.due = static_cast<int>(due.size());
    review.offered = std::min(review.due, left);
    review.backlog = review.due > review.offered;
    const auto take = static_cast<std::size_t>(std::clamp(roundSize, 0, review.offered));
    std::partial_sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(take), due.end(),
                      moreUrgent);
    review.round.reserve(take);
    for (std::size_t i = 0; i < take; ++i) {
        review.round.push_back(deck.cards.entryAt(due[i].place).first);
    }
    return review;
}

}  // namespace tirvanel
