/*
 * Keeps the deck of review cards in step with its stored text. An answer goes through
 * withAnswer(), and the deck before and after is compared to decide whether it counted; only then
 * is the deck written and the signal sent.
 */
#include "app/state/review_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"

namespace tirvanel {

namespace {
const QString kStoreKey = QString::fromLatin1(ReviewNotifier::kKey);
}  // namespace

ReviewNotifier::ReviewNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent), store_(store) {
    load();
}

void ReviewNotifier::reload() {
    load();
    emit changed();
}

void ReviewNotifier::load() {
    deck_ = {};
    if (!store_->contains(kStoreKey)) {
        return;
    }
    const std::optional<QString> text = store_->string(kStoreKey);
    Loaded<ReviewDeck> loaded = text ? readReviewDeck(text) : Loaded<ReviewDeck>{{}, false};
    if (!loaded.intact) {
        store_->keepAside(kStoreKey);
    }
    deck_ = std::move(loaded.value);
}

ReviewNotifier* ReviewNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->review();
}

bool ReviewNotifier::answered(const QString& key, const MetAt& met, Grade grade, QDate day,
                              AnswerSource source) {
    const ReviewCard* before = deck_.cards.find(key);
    // The day is copied because `before` points into deck_, which is moved away below; the pointer
    // must not be used after that.
    const QDate lastBefore = before != nullptr ? before->lastReview : QDate();
    const std::size_t sizeBefore = deck_.cards.size();
    deck_ = withAnswer(std::move(deck_), key, met, grade, day, source);
    const ReviewCard* after = deck_.cards.find(key);
    // Growing from 10 to 11 cards counts by size; an existing card counts when its last review day
    // moves. With both unchanged, nothing is written.
    const bool counted =
        deck_.cards.size() != sizeBefore || (after != nullptr && after->lastReview != lastBefore);
    if (counted) {
        store_->setString(kStoreKey, writeReviewDeck(deck_));
        emit changed();
    }
    return counted;
}

}  // namespace tirvanel
