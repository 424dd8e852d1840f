/*
 * Serves the journey's nodes to QML as a flat list and keeps rows alive across updates. setNodes()
 * compares the keys from keyOf() position by position: equal keys lead to row-wise changes,
 * anything else to a full reset. data() hands out the optional fields as empty strings when they
 * are unset, so QML does not meet a missing value there.
 */
#include "app/home/journey_model.h"

#include <algorithm>

namespace tirvanel {

int JourneyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

// The passage id is tested first, so a node that also had a review slug would be keyed by its
// passage. Stars, points and state stay out of the key, since they change while the node remains
// the same.
QString JourneyModel::keyOf(const JourneyNode& node) {
    if (node.passageId) {
        return u"node-"_qs + *node.passageId;
    }
    if (node.reviewSlug) {
        return u"node-reading-"_qs + *node.reviewSlug;
    }
    return u"node-reading"_qs;
}

QVariant JourneyModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid, foreign and out-of-range indexes, which is what lets the row be used
    // unchecked below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const JourneyNode& node = nodes_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case NumberRole:
            return node.number;
        case PassageIdRole:
            return node.passageId.value_or(QString());
        case GlyphRole:
            return node.glyph.value_or(QString());
        case ReviewSlugRole:
            return node.reviewSlug.value_or(QString());
        case NodeStateRole:
            return nodeStateName(node.state);
        case StarsRole:
            return node.stars;
        case PointsRole:
            return node.points;
        case SectionTitleRole:
            return node.sectionTitle.value_or(QString());
        case KeyRole:
            return keyOf(node);
        case LabelRole:
            // A glyph replaces the number as the visible label; without one, node 3 shows "3".
            return node.glyph.value_or(QString::number(node.number));
        default:
            return {};
    }
}

QHash<int, QByteArray> JourneyModel::roleNames() const {
    return {{NumberRole, "number"},
            {PassageIdRole, "passageId"},
            {GlyphRole, "glyph"},
            {ReviewSlugRole, "reviewSlug"},
            {NodeStateRole, "nodeState"},
            {StarsRole, "stars"},
            {PointsRole, "points"},
            {SectionTitleRole, "sectionTitle"},
            {KeyRole, "key"},
            {LabelRole, "label"}};
}

void JourneyModel::setNodes(std::vector<JourneyNode> nodes) {
    // Another text (or another shape) is a new journey; the same nodes with
    // new results are changed in place.
    const bool sameNodes =
        nodes.size() == nodes_.size() &&
        std::equal(nodes.begin(), nodes.end(), nodes_.begin(),
                   [](const JourneyNode& a, const JourneyNode& b) { return keyOf(a) == keyOf(b); });
    // Adding, removing or reordering nodes ends up here, since the keys no longer match in place.
    if (!sameNodes) {
        beginResetModel();
        nodes_ = std::move(nodes);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // If only the stars of row 2 differ, only row 2 is assigned and announced. No roles are
        // named, so the view refreshes them all.
        if (nodes[i] != nodes_[i]) {
            nodes_[i] = std::move(nodes[i]);
            const QModelIndex changed = index(static_cast<int>(i));
            emit dataChanged(changed, changed);
        }
    }
}

}  // namespace tirvanel
