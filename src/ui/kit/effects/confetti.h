#pragma once

#include "confetti_physics.h"
#include "effect_trigger.h"
#include "themed_painted_item.h"

#include <QQmlEngine>
#include <QVariantAnimation>
#include <vector>

namespace tirvanel {

// A burst of confetti over the whole item, thrown from an origin given as an
// alignment in the item (-1 the left or top edge, 1 the right or bottom one).
// It bursts when made with a trigger (after its first frame, if still shown)
// and on every later new trigger; see TriggerValue. Each burst draws its
// pieces from the application's random factory, so a seeded run repeats it.
// Lets every touch through, and has nothing to draw while idle.
class Confetti : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant trigger READ trigger WRITE setTrigger NOTIFY triggerChanged FINAL)
    Q_PROPERTY(Size size READ burstSize WRITE setBurstSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(qreal originX READ originX WRITE setOriginX NOTIFY originChanged FINAL)
    Q_PROPERTY(qreal originY READ originY WRITE setOriginY NOTIFY originChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    enum Size { Small, Medium, Large };
    Q_ENUM(Size)

    explicit Confetti(QQuickItem* parent = nullptr);

    QVariant trigger() const { return trigger_.value(); }
    void setTrigger(const QVariant& trigger);
    Size burstSize() const { return size_; }
    void setBurstSize(Size size);
    qreal originX() const { return originX_; }
    void setOriginX(qreal x);
    qreal originY() const { return originY_; }
    void setOriginY(qreal y);
    bool running() const { return animation_.state() == QAbstractAnimation::Running; }

    // The pieces of the current burst; empty while idle.
    const std::vector<ConfettiPiece>& pieces() const { return pieces_; }
    // The origin in the item's coordinates.
    QPointF originPoint() const;

    void paint(QPainter* painter) override;

signals:
    void triggerChanged();
    void sizeChanged();
    void originChanged();
    void runningChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void burst();
    void awaitFirstFrame();
    void finish();

    TriggerValue trigger_;
    Size size_ = Medium;
    qreal originX_ = 0;
    qreal originY_ = 0;
    bool firstBurstPending_ = false;
    std::vector<ConfettiPiece> pieces_;
    double seconds_ = 0;
    QVariantAnimation animation_;
};

}  // namespace tirvanel
