/*
 * Keeps the best result and running totals per passage, and derives from them which passages are
 * finished or open. recordRound merges a finished round into a copy of the map, so the caller must
 * store the returned map for the round to count. Reading is strict per record: fromJson rejects
 * one it cannot fully read, and readByPassage keeps the others.
 */
#include "core/game/passage_progress.h"

#include "core/content/json_fields.h"

#include <algorithm>
#include <limits>

namespace tirvanel {

namespace {

namespace json = boost::json;

constexpr int kMaxStars = 3;

// Stored totals come from outside: adding to them must not overflow.
int saturatingAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints always fit, and is then clamped: the int
    // maximum plus 1 stays at the maximum.
    const qint64 sum = qint64{a} + qint64{b};
    return static_cast<int>(
        std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> intMember(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    int number = 0;
    // A missing member and an unreadable one both give none, so a caller that must tell them apart
    // has to check for the key itself.
    if (value == nullptr || detail::intProblem(*value, number) != nullptr) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<PassageProgress> PassageProgress::fromJson(const json::value& value) {
    const json::object* object = value.if_object();
    if (object == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> bestScore = intMember(*object, "bestScore");
    const std::optional<int> stars = intMember(*object, "stars");
    const std::optional<int> plays = intMember(*object, "plays");
    if (!bestScore || !stars || !plays || *stars < 0 || *stars > kMaxStars) {
        return std::nullopt;
    }
    std::optional<int> points = *bestScore;
    // Only an absent "points" falls back to the best score. One that is present but unreadable
    // rejects the record instead of being replaced silently.
    if (object->contains("points")) {
        points = intMember(*object, "points");
        if (!points) {
            return std::nullopt;
        }
    }
    return PassageProgress{*bestScore, *stars, *plays, *points};
}

json::object PassageProgress::toJson() const {
    json::object object;
    object.reserve(4);
    object["bestScore"] = bestScore;
    object["stars"] = stars;
    object["plays"] = plays;
    object["points"] = points;
    return object;
}

LoadedByPassage<PassageProgress> readProgressMap(const std::optional<QString>& stored) {
    return readByPassage<PassageProgress>(stored, &PassageProgress::fromJson);
}

QString writeProgressMap(const ProgressMap& map) {
    return writeByPassage(map, [](const PassageProgress& progress) { return progress.toJson(); });
}

PassageProgress progressOf(const ProgressMap& map, const QString& passageId) {
    const PassageProgress* progress = map.find(passageId);
    return progress != nullptr ? *progress : PassageProgress{};
}

bool isRecordableRound(int score, int stars) {
    // recordRound does not make this check itself. A record stored with 4 stars would be refused
    // by fromJson at the next load, so the result should be tested before it is recorded.
    return score >= 0 && stars >= 0 && stars <= kMaxStars;
}

RoundRecorded recordRound(const ProgressMap& map, const QString& passageId, int score, int stars) {
    const PassageProgress* old = map.find(passageId);
    // An equal score is no new best, while a first round is one even at 0.
    const bool newBest = old == nullptr || old->bestScore < score;
    PassageProgress next{.bestScore = score, .stars = stars, .plays = 1, .points = score};
    // Each field merges on its own. A record of best 40, 2 stars, 3 plays and 100 points, followed
    // by a round of 30 with 3 stars, becomes 40, 3, 4 and 130, with newBest false.
    if (old != nullptr) {
        next.bestScore = newBest ? score : old->bestScore;
        next.stars = std::max(old->stars, stars);
        next.plays = saturatingAdd(old->plays, 1);
        next.points = saturatingAdd(old->points, score);
    }
    return RoundRecorded{withRecord(map, passageId, next), next, newBest};
}

bool isPassageFinished(const ProgressMap& map, const QString& passageId) {
    const PassageProgress* progress = map.find(passageId);
    return progress != nullptr && progress->stars >= 1;
}

bool isPassageOpen(const QStringList& passageIds, qsizetype index, const ProgressMap& map) {
    if (index < 0 || index >= passageIds.size()) {
        return false;
    }
    // The bounds check above makes index - 1 valid for everything but the first passage, which the
    // left side handles.
    return index == 0 || isPassageFinished(map, passageIds[index - 1]);
}

int passagePoints(const ProgressMap& map) {
    int total = 0;
    for (const auto& entry : map) {
        total = saturatingAdd(total, entry.second.points);
    }
    return total;
}

}  // namespace tirvanel
