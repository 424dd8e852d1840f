#pragma once

#include <QIdentityProxyModel>
#include <QPointF>
#include <QQmlEngine>
#include <span>
#include <vector>

namespace tirvanel {

// What the layout needs to know of one node of the journey.
struct JourneyStop {
    bool sectionTitle = false;  // a divider stands above it
    bool current = false;       // drawn larger
};

// Where one node of the journey goes, in the journey's own coordinates.
struct JourneyPlace {
    qreal top = 0;
    qreal size = 0;
    QPointF centre;
    qreal dividerY = -1;  // top of the divider above it; -1 when it has none
};

// The call-to-action pill beside a node: on the node's right when the node
// lies left of the middle, else on its left, pointing at the node.
struct JourneyPill {
    bool after = false;     // the pill stands right of the node
    qreal edge = 0;         // x of the pill's edge that faces the node
    qreal rightOffset = 0;  // from the journey's right edge to the pill's, when not `after`
    qreal top = 0;
};

struct JourneyLayout {
    std::vector<JourneyPlace> places;
    qreal height = 0;
};

// The winding journey: one slot after another down the page, swinging from
// side to side on a sine, wider apart where a section divider comes between.
// `rightToLeft` starts the swing on the right.
JourneyLayout layoutJourney(std::span<const JourneyStop> stops, qreal width, bool rightToLeft);
JourneyPill pillBeside(const JourneyPlace& place, qreal width);

// The journey's nodes with their places: the source model's rows and roles,
// plus nodeTop, nodeSize, centreX, centreY and dividerY, read from the
// source's "sectionTitle" and "nodeState" roles. The pill's place belongs to
// the current node (the row whose state is "current").
class JourneyGeometry : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model READ sourceModel WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged FINAL)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged FINAL)
    Q_PROPERTY(qreal totalHeight READ totalHeight NOTIFY placesChanged FINAL)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY placesChanged FINAL)
    Q_PROPERTY(bool pillAfter READ pillAfter NOTIFY placesChanged FINAL)
    Q_PROPERTY(qreal pillEdge READ pillEdge NOTIFY placesChanged FINAL)
    Q_PROPERTY(qreal pillTop READ pillTop NOTIFY placesChanged FINAL)

public:
    enum Role {
        NodeTopRole = Qt::UserRole + 1000,
        NodeSizeRole,
        CentreXRole,
        CentreYRole,
        DividerYRole,
    };

    explicit JourneyGeometry(QObject* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    qreal width() const { return width_; }
    void setWidth(qreal width);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    qreal totalHeight() const { return layout_.height; }
    int currentRow() const { return currentRow_; }
    bool pillAfter() const { return pill_.after; }
    qreal pillEdge() const { return pill_.edge; }
    qreal pillTop() const { return pill_.top; }
    const std::vector<JourneyPlace>& places() const { return layout_.places; }
    std::vector<QPointF> centres() const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void modelChanged();
    void widthChanged();
    void mirroredChanged();
    // Any node moved, or nodes came or went.
    void placesChanged();

private:
    // Recomputes the places from the source; `announce` then tells views
    // what moved. Source changes run the first before the proxy passes the
    // change on, so views never read places for rows they do not have yet.
    void relayout(const QAbstractItemModel* source);
    void announce();
    void relayoutAndAnnounce();

    qreal width_ = 0;
    bool mirrored_ = false;
    JourneyLayout layout_;
    JourneyLayout announced_;
    JourneyPill pill_;
    int currentRow_ = -1;
    QList<QMetaObject::Connection> sourceConnections_;
};

}  // namespace tirvanel
