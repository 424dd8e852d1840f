#pragma once

#include "core/content/ordered_map.h"
#include "core/review/review_card.h"
#include "core/stored.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tirvanel {

// Every gloss key the learner has answered, by key in the order first met,
// and how many review answers the day of the last one has had (the daily
// cap counts them).
struct ReviewDeck {
    OrderedMap<ReviewCard> cards;
    QDate reviewedOn;
    int reviewedCount = 0;

    // Review answers already given on `day`.
    int reviewedOnDay(QDate day) const { return day == reviewedOn ? reviewedCount : 0; }
};

// Where an answer comes from: a passage's game, or the daily review (which
// counts against the day's cap).
enum class AnswerSource { game, review };

// The deck after one answer on `key` on `day`: a key met for the first time
// enters the deck rated by this answer; a known key is rescheduled unless it
// already counted an answer that day. Taken by value, so that a caller who
// moves its deck in pays no copy of tens of thousands of cards.
ReviewDeck withAnswer(ReviewDeck deck, const QString& key, const MetAt& met, Grade grade, QDate day,
                      AnswerSource source);

// The "reviewCards" document: {"cards": {KEY: card, ...}, "reviewedOn":
// "YYYY-MM-DD", "reviewedCount": N}. Nothing stored: the empty deck. A card
// that cannot be read is skipped and the rest kept, a document that is not
// an object gives the empty deck; both read as not intact.
Loaded<ReviewDeck> readReviewDeck(const std::optional<QString>& stored);
QString writeReviewDeck(const ReviewDeck& deck);

}  // namespace tirvanel
