#pragma once

#include "core/game/passage_progress.h"
#include "core/review/review_card.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <set>

namespace tirvanel::test {

// What a driven app's `prefs` answer holds, read with the readers the stores
// use: the values that only ever grow, and every value that would not read
// back (a key kept aside as unreadable, a value its owner's reader rejects,
// a key no Part owns).
struct StoredState {
    std::map<QString, PassageProgress> progress;
    std::map<QString, std::set<QString>> asked;   // coverage "asked" per passage
    std::map<QString, std::set<QString>> missed;  // coverage "missed" per passage
    std::set<QString> learningDays;
    std::map<QString, ReviewCard> reviewCards;  // by gloss key
    std::set<QString> knownTexts;
    int readingPoints = 0;
    bool tourStudy = false;
    bool tourGame = false;
    qsizetype betaEvents = -1;   // entries of "betaEvents"; -1 when the key is absent
    QJsonObject firstBetaEvent;  // the oldest and the newest of them
    QJsonObject lastBetaEvent;
    std::set<QString> keys;

    // Every passage's points plus the reading practice's, as totalPointsProvider adds them.
    qint64 totalPoints() const;
    int stars() const;  // over every passage
};

// Reads a `prefs` answer's values ({"key": value, ...}); `problems` gets one
// line for every value that does not read back whole.
StoredState readStoredState(const QJsonObject& prefs, QStringList* problems);

// One line for every value of `floor` that `now` has lost or lowered: a
// passage's record (stars, best score, plays, points), the total points,
// coverage asked, a review card or its reviews, learning days, known texts,
// a tour seen, a key.
QStringList lostSince(const StoredState& floor, const StoredState& now);

// The larger of the two in every growing value (the floor both must keep).
StoredState atLeast(const StoredState& a, const StoredState& b);

// A line for a failure message: the passages' stars and points and the total.
QString summary(const StoredState& state);

}  // namespace tirvanel::test
