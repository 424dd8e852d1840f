#pragma once

#include "core/calendar/learning_calendar.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class SettingsNotifier;

// The learning calendar of the chosen city (an unknown id means Brooklyn),
// rebuilt only when the city changes. QML reads it as the `CalendarNode`
// singleton.
class CalendarNode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cityId READ cityId NOTIFY calendarChanged FINAL)
    Q_PROPERTY(bool diaspora READ diaspora NOTIFY calendarChanged FINAL)

public:
    CalendarNode(const SettingsNotifier* settings, QObject* parent);

    static CalendarNode* create(QQmlEngine* engine, QJSEngine*);

    const LearningCalendar& calendar() const { return calendar_; }
    QString cityId() const { return calendar_.city().id; }
    bool diaspora() const { return calendar_.diaspora(); }

signals:
    void calendarChanged();

private:
    void cityMayHaveChanged();

    const SettingsNotifier* settings_;
    LearningCalendar calendar_;
};

}  // namespace tirvanel
