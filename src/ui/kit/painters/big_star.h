#pragma once

#include "themed_painted_item.h"

#include <QColor>
#include <QQmlEngine>

namespace tirvanel {

// A star of `size` centred on `centre`: filled, in the gold gradient over a
// round gold glow half as large again; empty, a faint white star.
void paintBigStar(QPainter& painter, QPointF centre, qreal size, bool filled, const QColor& gold,
                  const QColor& goldLight);

// The painted part of the big star: its implicit size holds the glow around
// a star of `starSize`, which it paints at its centre.
class BigStarPainter : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged FINAL)
    Q_PROPERTY(qreal starSize READ starSize WRITE setStarSize NOTIFY starSizeChanged FINAL)

public:
    // The glow's diameter as a multiple of the star's size.
    static constexpr qreal kGlow = 1.5;

    explicit BigStarPainter(QQuickItem* parent = nullptr);

    bool filled() const { return filled_; }
    void setFilled(bool filled);
    qreal starSize() const { return starSize_; }
    void setStarSize(qreal size);

    void paint(QPainter* painter) override;

signals:
    void filledChanged();
    void starSizeChanged();

private:
    bool filled_ = false;
    qreal starSize_ = 48;
};

}  // namespace tirvanel
