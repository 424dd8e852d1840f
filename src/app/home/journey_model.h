#pragma once

#include "core/catalogue/journey_nodes.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>
#include <vector>

namespace tirvanel {

// The home text's journey nodes for the path view. A rebuild with the same
// nodes only changes the rows that differ, so the path's node items (and
// their animations) survive a change of stars.
class JourneyModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by HomeController")

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        PassageIdRole,
        GlyphRole,
        ReviewSlugRole,
        NodeStateRole,
        StarsRole,
        PointsRole,
        SectionTitleRole,
        KeyRole,
        LabelRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int count() const { return static_cast<int>(nodes_.size()); }
    const std::vector<JourneyNode>& nodes() const { return nodes_; }
    void setNodes(std::vector<JourneyNode> nodes);

    // The node's identity key: "node-" + passage id, "node-reading" or
    // "node-reading-" + slug.
    static QString keyOf(const JourneyNode& node);

private:
    std::vector<JourneyNode> nodes_;
};

}  // namespace tirvanel
