/*
 * Applies answers to the deck and carries the deck to its stored JSON text and back. An answer
 * first creates or reschedules a card, and only when that succeeds can it raise the day's review
 * count. Reading keeps whatever it can: a bad part clears the intact flag while the readable parts
 * are still loaded. Cards are written in the deck's own order and inserted in document order.
 */
#include "core/review/review_deck.h"

#include "core/calendar/learning_days.h"
#include "core/game/passage_map.h"

#include <boost/json/serialize.hpp>
#include <string_view>

namespace tirvanel {

namespace {

namespace json = boost::json;

json::string jsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The day's count, or none when either member is missing or malformed.
bool readDayCount(const json::object& document, ReviewDeck& deck) {
    // Both members absent is the normal form of a deck without review answers, as writeReviewDeck
    // leaves them out together. One without the other counts as damage.
    const json::value* day = document.if_contains("reviewedOn");
    const json::value* count = document.if_contains("reviewedCount");
    if (day == nullptr && count == nullptr) {
        return true;
    }
    if (day == nullptr || count == nullptr || !day->is_string() || !count->is_int64()) {
        return false;
    }
    const json::string& text = day->get_string();
    const std::optional<QDate> parsed =
        parseDay(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const std::int64_t n = count->get_int64();
    if (!parsed || n < 0 || n > INT32_MAX) {
        return false;
    }
    // The deck is touched only after both values have passed, so a day never arrives without its
    // count.
    deck.reviewedOn = *parsed;
    deck.reviewedCount = static_cast<int>(n);
    return true;
}

}  // namespace

ReviewDeck withAnswer(ReviewDeck deck, const QString& key, const MetAt& met, Grade grade, QDate day,
                      AnswerSource source) {
    // An empty key is refused here as it is on reading; otherwise such a card would be lost at the
    // next load.
    if (!day.isValid() || key.isEmpty()) {
        return deck;
    }
    const ReviewCard* card = deck.cards.find(key);
    if (card == nullptr) {
        deck.cards.insert(key, ReviewCard::first(met, grade, day));
    } else if (std::optional<ReviewCard> next = card->answered(grade, day)) {
        deck.cards.insert(key, std::move(*next));
    } else {
        // A repeated answer on the same day leaves before the count is raised, so it uses up none
        // of the cap.
        return deck;
    }
    if (source == AnswerSource::review) {
        // The count must be set before the day, since reviewedOnDay compares with the old day.
        // After 7 answers yesterday, today's first gives 0 + 1 = 1; in the other order it would
        // give 8.
        deck.reviewedCount = deck.reviewedOnDay(day) + 1;
        deck.reviewedOn = day;
    }
    return deck;
}

Loaded<ReviewDeck> readReviewDeck(const std::optional<QString>& stored) {
    Loaded<ReviewDeck> loaded;
    if (!stored) {
        return loaded;
    }
    const std::optional<json::object> document = detail::storedObject(*stored);
    if (!document) {
        loaded.intact = false;
        return loaded;
    }
    // A bad count does not stop the cards from being read. From here on intact is only ever
    // cleared, so a later success cannot hide this failure.
    loaded.intact = readDayCount(*document, loaded.value);
    const json::value* cards = document->if_contains("cards");
    if (cards == nullptr) {
        return loaded;
    }
    if (!cards->is_object()) {
        loaded.intact = false;
        return loaded;
    }
    loaded.value.cards.reserve(cards->get_object().size());
    for (const json::key_value_pair& member : cards->get_object()) {
        std::optional<ReviewCard> card = ReviewCard::fromJson(member.value());
        const QString key = detail::memberName(member);
        if (!card || key.isEmpty()) {
            loaded.intact = false;
            continue;
        }
        loaded.value.cards.insert(key, std::move(*card));
    }
    return loaded;
}

QString writeReviewDeck(const ReviewDeck& deck) {
    json::object cards;
    cards.reserve(deck.cards.size());
    for (const auto& [key, card] : deck.cards) {
        // The byte array must outlive the view made from it, until emplace has copied the name.
        const QByteArray name = key.toUtf8();
        cards.emplace(std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                      card.toJson());
    }
    json::object document;
    document["cards"] = std::move(cards);
    if (deck.reviewedOn.isValid()) {
        document["reviewedOn"] = jsonText(deck.reviewedOn.toString(Qt::ISODate));
        document["reviewedCount"] = deck.reviewedCount;
    }
    return QString::fromStdString(json::serialize(document));
}

}  // namespace tirvanel
