/*
 * Decides whether a value handed to an effect counts as a new trigger, and signals it for QML.
 * Values may arrive wrapped as QJSValue, so emptiness is tested on the script value in that case
 * and on the QVariant otherwise.
 */
#include "effect_trigger.h"

#include <QJSValue>

namespace tirvanel {

namespace {

bool holdsScriptValue(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QJSValue>();
}

}  // namespace

bool TriggerValue::isNone(const QVariant& value) {
    if (holdsScriptValue(value)) {
        const auto script = value.value<QJSValue>();
        return script.isUndefined() || script.isNull();
    }
    return !value.isValid() || value.isNull();
}

bool TriggerValue::same(const QVariant& a, const QVariant& b) {
    // Undefined, null and an invalid variant all match each other, so moving between them is no
    // change.
    if (isNone(a) || isNone(b)) {
        return isNone(a) && isNone(b);
    }
    // Script objects have no value equality: the same object is the same trigger.
    if (holdsScriptValue(a) && holdsScriptValue(b)) {
        return a.value<QJSValue>().strictlyEquals(b.value<QJSValue>());
    }
    return a == b;
}

bool TriggerValue::take(const QVariant& value) {
    if (same(value, value_)) {
        value_ = value;
        return false;
    }
    value_ = value;
    // None is stored too, so a value repeated after it is new again: 1, none, 1 returns true
    // twice.
    return !isNone(value);
}

void EffectTrigger::setValue(const QVariant& value) {
    const bool changed = !TriggerValue::same(value, trigger_.value());
    const bool fresh = trigger_.take(value);
    if (changed) {
        emit valueChanged();
    }
    // A value given while disabled or incomplete is already stored, so enabling later does not
    // fire for it.
    if (fresh && complete_ && enabled_) {
        emit fired();
    }
}

void EffectTrigger::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    emit enabledChanged();
}

}  // namespace tirvanel
