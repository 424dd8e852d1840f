/*
 * Shows the fixed table `kRanks`, which is stored lowest first, as a list turned upside down.
 * `setPoints()` turns a point total into a position in that table, and `data()` works out a row's
 * standing by comparing against it. Rows are never added or removed, so the standing is the only
 * role announced as changed.
 */
#include "app/state/ranks_model.h"

#include "core/game/ranks.h"

namespace tirvanel {

namespace {
constexpr int kCount = static_cast<int>(kRanks.size());

// Rows run from the top of the ladder down.
const Rank& rankAtRow(int row) {
    // With five ranks, row 0 would read entry 4 and row 4 entry 0.
    return kRanks[static_cast<std::size_t>(kCount - 1 - row)];
}
}  // namespace

RanksModel::RanksModel(QObject* parent) : QAbstractListModel(parent) {}

void RanksModel::setPoints(int points) {
    if (points == points_) {
        return;
    }
    points_ = points;
    emit pointsChanged();
    // Points often move within one rank; then only `pointsChanged` is sent and the rows stay
    // untouched.
    const int current = RankStatus(points).index();
    if (current != current_) {
        current_ = current;
        emit dataChanged(index(0), index(kCount - 1), {StandingRole});
        emit currentChanged();
    }
}

QString RanksModel::currentId() const {
    return kRanks[static_cast<std::size_t>(current_)].id.toString();
}

int RanksModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCount;
}

QVariant RanksModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Rank& rank = rankAtRow(index.row());
    switch (role) {
        case RankIdRole:
            return rank.id.toString();
        case MinPointsRole:
            return rank.minPoints;
        case StandingRole: {
            const int position = kCount - 1 - index.row();
            // Compared in table order, not row order: with five ranks and `current_` at 2, row 1
            // is position 3 and Above, row 3 is position 1 and Below.
            return position < current_ ? Below : position == current_ ? Current : Above;
        }
        default:
            return {};
    }
}

QHash<int, QByteArray> RanksModel::roleNames() const {
    return {{RankIdRole, "rankId"}, {MinPointsRole, "minPoints"}, {StandingRole, "standing"}};
}

}  // namespace tirvanel
