/*
 * Makes and reschedules single review cards and carries them to JSON and back. New and answered
 * cards both take their memory and due day from schedule(), while the counts are kept here.
 * Reading goes through small helpers that give nullopt for an absent or unfit member, and one such
 * member rejects the whole card. The limits checked on reading mirror what the scheduling side
 * produces, so a change to one must be matched in the other.
 */
#include "core/review/review_card.h"

#include "core/calendar/learning_days.h"

#include <cmath>
#include <string_view>

namespace tirvanel {

namespace {

namespace json = boost::json;

// The length is passed along, so text with a null character inside is not cut short.
json::string jsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// An absent member and one of another kind look the same to the caller.
std::optional<QString> textOf(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    const json::string& text = value->get_string();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<QDate> dayOf(const json::object& object, std::string_view key) {
    const std::optional<QString> text = textOf(object, key);
    return text ? parseDay(*text) : std::nullopt;
}

// A finite number of either JSON kind: 2.0 may be written as 2.
std::optional<double> numberOf(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    // The kind is checked first because to_number throws on a value that is not a number.
    const double number = value->to_number<double>();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

std::optional<int> countOf(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Boost.JSON parses a whole number as int64 when it fits, and the range test comes before the
    // cast so that nothing is cut off. A count written as 3.0 is a double and is refused.
    if (value->is_int64() && value->get_int64() >= 0 && value->get_int64() <= INT32_MAX) {
        return static_cast<int>(value->get_int64());
    }
    if (value->is_uint64() && value->get_uint64() <= INT32_MAX) {
        return static_cast<int>(value->get_uint64());
    }
    return std::nullopt;
}

}  // namespace

std::optional<WordPosition> positionFromKey(const QString& key) {
    // The last colon splits the key, so the part before it may hold colons itself: "a:b:4" gives
    // para "a:b" and index 4. A key with no colon, or with nothing before it, is refused.
    const qsizetype colon = key.lastIndexOf(u':');
    if (colon <= 0) {
        return std::nullopt;
    }
    const QString digits = key.sliced(colon + 1);
    bool ok = false;
    // "04" converts to 4, but 4 prints as "4", so the comparison below refuses it. Each accepted
    // index thus has a single spelling.
    const int index = digits.toInt(&ok);
    // Only the form key() writes: no sign, no spaces, no leading zeros.
    if (!ok || index < 0 || digits != QString::number(index)) {
        return std::nullopt;
    }
    return WordPosition{.index = index, .para = key.first(colon)};
}

ReviewCard ReviewCard::first(const MetAt& met, Grade grade, QDate day) {
    // The null memory marks a first answer, for which schedule() leaves the empty date unread.
    const Scheduled next = schedule(nullptr, QDate(), grade, day);
    return {.memory = next.memory,
            .due = next.due,
            .lastReview = day,
            .reviews = 1,
            .lapses = 0,
            .met = met};
}

// The card itself is not changed; the caller has to store the returned one. Requiring a later day
// also gives schedule() the gap of at least one day it needs.
std::optional<ReviewCard> ReviewCard::answered(Grade grade, QDate day) const {
    if (!day.isValid() || day <= lastReview) {
        return std::nullopt;
    }
    const Scheduled next = schedule(&memory, lastReview, grade, day);
    // Starting from a copy keeps met, so the card stays tied to the place of its first answer.
    ReviewCard card = *this;
    card.memory = next.memory;
    card.due = next.due;
    card.lastReview = day;
    ++card.reviews;
    // Reviews has already gone up by one, so lapses stays below it, as fromJson demands.
    if (grade == Grade::again) {
        ++card.lapses;
    }
    return card;
}

std::optional<ReviewCard> ReviewCard::fromJson(const json::value& value) {
    const json::object* object = value.if_object();
    if (object == nullptr) {
        return std::nullopt;
    }
    // Infinity and NaN are refused in numberOf, so the range tests below compare real numbers.
    const std::optional<double> stability = numberOf(*object, "stability");
    const std::optional<double> difficulty = numberOf(*object, "difficulty");
    const std::optional<QDate> due = dayOf(*object, "due");
    const std::optional<QDate> last = dayOf(*object, "last");
    const std::optional<int> reviews = countOf(*object, "reviews");
    const std::optional<int> lapses = countOf(*object, "lapses");
    const std::optional<QString> passage = textOf(*object, "passage");
    const std::optional<QString> at = textOf(*object, "position");
    const std::optional<WordPosition> position = at ? positionFromKey(*at) : std::nullopt;
    if (!stability || !difficulty || !due || !last || !reviews || !lapses || !passage ||
        !position) {
        return std::nullopt;
    }
    // Values the scheduler could never have written would lead it astray.
    if (*stability < fsrs::kMinimumStability || *difficulty < 1 || *difficulty > 10 ||
        *due <= *last || *reviews < 1 || *lapses >= *reviews || passage->isEmpty()) {
        // One review with one lapse ends here, because a first answer of Again is not counted as a
        // lapse. So does a card due on the day of its last review, because intervals are at least
        // one day.
        return std::nullopt;
    }
    return ReviewCard{.memory = {.stability = *stability, .difficulty = *difficulty},
                      .due = *due,
                      .lastReview = *last,
                      .reviews = *reviews,
                      .lapses = *lapses,
                      .met = {.passageId = *passage, .position = *position}};
}

json::object ReviewCard::toJson() const {
    json::object object;
    object.reserve(8);
    object["stability"] = memory.stability;
    object["difficulty"] = memory.difficulty;
    object["due"] = jsonText(due.toString(Qt::ISODate));
    // Both days are written in the ISO form and read back through parseDay by way of dayOf.
    object["last"] = jsonText(lastReview.toString(Qt::ISODate));
    object["reviews"] = reviews;
    object["lapses"] = lapses;
    object["passage"] = jsonText(met.passageId);
    object["position"] = jsonText(met.position.key());
    return object;
}

}  // namespace tirvanel
