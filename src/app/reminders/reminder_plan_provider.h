#pragma once

#include "core/calendar/learning_calendar.h"
#include "core/calendar/learning_days.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace tirvanel {

class Clock;
class SettingsNotifier;

// The planned reminder times: none while the reminder is off, else the plan
// from the clock's current time for the calendar and the learnt days. It is
// recomputed when the settings, the calendar or the learnt days change, not as
// time passes, and tells its watchers only when the list really changed.
class ReminderPlan : public QObject {
    Q_OBJECT

public:
    using CalendarSource = std::function<LearningCalendar()>;
    using LearningDaysSource = std::function<LearningDays()>;

    // The sources are read at each computation; their owners call
    // inputsChanged() when they change (the settings are watched here).
    ReminderPlan(const SettingsNotifier* settings, const Clock* clock, CalendarSource calendar,
                 LearningDaysSource learnedDays, QObject* parent = nullptr);

    // Computed on first use.
    const QList<QDateTime>& times() const;

public slots:
    // The calendar or the learnt days changed.
    void inputsChanged();

signals:
    void changed();

private:
    QList<QDateTime> compute() const;

    const SettingsNotifier* settings_;
    const Clock* clock_;
    CalendarSource calendar_;
    LearningDaysSource learnedDays_;
    mutable std::optional<QList<QDateTime>> times_;
};

}  // namespace tirvanel
