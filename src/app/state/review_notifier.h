#pragma once

#include "core/review/daily_review.h"
#include "core/review/review_deck.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class PreferenceStore;

// The review cards ("reviewCards"): every gloss key answered in a game or a
// review, with its schedule. Holds the deck, writes the whole of it at every
// answer that changes it and tells every watcher.
class ReviewNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr auto kKey = "reviewCards";

    // Reads the deck; a text that cannot be read in full (an unreadable card
    // among readable ones, or no deck at all) is kept aside first.
    ReviewNotifier(PreferenceStore* store, QObject* parent);

    static ReviewNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const ReviewDeck& deck() const { return deck_; }
    // The day's review on `today`.
    DailyReview dailyReview(QDate today) const { return tirvanel::dailyReview(deck_, today); }

    // One answer on `key`, first met at `met`, on the civil day `day`. True
    // when it counted (the first of the key that day).
    bool answered(const QString& key, const MetAt& met, Grade grade, QDate day,
                  AnswerSource source);

signals:
    void changed();

private:
    void load();
    PreferenceStore* store_;
    ReviewDeck deck_;
};

}  // namespace tirvanel
