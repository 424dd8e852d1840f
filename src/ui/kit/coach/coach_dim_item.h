#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QRectF>

namespace tirvanel {

// The tour's dimmed layer: the whole item darkened except a rounded hole,
// outlined, around the element being explained. Without a hole everything is
// dimmed. Painted again only when the hole, its colour or the size changes.
class CoachDimItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoachDim)
    // In item coordinates; an empty rectangle means no hole.
    Q_PROPERTY(QRectF hole READ hole WRITE setHole NOTIFY holeChanged FINAL)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY
                   outlineColorChanged FINAL)

public:
    static constexpr float kDimOpacity = 0.62F;
    static constexpr qreal kCornerRadius = 16;
    static constexpr qreal kOutlineWidth = 2.5;

    explicit CoachDimItem(QQuickItem* parent = nullptr);

    QRectF hole() const { return hole_; }
    void setHole(const QRectF& hole);
    QColor outlineColor() const { return outlineColor_; }
    void setOutlineColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void holeChanged();
    void outlineColorChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QRectF hole_;
    QColor outlineColor_;
};

}  // namespace tirvanel
