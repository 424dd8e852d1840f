#pragma once

#include "core/game/passage_map.h"

#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace tirvanel {

// The best result on one passage over all its finished rounds. A passage
// without a record has never been finished: 0 stars, 0 best score, 0 points.
struct PassageProgress {
    int bestScore = 0;
    int stars = 0;   // the most reached, 0 to 3
    int plays = 0;   // finished rounds
    int points = 0;  // the scores of all finished rounds, added up

    // An object with the integers "bestScore", "stars" (0 to 3) and "plays",
    // and "points", which older records lack: it is then the best score.
    // None when a required member is missing or any member is not such an
    // integer.
    static std::optional<PassageProgress> fromJson(const boost::json::value& value);
    // All four members, "points" included.
    boost::json::object toJson() const;

    bool operator==(const PassageProgress&) const = default;
};

using ProgressMap = ByPassage<PassageProgress>;

// The "passageProgress" document and back.
LoadedByPassage<PassageProgress> readProgressMap(const std::optional<QString>& stored);
QString writeProgressMap(const ProgressMap& map);

// The passage's record, or the empty one of a passage never finished.
PassageProgress progressOf(const ProgressMap& map, const QString& passageId);

struct RoundRecorded {
    ProgressMap map;           // with the passage's new record
    PassageProgress progress;  // the passage's new record
    bool newBest = false;      // the round beat the best score (the first round always does)
};

// Whether a round's result can be stored and read back: stars from 0 to 3 and
// a score that is not negative.
bool isRecordableRound(int score, int stars);

// A finished round on the passage: the best score only rises on a higher
// score, stars never go down, and every round adds its score to the points.
RoundRecorded recordRound(const ProgressMap& map, const QString& passageId, int score, int stars);

// A passage with at least one star.
bool isPassageFinished(const ProgressMap& map, const QString& passageId);

// Whether the passage at `index` of a text's passages (in order) is open: the
// first always, any other once the one just before it is finished. False for
// an index outside the list.
bool isPassageOpen(const QStringList& passageIds, qsizetype index, const ProgressMap& map);

// The points of all passages; kept within int however large stored values are.
int passagePoints(const ProgressMap& map);

}  // namespace tirvanel
