#pragma once

#include "effect_trigger.h"
#include "sparkle_pattern.h"
#include "themed_painted_item.h"

#include <QQmlEngine>
#include <QVariantAnimation>

namespace tirvanel {

// Sparks flying out from the item's centre on every new trigger after the
// item is made (see TriggerValue), never with reduced motion. Each burst has
// its own number and the pattern that number gives. Its implicit size holds
// the farthest spark; it lets every touch through and draws nothing while idle.
class SparkleBurst : public tirvanel::ThemedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant trigger READ trigger WRITE setTrigger NOTIFY triggerChanged FINAL)
    Q_PROPERTY(qreal spread READ spread WRITE setSpread NOTIFY spreadChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(int bursts READ bursts NOTIFY runningChanged FINAL)

public:
    explicit SparkleBurst(QQuickItem* parent = nullptr);

    QVariant trigger() const { return trigger_.value(); }
    void setTrigger(const QVariant& trigger);
    qreal spread() const { return spread_; }
    void setSpread(qreal spread);
    bool running() const { return animation_.state() == QAbstractAnimation::Running; }
    int bursts() const { return bursts_; }

    void paint(QPainter* painter) override;

signals:
    void triggerChanged();
    void spreadChanged();
    void runningChanged();

private:
    void burst();
    void finish();
    void updateImplicitSize();

    TriggerValue trigger_;
    qreal spread_ = 36;
    int bursts_ = 0;
    SparklePattern pattern_{};
    double t_ = 0;
    QVariantAnimation animation_;
};

}  // namespace tirvanel
