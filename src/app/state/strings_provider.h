#pragma once

#include "core/strings/strings.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class SettingsNotifier;

// `S` for the current interface language. It watches only the language, so
// screens that show texts rebuild when, and only when, the language changes.
class StringsProvider : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Strings)
    QML_SINGLETON
    Q_PROPERTY(tirvanel::S s READ s NOTIFY changed FINAL)

public:
    explicit StringsProvider(const SettingsNotifier* settings, QObject* parent = nullptr);

    static StringsProvider* create(QQmlEngine* engine, QJSEngine*);

    const S& s() const { return s_; }

signals:
    void changed();

private:
    const SettingsNotifier* settings_;
    S s_;
};

}  // namespace tirvanel
