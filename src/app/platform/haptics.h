#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

// Haptic feedback: a selection click, and light, medium and heavy impacts
// (a right answer, a gold button, a wrong answer). Desktop platforms have no
// haptic engine, so there a request is only announced through `requested`,
// which is also how tests see what was asked for. QML reads it as the
// `Haptics` singleton.
class Haptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Impact { SelectionClick, Light, Medium, Heavy };
    Q_ENUM(Impact)

    explicit Haptics(QObject* parent);

    static Haptics* create(QQmlEngine* engine, QJSEngine*);

    void request(Impact impact);
    Q_INVOKABLE void selectionClick() { request(SelectionClick); }
    Q_INVOKABLE void light() { request(Light); }
    Q_INVOKABLE void medium() { request(Medium); }
    Q_INVOKABLE void heavy() { request(Heavy); }

signals:
    void requested(tirvanel::Haptics::Impact impact);
};

}  // namespace tirvanel
