/*
 * Places a point total on the kRanks ladder and measures the way to the next step. The index is
 * worked out once, on construction, and the distance, the fraction and the comparison of two
 * totals all build on it.
 */
#include "core/game/ranks.h"

#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace tirvanel {

namespace {
// Relies on kRanks ascending: the last threshold reached wins, so 2000 passes 0, 600 and 1800 and
// gives index 2. Below 0 none matches and the index stays 0.
int indexFor(int points) {
    int index = 0;
    for (std::size_t i = 0; i < kRanks.size(); ++i) {
        if (kRanks[i].minPoints <= points) {
            index = static_cast<int>(i);
        }
    }
    return index;
}
}  // namespace

RankStatus::RankStatus(int points) : index_(indexFor(points)), points_(points) {}

int RankStatus::toNext() const {
    if (top()) {
        return 0;
    }
    // Widened: a (corrupt) negative total far below copper must not overflow.
    const qint64 missing = qint64{kRanks[static_cast<std::size_t>(index_) + 1].minPoints} - points_;
    return static_cast<int>(std::min<qint64>(missing, std::numeric_limits<int>::max()));
}

double RankStatus::progress() const {
    if (top()) {
        return 1.0;
    }
    const int from = rank().minPoints;
    // The early return at the top keeps index_ + 1 inside kRanks. For 1200 points the result is
    // (1200 - 600) / (1800 - 600) = 0.5.
    const int to = kRanks[static_cast<std::size_t>(index_) + 1].minPoints;
    // A negative total sits below copper's threshold: no progress yet.
    return points_ <= from ? 0.0 : static_cast<double>(points_ - from) / (to - from);
}

std::optional<Rank> rankGained(int before, int after) {
    const RankStatus from(before);
    const RankStatus to(after);
    if (to.index() > from.index()) {
        return to.rank();
    }
    return std::nullopt;
}

}  // namespace tirvanel
