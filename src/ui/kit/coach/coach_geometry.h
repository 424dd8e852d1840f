#pragma once

#include "ui/kit/coach/coach_placement.h"

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>

namespace tirvanel {

// Where the tour's hole and card are on its overlay. The hole is measured
// only when asked (refresh, reveal): item positions carry no change signal
// across the tree, so the tour asks at the moments a target may have moved.
class CoachGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* overlay READ overlay WRITE setOverlay NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY inputsChanged FINAL)
    // The hole in overlay coordinates; an empty rectangle when there is none.
    Q_PROPERTY(QRectF hole READ hole NOTIFY holeChanged FINAL)
    Q_PROPERTY(bool cardFromTop READ cardFromTop NOTIFY placementChanged FINAL)
    // The card's top edge when placed from the top, else its bottom edge.
    Q_PROPERTY(qreal cardEdge READ cardEdge NOTIFY placementChanged FINAL)
    Q_PROPERTY(qreal cardMaxHeight READ cardMaxHeight NOTIFY placementChanged FINAL)

public:
    static constexpr int kScrollMilliseconds = 200;
    // Where a revealed target stands in its scrolling area, from the top.
    static constexpr qreal kScrollAlignment = 0.15;

    explicit CoachGeometry(QObject* parent = nullptr);

    QQuickItem* overlay() const { return overlay_; }
    void setOverlay(QQuickItem* overlay);
    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    qreal topInset() const { return topInset_; }
    void setTopInset(qreal inset);
    qreal bottomInset() const { return bottomInset_; }
    void setBottomInset(qreal inset);

    QRectF hole() const { return hole_.value_or(QRectF()); }
    bool cardFromTop() const { return placement_.anchor == CoachPlacement::Anchor::top; }
    qreal cardEdge() const { return placement_.edge; }
    qreal cardMaxHeight() const { return placement_.maxHeight; }

    // Measures the hole again.
    Q_INVOKABLE void refresh();
    // Measures the hole now, and after the next frame scrolls the target to
    // its place in the scrolling area that holds it (over kScrollMilliseconds
    // when `animate`), measuring again once it is there.
    Q_INVOKABLE void reveal(bool animate);

signals:
    void inputsChanged();
    void holeChanged();
    void placementChanged();

private:
    bool targetShown() const;
    void scrollTarget(bool animate);
    void place();

    QPointer<QQuickItem> overlay_;
    QPointer<QQuickItem> target_;
    qreal topInset_ = 0;
    qreal bottomInset_ = 0;
    std::optional<QRectF> hole_;
    CoachPlacement placement_;
    QMetaObject::Connection nextFrame_;
    QPropertyAnimation scroll_;
};

}  // namespace tirvanel
