#pragma once

#include "core/calendar/learning_calendar.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class ActivityNotifier;
class CalendarNode;
class NowNotifier;

// The current streak and whether today is already learnt, as of "now".
// Computed on first read; after that recomputed when the calendar, the
// learning days or "now" change, and announced only when it differs. QML
// reads it as the `StreakNode` singleton.
class StreakNode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int days READ days NOTIFY streakChanged FINAL)
    Q_PROPERTY(bool doneToday READ doneToday NOTIFY streakChanged FINAL)

public:
    StreakNode(const CalendarNode* calendar, const ActivityNotifier* activity,
               const NowNotifier* now, QObject* parent);

    static StreakNode* create(QQmlEngine* engine, QJSEngine*);

    Streak streak() const;
    int days() const { return streak().days; }
    bool doneToday() const { return streak().doneToday; }

signals:
    void streakChanged();

private:
    Streak compute() const;
    void inputChanged();

    const CalendarNode* calendar_;
    const ActivityNotifier* activity_;
    const NowNotifier* now_;
    mutable std::optional<Streak> streak_;
};

}  // namespace tirvanel
