#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <atomic>
#include <vector>

namespace tirvanel {

class JourneyGeometry;

struct JourneyRoadColors {
    QColor shadow;     // under the paved road
    QColor paved;      // the road's band
    QColor highlight;  // the thin line along its middle
    QColor trail;      // the dots of the trail still ahead
};

// The road between consecutive node centres, each stretch a cubic curve that
// leaves and arrives vertically. Stretches before `lastDone` (stretch i joins
// node i and i + 1) are paved; the rest are a dotted trail.
void paintJourneyRoad(QPainter& painter, const std::vector<QPointF>& centres, int lastDone,
                      const JourneyRoadColors& colors);

// Where the dots of one trail stretch fall: every 13 along the curve, from 12
// after its start to 12 before its end.
std::vector<QPointF> trailDots(QPointF from, QPointF to);

// The road under the journey's nodes. It takes the node centres from
// `geometry` and paints only when the road itself changes (the centres,
// `lastDone` or a colour), not when the page scrolls or a node's stars move.
class JourneyRoad : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tirvanel::JourneyGeometry* geometry READ geometry WRITE setGeometry NOTIFY
                   geometryChanged FINAL)
    Q_PROPERTY(int lastDone READ lastDone WRITE setLastDone NOTIFY lastDoneChanged FINAL)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor pavedColor READ pavedColor WRITE setPavedColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor trailColor READ trailColor WRITE setTrailColor NOTIFY colorsChanged FINAL)

public:
    explicit JourneyRoad(QQuickItem* parent = nullptr);

    JourneyGeometry* geometry() const { return geometry_; }
    void setGeometry(JourneyGeometry* geometry);
    int lastDone() const { return lastDone_; }
    void setLastDone(int lastDone);
    QColor shadowColor() const { return colors_.shadow; }
    void setShadowColor(const QColor& color) { setColor(colors_.shadow, color); }
    QColor pavedColor() const { return colors_.paved; }
    void setPavedColor(const QColor& color) { setColor(colors_.paved, color); }
    QColor highlightColor() const { return colors_.highlight; }
    void setHighlightColor(const QColor& color) { setColor(colors_.highlight, color); }
    QColor trailColor() const { return colors_.trail; }
    void setTrailColor(const QColor& color) { setColor(colors_.trail, color); }
    // How many times the road was painted: shows that scrolling or a change
    // of stars does not repaint it. Painting may run on the render thread.
    Q_INVOKABLE int paintCount() const { return paintCount_; }

    void paint(QPainter* painter) override;

signals:
    void geometryChanged();
    void lastDoneChanged();
    void colorsChanged();

private:
    void setColor(QColor& held, const QColor& color);
    void takeCentres();

    QPointer<JourneyGeometry> geometry_;
    std::vector<QPointF> centres_;
    int lastDone_ = -1;
    JourneyRoadColors colors_;
    std::atomic<int> paintCount_ = 0;
};

}  // namespace tirvanel
