#pragma once

#include "themed_painted_item.h"

#include <QColor>
#include <QQmlEngine>

namespace tirvanel {

inline constexpr qreal kNiqqudBoxWidth = 28;
inline constexpr qreal kNiqqudBoxHeight = 34;

// One pointing sign on a dotted circle in a 28 × 34 box at `topLeft`: the
// circle in `circle`, the sign (tsere, patah, qamats or holam; any other code
// point draws only the circle) in `sign`.
void paintNiqqud(QPainter& painter, QPointF topLeft, char32_t codePoint, const QColor& circle,
                 const QColor& sign);

// The painted part of the pointing signs: one box per code point of `signs`,
// from right to left. The circle is muted and the sign in ink unless given.
class NiqqudPainter : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString signs READ signs WRITE setSigns NOTIFY signsChanged FINAL)
    Q_PROPERTY(QColor circleColor READ circleColor WRITE setCircleColor RESET resetCircleColor
                   NOTIFY circleColorChanged FINAL)
    Q_PROPERTY(QColor signColor READ signColor WRITE setSignColor RESET resetSignColor NOTIFY
                   signColorChanged FINAL)

public:
    explicit NiqqudPainter(QQuickItem* parent = nullptr);

    QString signs() const { return signs_; }
    void setSigns(const QString& signs);
    QColor circleColor() const;
    void setCircleColor(const QColor& color);
    void resetCircleColor() { setCircleColor(QColor()); }
    QColor signColor() const;
    void setSignColor(const QColor& color);
    void resetSignColor() { setSignColor(QColor()); }

    void paint(QPainter* painter) override;

signals:
    void signsChanged();
    void circleColorChanged();
    void signColorChanged();

protected:
    void themeAttached(Theme* theme) override;

private:
    QString signs_;
    QList<uint> codePoints_;
    QColor circleColor_;
    QColor signColor_;
};

}  // namespace tirvanel
