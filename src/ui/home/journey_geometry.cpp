/*
 * Turns the rows of a source model into places along a winding path and serves them as extra roles
 * of an identity proxy. A change of model, width or mirroring, or a change signal from the source,
 * leads to relayout, which refills the layout, the current row and the pill. Announcing is a
 * separate step that compares the fresh layout with the last one announced, so views hear only of
 * a difference. The order in which setModel connects signals keeps these two steps on either side
 * of the proxy's own forwarding.
 */
#include "journey_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tirvanel {

namespace {

constexpr qreal kFirstSlot = 24;
constexpr qreal kDividerSpace = 64;
constexpr qreal kSlotHeight = 132;
constexpr qreal kNodeSize = 76;
constexpr qreal kCurrentSize = 88;
constexpr qreal kDividerAbove = 60;  // the divider's top above its node's slot
constexpr qreal kSwing = 0.24;       // of the width, either side of the middle
constexpr qreal kPillGap = 14;
constexpr qreal kPillHalfHeight = 21;
constexpr qreal kBottomSpace = 80;

// The current row and the pill need no check here: another first current row resizes nodes, and
// the pill follows from its node's place and the width, which also moves the centres.
bool samePlaces(const JourneyLayout& a, const JourneyLayout& b) {
    return a.height == b.height &&
           std::equal(a.places.begin(), a.places.end(), b.places.begin(), b.places.end(),
                      [](const JourneyPlace& x, const JourneyPlace& y) {
                          return x.top == y.top && x.size == y.size && x.centre == y.centre &&
                                 x.dividerY == y.dividerY;
                      });
}

}  // namespace

JourneyLayout layoutJourney(std::span<const JourneyStop> stops, qreal width, bool rightToLeft) {
    JourneyLayout layout;
    layout.places.reserve(stops.size());
    const qreal side = rightToLeft ? 1 : -1;
    qreal y = kFirstSlot;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        JourneyPlace place;
        if (stops[i].sectionTitle) {
            // A first node with a title moves from y = 24 to 88, and its divider's top lies at 28.
            y += kDividerSpace;
            place.dividerY = y - kDividerAbove;
        }
        place.size = stops[i].current ? kCurrentSize : kNodeSize;
        // A current node grows evenly around its slot's middle: at y = 24 it gets top 18 and size
        // 88, a plain one top 24 and size 76, and both have centre y 62.
        place.top = y + (kNodeSize - place.size) / 2;
        // With width 360 and left-to-right, the first three centres fall at x of about 112, 96 and
        // 143, and the fourth crosses the middle to about 218.
        const qreal swing = std::sin(0.9 * static_cast<qreal>(i) + 0.9);
        place.centre = QPointF(width / 2 + side * swing * width * kSwing, y + kNodeSize / 2);
        layout.places.push_back(place);
        y += kSlotHeight;
    }
    if (!layout.places.empty()) {
        layout.height = layout.places.back().top + kNodeSize + kBottomSpace;
    }
    return layout;
}

JourneyPill pillBeside(const JourneyPlace& place, qreal width) {
    JourneyPill pill;
    pill.after = place.centre.x() < width / 2;
    const qreal reach = place.size / 2 + kPillGap;
    pill.edge = pill.after ? place.centre.x() + reach : place.centre.x() - reach;
    // The same edge measured from the right: width 360, centre x 218 and size 88 give reach 58,
    // edge 160 and rightOffset 200.
    pill.rightOffset = pill.after ? 0 : width - place.centre.x() + reach;
    pill.top = place.centre.y() - kPillHalfHeight;
    return pill;
}

JourneyGeometry::JourneyGeometry(QObject* parent) : QIdentityProxyModel(parent) {}

void JourneyGeometry::setModel(QAbstractItemModel* model) {
    if (model == sourceModel()) {
        return;
    }
    // Cuts just the connections made here; the base class has its own to the same source and
    // replaces them in setSourceModel.
    for (const auto& connection : std::as_const(sourceConnections_)) {
        disconnect(connection);
    }
    sourceConnections_.clear();
    if (model != nullptr) {
        // Before the proxy's own connections: places are ready when views hear.
        const auto before = [this, model](auto signal) {
            sourceConnections_ << connect(model, signal, this, [this] { relayout(sourceModel()); });
        };
        before(&QAbstractItemModel::rowsInserted);
        before(&QAbstractItemModel::rowsRemoved);
        before(&QAbstractItemModel::rowsMoved);
        before(&QAbstractItemModel::modelReset);
        before(&QAbstractItemModel::layoutChanged);
        before(&QAbstractItemModel::dataChanged);
    }
    // The proxy resets its views within this call: lay out first so that
    // they read the new places.
    relayout(model);
    QIdentityProxyModel::setSourceModel(model);
    // Direct connections run in the order they were made, so these, added after setSourceModel,
    // fire once the proxy has passed the change on.
    if (model != nullptr) {
        const auto after = [this, model](auto signal) {
            sourceConnections_ << connect(model, signal, this, &JourneyGeometry::announce);
        };
        after(&QAbstractItemModel::rowsInserted);
        after(&QAbstractItemModel::rowsRemoved);
        after(&QAbstractItemModel::rowsMoved);
        after(&QAbstractItemModel::modelReset);
        after(&QAbstractItemModel::layoutChanged);
        after(&QAbstractItemModel::dataChanged);
    }
    // The reset has already made views read the roles again, so dataChanged is left out; the
    // properties tied to placesChanged still need their signal.
    const bool moved = !samePlaces(layout_, announced_);
    announced_ = layout_;
    emit modelChanged();
    if (moved) {
        emit placesChanged();
    }
}

void JourneyGeometry::setWidth(qreal width) {
    if (width_ == width) {
        return;
    }
    width_ = width;
    emit widthChanged();
    relayoutAndAnnounce();
}

void JourneyGeometry::setMirrored(bool mirrored) {
    if (mirrored_ == mirrored) {
        return;
    }
    mirrored_ = mirrored;
    emit mirroredChanged();
    relayoutAndAnnounce();
}

std::vector<QPointF> JourneyGeometry::centres() const {
    std::vector<QPointF> centres;
    centres.reserve(layout_.places.size());
    for (const JourneyPlace& place : layout_.places) {
        centres.push_back(place.centre);
    }
    return centres;
}

void JourneyGeometry::relayout(const QAbstractItemModel* source) {
    std::vector<JourneyStop> stops;
    currentRow_ = -1;
    if (source != nullptr) {
        const QHash<int, QByteArray> roles = source->roleNames();
        // A source without one of these role names yields -1, and its nodes then have no dividers
        // or no current node.
        const int sectionRole = roles.key("sectionTitle", -1);
        const int stateRole = roles.key("nodeState", -1);
        const int rows = source->rowCount();
        stops.reserve(static_cast<std::size_t>(std::max(rows, 0)));
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = source->index(row, 0);
            JourneyStop stop;
            stop.sectionTitle = sectionRole >= 0 && !index.data(sectionRole).toString().isEmpty();
            stop.current = stateRole >= 0 && index.data(stateRole).toString() == u"current";
            // With several current rows all are drawn larger, but the first one gets the pill.
            if (stop.current && currentRow_ < 0) {
                currentRow_ = row;
            }
            stops.push_back(stop);
        }
    }
    layout_ = layoutJourney(stops, width_, mirrored_);
    pill_ = currentRow_ >= 0
                ? pillBeside(layout_.places[static_cast<std::size_t>(currentRow_)], width_)
                : JourneyPill{};
}

void JourneyGeometry::announce() {
    if (samePlaces(layout_, announced_)) {
        return;
    }
    // Stored before the signals go out, so a handler that leads back here finds nothing left to
    // announce.
    announced_ = layout_;
    const int rows = rowCount();
    if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, 0),
                         {NodeTopRole, NodeSizeRole, CentreXRole, CentreYRole, DividerYRole});
    }
    emit placesChanged();
}

void JourneyGeometry::relayoutAndAnnounce() {
    relayout(sourceModel());
    announce();
}

QVariant JourneyGeometry::data(const QModelIndex& index, int role) const {
    // Relies on the place roles being consecutive in the enum; a source role numbered within that
    // range would be hidden by them.
    if (role < NodeTopRole || role > DividerYRole) {
        return QIdentityProxyModel::data(index, role);
    }
    if (!index.isValid() || index.row() >= static_cast<int>(layout_.places.size())) {
        return {};
    }
    const JourneyPlace& place = layout_.places[static_cast<std::size_t>(index.row())];
    switch (role) {
        case NodeTopRole:
            return place.top;
        case NodeSizeRole:
            return place.size;
        case CentreXRole:
            return place.centre.x();
        case CentreYRole:
            return place.centre.y();
        default:
            return place.dividerY;
    }
}

QHash<int, QByteArray> JourneyGeometry::roleNames() const {
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(NodeTopRole, "nodeTop");
    roles.insert(NodeSizeRole, "nodeSize");
    roles.insert(CentreXRole, "centreX");
    roles.insert(CentreYRole, "centreY");
    roles.insert(DividerYRole, "dividerY");
    return roles;
}

}  // namespace tirvanel
