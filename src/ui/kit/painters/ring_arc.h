#pragma once

#include "themed_painted_item.h"

#include <QColor>
#include <QQmlEngine>

namespace tirvanel {

// How a progress ring looks: the share of the circle filled (0 to 1), the
// width of its stroke and its colours.
struct RingLook {
    qreal fraction = 0;
    qreal strokeWidth = 6;
    QColor track;
    QColor gold;
    QColor goldLight;
};

// A full circle in the track colour, inset by half the stroke in the largest
// square centred in `box`; over it, from the top and clockwise, the filled
// share with round ends in a sweep of light gold, gold and light gold.
void paintRing(QPainter& painter, const QRectF& box, const RingLook& look);

// The painted part of the progress ring: `value` is kept within 0 to 1 and
// `reveal` is the share of it shown, for the ring's growing in.
class RingArc : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal reveal READ reveal WRITE setReveal NOTIFY revealChanged FINAL)
    Q_PROPERTY(
        qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged FINAL)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged FINAL)

public:
    explicit RingArc(QQuickItem* parent = nullptr);

    qreal value() const { return value_; }
    void setValue(qreal value);
    qreal reveal() const { return reveal_; }
    void setReveal(qreal reveal);
    qreal strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(qreal width);
    QColor trackColor() const { return trackColor_; }
    void setTrackColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void valueChanged();
    void revealChanged();
    void strokeWidthChanged();
    void trackColorChanged();

private:
    qreal value_ = 0;
    qreal reveal_ = 1;
    qreal strokeWidth_ = 6;
    QColor trackColor_;
};

}  // namespace tirvanel
