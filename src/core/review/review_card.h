#pragma once

#include "core/review/fsrs.h"
#include "core/text/word_position.h"

#include <QDate>
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace tirvanel {

// Where a gloss key was first met in a game, so that the review can ask it
// in that sentence again.
struct MetAt {
    QString passageId;
    WordPosition position;
    bool operator==(const MetAt&) const = default;
};

// One gloss key the learner has answered, with its FSRS memory and schedule.
struct ReviewCard {
    fsrs::Memory memory;
    QDate due;
    QDate lastReview;
    int reviews = 0;  // answers that counted, the first included
    int lapses = 0;   // Again after the first answer
    MetAt met;

    // The card after an answer on `day`; none when the card already counted
    // an answer that day (or a later one: a clock set back changes nothing).
    std::optional<ReviewCard> answered(Grade grade, QDate day) const;
    // A new card from its first answer.
    static ReviewCard first(const MetAt& met, Grade grade, QDate day);

    // {"stability", "difficulty", "due", "last", "reviews", "lapses",
    // "passage", "position"}; none when a member is missing, of the wrong
    // kind or out of range.
    static std::optional<ReviewCard> fromJson(const boost::json::value& value);
    boost::json::object toJson() const;

    bool operator==(const ReviewCard&) const = default;
};

// A word position key "<para>:<index>" back to the position; none when it
// has no index after its last colon.
std::optional<WordPosition> positionFromKey(const QString& key);

}  // namespace tirvanel
