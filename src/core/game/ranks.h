#pragma once

#include <QStringView>
#include <array>
#include <optional>

namespace tirvanel {

// A step of the ladder: its key (which names it in the strings and picks its
// emblem) and the point total from which it is held.
struct Rank {
    QStringView id;
    int minPoints = 0;

    bool operator==(const Rank& other) const {
        return id == other.id && minPoints == other.minPoints;
    }
};

// The ladder from the lowest rank up.
inline constexpr std::array<Rank, 8> kRanks = {{
    {u"copper", 0},
    {u"bronze", 600},
    {u"silver", 1800},
    {u"gold", 3600},
    {u"platinum", 6000},
    {u"sapphire", 9000},
    {u"ruby", 13500},
    {u"diamond", 20000},
}};

// Where a point total stands on the ladder.
class RankStatus {
public:
    // The highest rank whose threshold the total reaches; copper for a
    // negative total.
    explicit RankStatus(int points);

    int index() const { return index_; }
    int points() const { return points_; }
    const Rank& rank() const { return kRanks[static_cast<std::size_t>(index_)]; }
    bool top() const { return index_ == static_cast<int>(kRanks.size()) - 1; }
    // Points still missing to the next rank; 0 at the top.
    int toNext() const;
    // How far from this rank's threshold to the next one, in [0, 1); 1 at the top.
    double progress() const;

    bool operator==(const RankStatus&) const = default;

private:
    int index_ = 0;
    int points_ = 0;
};

// The rank reached when the total went from `before` to `after`, when that is
// a higher one than before; a jump over several thresholds gives only the last.
std::optional<Rank> rankGained(int before, int after);

}  // namespace tirvanel
