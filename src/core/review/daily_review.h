#pragma once

#include "core/review/review_deck.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tirvanel {

// A review round asks at most this many cards.
inline constexpr int kReviewRoundSize = 12;
// At most this many review answers in a day: a learner back after weeks
// away meets a day's worth, never the whole backlog.
inline constexpr int kDailyReviewCap = 50;

// What the day's review holds on `today`.
struct DailyReview {
    std::vector<QString> round;  // the next round's keys, most urgent first
    int offered = 0;             // due cards the day still offers (never past the cap)
    int due = 0;                 // every due card, the capped-off ones too
    // More is due than the day offers (after a long absence): the moment for
    // a friendly word instead of a count.
    bool backlog = false;
};

// The cards due on `today` (due on or before it, not yet answered today),
// most overdue first, then the least likely to be recalled, then the first
// met; the round takes the first of them up to the round size and what the
// cap leaves of the day.
DailyReview dailyReview(const ReviewDeck& deck, QDate today, int roundSize = kReviewRoundSize);

// Every due card's key in that order, past the cap too: a round skips the
// cards it cannot ask (a passage no longer in the content) and takes the
// next ones.
std::vector<QString> dueInOrder(const ReviewDeck& deck, QDate today);

}  // namespace tirvanel
