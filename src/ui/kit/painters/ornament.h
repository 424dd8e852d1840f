#pragma once

#include "themed_painted_item.h"

#include <QColor>
#include <QQmlEngine>

namespace tirvanel {

// The ornament line across a strip 14 high, in `color`: a hairline from each
// end to 12 short of the centre, a small diamond at the centre and a dot on
// either side of it.
void paintOrnament(QPainter& painter, const QRectF& box, const QColor& color);

// The ornament line; its colour is the theme's gold unless given.
class Ornament : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged FINAL)

public:
    explicit Ornament(QQuickItem* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    void resetColor() { setColor(QColor()); }

    void paint(QPainter* painter) override;

signals:
    void colorChanged();

protected:
    void themeAttached(Theme* theme) override;

private:
    QColor color_;
};

}  // namespace tirvanel
