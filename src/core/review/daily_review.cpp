/*
 * Picks the cards due on a day and puts their keys in order of urgency. Both entry points scan the
 * deck into light candidates that hold an index, sort as many as they need, then turn the indexes
 * back into keys. The indexes hold only for the deck they were taken from, so scan and lookup must
 * see the same unchanged deck.
 */
#include "core/review/daily_review.h"

#include <algorithm>

namespace tirvanel {

namespace {

struct Candidate {
    qint64 overdue;
    double recall;
    std::size_t place;  // in the deck: the first met wins a tie
};

// Places differ between candidates, so no two compare equal and the unstable partial sort still
// gives one fixed order.
bool moreUrgent(const Candidate& a, const Candidate& b) {
    if (a.overdue != b.overdue) {
        return a.overdue > b.overdue;
    }
    if (a.recall != b.recall) {
        return a.recall < b.recall;
    }
    return a.place < b.place;
}

// Every card due on `today` with what orders it.
std::vector<Candidate> dueCandidates(const ReviewDeck& deck, QDate today) {
    std::vector<Candidate> due;
    if (!today.isValid()) {
        return due;
    }
    const qint64 day = today.toJulianDay();
    std::size_t place = 0;
    for (const auto& [key, card] : deck.cards) {
        const qint64 dueDay = card.due.toJulianDay();
        // The second test also keeps elapsed at 1 or more.
        if (dueDay <= day && card.lastReview < today) {
            const auto elapsed = static_cast<int>(day - card.lastReview.toJulianDay());
            due.push_back(
                {day - dueDay, fsrs::retrievability(elapsed, card.memory.stability), place});
        }
        // Skipped cards count too, since entryAt needs the index in the whole deck.
        ++place;
    }
    return due;
}

// The keys of the first `take` of `due` in order of urgency.
std::vector<QString> firstKeys(const ReviewDeck& deck, std::vector<Candidate>& due,
                               std::size_t take) {
    take = std::min(take, due.size());
    std::partial_sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(take), due.end(),
                      moreUrgent);
    std::vector<QString> keys;
    keys.reserve(take);
    for (std::size_t i = 0; i < take; ++i) {
        keys.push_back(deck.cards.entryAt(due[i].place).first);
    }
    return keys;
}

}  // namespace

DailyReview dailyReview(const ReviewDeck& deck, QDate today, int roundSize) {
    DailyReview review;
    std::vector<Candidate> due = dueCandidates(deck, today);
    // A stored count may exceed the cap: 53 answers leave 0, not -3, which would make the upper
    // bound of the clamp below negative.
    const int left = std::max(0, kDailyReviewCap - deck.reviewedOnDay(today));
    review.due = static_cast<int>(due.size());
    review.offered = std::min(review.due, left);
    // With 70 due and 20 answered, 30 are left and offered, so this is true and a default round
    // takes 12.
    review.backlog = review.due > review.offered;
    review.round =
        firstKeys(deck, due, static_cast<std::size_t>(std::clamp(roundSize, 0, review.offered)));
    return review;
}

std::vector<QString> dueInOrder(const ReviewDeck& deck, QDate today) {
    std::vector<Candidate> due = dueCandidates(deck, today);
    return firstKeys(deck, due, due.size());
}

}  // namespace tirvanel
