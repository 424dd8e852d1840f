#pragma once

#include "themed_painted_item.h"

#include <QColor>
#include <QQmlEngine>

namespace tirvanel {

struct StarArcColors {
    QColor gold;
    QColor goldDeep;
    QColor muted;
    QColor background;
};

// Three stars in a low arc over a 100 × 36 area at `topLeft`: the outer ones
// smaller and leaning outward, the middle one lower. The first `stars` from
// the start edge (the right one when mirrored) are gold with a soft shadow,
// the rest faint; each lies on a slightly larger star in the background colour.
void paintStarArc(QPainter& painter, QPointF topLeft, int stars, bool mirrored,
                  const StarArcColors& colors);

// The painted part of the star arc.
class StarArcPainter : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stars READ stars WRITE setStars NOTIFY starsChanged FINAL)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged FINAL)

public:
    static constexpr qreal kWidth = 100;
    static constexpr qreal kHeight = 36;

    explicit StarArcPainter(QQuickItem* parent = nullptr);

    int stars() const { return stars_; }
    void setStars(int stars);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    void paint(QPainter* painter) override;

signals:
    void starsChanged();
    void mirroredChanged();

private:
    int stars_ = 0;
    bool mirrored_ = false;
};

}  // namespace tirvanel
