#pragma once

#include "core/stored.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tirvanel {

// Everything the learner did in the reading practice. A value: every rule
// below returns a new record and leaves this one as it was.
struct ReadingProgress {
    // Answers kept per stage; enough for the pass window with some history.
    static constexpr std::size_t kMaxRecent = 12;
    // Points never leave 0..2^30, so sums with other points cannot overflow.
    static constexpr int kMaxPoints = 1 << 30;

    bool skipped = false;
    int unlocked = 1;                         // every stage up to it is open
    std::map<int, std::vector<bool>> recent;  // per stage, oldest first
    std::map<int, int> stars;                 // best stars per stage
    int points = 0;
    std::set<QString> missed;       // last answer not right at first try
    std::set<QString> seen;         // answered at least once
    std::map<QString, int> review;  // best stars per text id

    bool operator==(const ReadingProgress&) const = default;

    bool started() const { return points >= 1 || !stars.empty() || !recent.empty(); }

    // What one answer in a stage round leads to: the new record, and the
    // stage it opened, if any.
    struct Answered;

    // One settled answer of stage `stage`. Only the highest open stage can
    // open the next one, and never past `highest`.
    Answered answered(int stage, const QString& wordId, bool rightFirstTry, int highest,
                      bool nowMissed, int pointsChange) const;
    // One settled answer of a text's reading review; stages are untouched.
    ReadingProgress reviewAnswered(const QString& wordId, bool nowMissed, int pointsChange) const;
    // The record with the stage's best stars raised to `earned`, or none when
    // they already are at least that (nothing to save).
    std::optional<ReadingProgress> finishRound(int stage, int earned) const;
    std::optional<ReadingProgress> finishReview(const QString& textId, int earned) const;
    ReadingProgress skip() const;

    // The stored JSON text, members in a fixed order and sets sorted, so equal
    // records give equal text.
    QString toJson() const;
    // Reads the stored text. Each member is optional. Text that is not a JSON
    // object gives the default record; a member of the wrong type takes its
    // default while the other members are kept, and an entry that cannot be
    // read is dropped from its collection. Either way `intact` is false.
    static Loaded<ReadingProgress> fromJson(const QString& text);

private:
    ReadingProgress withAnswer(const QString& wordId, bool nowMissed, int pointsChange) const;
};

struct ReadingProgress::Answered {
    ReadingProgress progress;
    std::optional<int> opened;
};

}  // namespace tirvanel
