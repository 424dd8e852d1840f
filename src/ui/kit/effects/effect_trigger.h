#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>

namespace tirvanel {

// What a caller passes to start an effect: any value. An effect starts when
// it is given a value that is not none (undefined or null) and differs from
// the previous one, so a caller starts it again with a new value (a growing
// counter, a new key, a new object).
class TriggerValue {
public:
    // Takes `value`; true when it is a new value that is not none.
    bool take(const QVariant& value);

    const QVariant& value() const { return value_; }
    bool isNone() const { return isNone(value_); }

    static bool isNone(const QVariant& value);
    static bool same(const QVariant& a, const QVariant& b);

private:
    QVariant value_;
};

// The trigger rule for effects written in QML: `fired` on each new value
// given once the object is complete, while enabled. The value it is created
// with fires nothing.
class EffectTrigger : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit EffectTrigger(QObject* parent = nullptr) : QObject(parent) {}

    QVariant value() const { return trigger_.value(); }
    void setValue(const QVariant& value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() override { complete_ = true; }

signals:
    void valueChanged();
    void enabledChanged();
    void fired();

private:
    TriggerValue trigger_;
    bool enabled_ = true;
    bool complete_ = false;
};

}  // namespace tirvanel
