/*
 * Turns a `prefs` answer into a StoredState and compares such states, so that a driven app's
 * stored values can be checked for loss over time. readStoredState sends each key through a check
 * of its owner, then of its JSON kind, and then, for the keys it has a branch for, through a
 * reader that fills the matching field. lostSince and atLeast work on the results: one reports
 * what fell below a floor, the other merges two states into a new floor. The comparisons rest on
 * set inclusion and per-field maxima, and nothing is shared between calls but the constant key
 * table.
 */
#include "stored_state.h"

#include "core/calendar/learning_days.h"
#include "core/decoding/reading_progress.h"
#include "core/game/passage_coverage.h"
#include "core/review/review_deck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace tirvanel::test {
namespace {

// Every preference key the app stores, by the kind its value reads as in a `prefs`
// answer (a list is a JSON array, a boolean or integer its JSON kind).
enum class Kind { text, boolean, integer, list, document };

// The table is built on the first call and shared afterwards. A key the app starts to store must
// be added here with its kind, or readStoredState reports it as owned by no Part and skips its
// value.
const std::map<QString, Kind>& ownedKeys() {
    static const std::map<QString, Kind> keys{
        {u"homeText"_qs, Kind::text},
        {u"knownTexts"_qs, Kind::list},
        {u"announcedTexts"_qs, Kind::list},
        {u"passageProgress"_qs, Kind::document},
        {u"passageCoverage"_qs, Kind::document},
        {u"reviewCards"_qs, Kind::document},
        {u"readingProgress"_qs, Kind::document},
        {u"learningDays"_qs, Kind::list},
        {u"lang"_qs, Kind::text},
        {u"cityId"_qs, Kind::text},
        {u"customPlace"_qs, Kind::document},
        {u"sound"_qs, Kind::boolean},
        {u"celebrations"_qs, Kind::boolean},
        {u"reminder"_qs, Kind::boolean},
        {u"reminderMinutes"_qs, Kind::integer},
        {u"theme"_qs, Kind::text},
        {u"readingSize"_qs, Kind::text},
        {u"reminderAsked"_qs, Kind::boolean},
        {u"updateDismissed"_qs, Kind::text},
        {u"updateCheckedAt"_qs, Kind::text},
        {u"betaEvents"_qs, Kind::list},
        {u"betaTester"_qs, Kind::text},
        {u"tour.study"_qs, Kind::boolean},
        {u"tour.game"_qs, Kind::boolean},
    };
    return keys;
}

// Checks only the outer JSON type. A document is stored as a string holding JSON, so it passes the
// same test as plain text, and whether its content reads is left to the reader called later. JSON
// has one number type, so an integer is accepted as a double. The switch has no default, which
// lets a compiler warn when a Kind is added without a case.
bool isKind(const QJsonValue& value, Kind kind) {
    switch (kind) {
        case Kind::boolean:
            return value.isBool();
        case Kind::integer:
            return value.isDouble();
        case Kind::list:
            return value.isArray();
        case Kind::text:
        case Kind::document:
            return value.isString();
    }
    return false;
}

// QJsonDocument holds only an array or an object at its top, so a value that is not a string is
// wrapped in an array first: true prints as [true]. Text over 160 UTF-16 units is cut there and
// gets three dots, so a result has at most 163.
QString shortText(const QJsonValue& value) {
    const QString text =
        value.isString()
            ? value.toString()
            : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return text.size() > 160 ? text.left(160) + u"..."_qs : text;
}

// A value that is not an array gives an empty list, and an item that is not a string becomes an
// empty string, so the list keeps the array's length.
QStringList stringsOf(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        list.append(item.toString());
    }
    return list;
}

std::set<QString> setOf(const QJsonValue& value) {
    const QStringList list = stringsOf(value);
    return {list.begin(), list.end()};
}

// std::includes needs both ranges sorted by the same order, which std::set guarantees. An empty
// `part` is included in everything, so a floor with nothing in it reports no loss.
bool includes(const std::set<QString>& all, const std::set<QString>& part) {
    return std::includes(all.begin(), all.end(), part.begin(), part.end());
}

QString missing(const std::set<QString>& all, const std::set<QString>& part) {
    QStringList gone;
    for (const QString& item : part) {
        if (!all.contains(item)) {
            gone.append(item);
        }
    }
    return gone.join(u", "_qs);
}

}  // namespace

// Summed in 64 bits, since many int records could together exceed an int. Reading points of 20 and
// passages of 30 and 15 give 65.
qint64 StoredState::totalPoints() const {
    qint64 total = readingPoints;
    for (const auto& [id, record] : progress) {
        total += record.points;
    }
    return total;
}

int StoredState::stars() const {
    int total = 0;
    for (const auto& [id, record] : progress) {
        total += record.stars;
    }
    return total;
}

StoredState readStoredState(const QJsonObject& prefs, QStringList* problems) {
    StoredState state;
    // `problems` may be null: the lines are then dropped, and the state is filled just the same.
    const auto problem = [problems](const QString& line) {
        if (problems != nullptr) {
            problems->append(line);
        }
    };
    for (auto it = prefs.begin(); it != prefs.end(); ++it) {
        const QString& key = it.key();
        const QJsonValue value = it.value();
        // Recorded before any check, so a key whose value is rejected below still counts as
        // present when lostSince compares keys.
        state.keys.insert(key);
        // Tested before ownership: a key such as "reviewCards.unreadable" is not in the table and
        // would otherwise be reported as a key no Part owns.
        if (key.contains(u".unreadable"_qs)) {
            problem(u"kept aside as unreadable: "_qs + key + u" = "_qs + shortText(value));
            continue;
        }
        const auto owned = ownedKeys().find(key);
        if (owned == ownedKeys().end()) {
            problem(u"a key no Part owns: "_qs + key + u" = "_qs + shortText(value));
            continue;
        }
        if (!isKind(value, owned->second)) {
            problem(u"not of its kind: "_qs + key + u" = "_qs + shortText(value));
            continue;
        }
        if (key == u"passageProgress"_qs) {
            const auto loaded = readProgressMap(value.toString());
            if (!loaded.intact) {
                problem(u"passageProgress does not read whole: "_qs + shortText(value));
            }
            // Runs even when the value was not intact, so whatever the reader did return is kept
            // beside the problem line. The other readers' branches do the same.
            for (const auto& [id, record] : loaded.value) {
                state.progress[id] = record;
            }
        } else if (key == u"passageCoverage"_qs) {
            const auto loaded = readCoverageMap(value.toString());
            if (!loaded.intact) {
                problem(u"passageCoverage does not read whole: "_qs + shortText(value));
            }
            for (const auto& [id, coverage] : loaded.value) {
                state.asked[id] = coverage.asked;
                state.missed[id] = coverage.missed;
            }
        } else if (key == u"reviewCards"_qs) {
            const auto loaded = readReviewDeck(value.toString());
            if (!loaded.intact) {
                problem(u"reviewCards does not read whole: "_qs + shortText(value));
            }
            for (const auto& [cardKey, card] : loaded.value.cards) {
                state.reviewCards[cardKey] = card;
            }
        } else if (key == u"readingProgress"_qs) {
            const auto loaded = ReadingProgress::fromJson(value.toString());
            if (!loaded.intact) {
                problem(u"readingProgress does not read whole: "_qs + shortText(value));
            }
            state.readingPoints = loaded.value.points;
        } else if (key == u"learningDays"_qs) {
            const auto loaded = learningDaysFromStored(stringsOf(value));
            if (!loaded.intact) {
                problem(u"learningDays does not read whole: "_qs + shortText(value));
            }
            // Takes the days as written back from the loaded value, not the raw strings, so that
            // states are compared in the one form the writer produces.
            for (const QString& day : learningDaysToStored(loaded.value)) {
                state.learningDays.insert(day);
            }
        } else if (key == u"knownTexts"_qs) {
            state.knownTexts = setOf(value);
        } else if (key == u"tour.study"_qs) {
            state.tourStudy = value.toBool();
        } else if (key == u"tour.game"_qs) {
            state.tourGame = value.toBool();
        } else if (key == u"betaEvents"_qs) {
            const QJsonArray events = value.toArray();
            // Counts every entry, readable or not, and an empty array gives 0. A value that is not
            // an array never gets here and leaves -1.
            state.betaEvents = events.size();
            for (qsizetype i = 0; i < events.size(); ++i) {
                QJsonParseError error{};
                const QJsonDocument event =
                    QJsonDocument::fromJson(events[i].toString().toUtf8(), &error);
                // Text can parse as valid JSON and still be an array, so both tests are needed.
                // The loop stops at the first bad entry: with three entries and the second bad,
                // the count is 3, one problem is reported, and the first and last events are both
                // entry 0.
                if (error.error != QJsonParseError::NoError || !event.isObject()) {
                    problem(u"betaEvents[%1] is not a JSON object: "_qs.arg(i) +
                            shortText(events[i]));
                    break;
                }
                if (i == 0) {
                    state.firstBetaEvent = event.object();
                }
                state.lastBetaEvent = event.object();
            }
        }
    }
    return state;
}

// Only the floor's entries are walked, so anything new in `now` is no loss. The `missed` sets and
// the beta events are not compared.
QStringList lostSince(const StoredState& floor, const StoredState& now) {
    QStringList lost;
    for (const auto& [id, old] : floor.progress) {
        const auto found = now.progress.find(id);
        if (found == now.progress.end()) {
            lost.append(u"the record of %1 is gone"_qs.arg(id));
            continue;
        }
        const PassageProgress& record = found->second;
        const auto compare = [&](const char* name, int before, int after) {
            if (after < before) {
                lost.append(
                    u"%1 of %2 went down from %3 to %4"_qs.arg(QString::fromLatin1(name), id)
                        .arg(before)
                        .arg(after));
            }
        };
        compare("stars", old.stars, record.stars);
        compare("bestScore", old.bestScore, record.bestScore);
        compare("plays", old.plays, record.plays);
        compare("points", old.points, record.points);
    }
    // Reading points have no line of their own and enter through this sum: with a passage steady
    // at 30 and reading down from 20 to 15, the total goes from 50 to 45. A passage that loses
    // points can therefore appear twice, once by itself and once here.
    if (now.totalPoints() < floor.totalPoints()) {
        lost.append(u"the total points went down from %1 to %2"_qs.arg(floor.totalPoints())
                        .arg(now.totalPoints()));
    }
    for (const auto& [id, asked] : floor.asked) {
        const auto found = now.asked.find(id);
        // Stands in for a passage `now` has no coverage of, so its asked keys are all listed as
        // missing, while an empty floor set passes. It must outlive the reference bound on the
        // next line.
        const std::set<QString> none;
        const std::set<QString>& nowAsked = found == now.asked.end() ? none : found->second;
        if (!includes(nowAsked, asked)) {
            // The two-string arg fills both places in one pass, so a percent sign followed by a
            // digit inside the id is not taken for a place to fill.
            lost.append(u"coverage of %1 lost asked keys: %2"_qs.arg(id, missing(nowAsked, asked)));
        }
    }
    // Only the review count is held to the floor; the card's other fields may change freely.
    for (const auto& [cardKey, card] : floor.reviewCards) {
        const auto found = now.reviewCards.find(cardKey);
        if (found == now.reviewCards.end()) {
            lost.append(u"the review card of %1 is gone"_qs.arg(cardKey));
        } else if (found->second.reviews < card.reviews) {
            lost.append(u"the review card of %1 went down from %2 to %3 reviews"_qs.arg(cardKey)
                            .arg(card.reviews)
                            .arg(found->second.reviews));
        }
    }
    if (!includes(now.learningDays, floor.learningDays)) {
        lost.append(u"learning days lost: "_qs + missing(now.learningDays, floor.learningDays));
    }
    if (!includes(now.knownTexts, floor.knownTexts)) {
        lost.append(u"known texts lost: "_qs + missing(now.knownTexts, floor.knownTexts));
    }
    if (floor.tourStudy && !now.tourStudy) {
        lost.append(u"the study tour is no longer seen"_qs);
    }
    if (floor.tourGame && !now.tourGame) {
        lost.append(u"the game tour is no longer seen"_qs);
    }
    if (!includes(now.keys, floor.keys)) {
        lost.append(u"keys gone: "_qs + missing(now.keys, floor.keys));
    }
    return lost;
}

// Starts as a copy of `a`, so whatever is not merged below, such as the `missed` sets and the
// first and last beta events, stays as `a` has it. Passages merge field by field, so the new total
// can exceed both: points of 10 and 0 against 4 and 5 give 10 and 5, a total of 15 over 10 and 9.
StoredState atLeast(const StoredState& a, const StoredState& b) {
    StoredState out = a;
    for (const auto& [id, record] : b.progress) {
        PassageProgress& mine = out.progress[id];
        mine.stars = std::max(mine.stars, record.stars);
        mine.bestScore = std::max(mine.bestScore, record.bestScore);
        mine.plays = std::max(mine.plays, record.plays);
        mine.points = std::max(mine.points, record.points);
    }
    for (const auto& [id, asked] : b.asked) {
        out.asked[id].insert(asked.begin(), asked.end());
    }
    for (const auto& [cardKey, card] : b.reviewCards) {
        const auto mine = out.reviewCards.find(cardKey);
        // A card is taken over whole, not field by field, and only for a strictly higher count: at
        // 3 reviews each, `a` keeps its own.
        if (mine == out.reviewCards.end() || mine->second.reviews < card.reviews) {
            out.reviewCards[cardKey] = card;
        }
    }
    out.learningDays.insert(b.learningDays.begin(), b.learningDays.end());
    out.knownTexts.insert(b.knownTexts.begin(), b.knownTexts.end());
    out.keys.insert(b.keys.begin(), b.keys.end());
    out.readingPoints = std::max(a.readingPoints, b.readingPoints);
    out.tourStudy = a.tourStudy || b.tourStudy;
    out.tourGame = a.tourGame || b.tourGame;
    // An absent key counts as -1, so it loses even to an empty list's 0, and the result is -1 only
    // when both lack it.
    out.betaEvents = std::max(a.betaEvents, b.betaEvents);
    return out;
}

QString summary(const StoredState& state) {
    QStringList parts;
    for (const auto& [id, record] : state.progress) {
        parts.append(
            u"%1 %2*/%3pt/%4x"_qs.arg(id).arg(record.stars).arg(record.points).arg(record.plays));
    }
    return u"total %1 points; "_qs.arg(state.totalPoints()) + parts.join(u", "_qs);
}

}  // namespace tirvanel::test
