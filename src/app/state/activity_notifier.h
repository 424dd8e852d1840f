#pragma once

#include "core/calendar/learning_days.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <optional>

namespace tirvanel {

class CalendarNode;
class PreferenceStore;

// The days on which the learner studied, stored under "learningDays". The set
// only grows: a finished game or decoding round credits the day that the
// calendar gives for that instant. QML reads it as the `ActivityNotifier`
// singleton.
class ActivityNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Reads the stored list; one that cannot be read (or holds entries that
    // are no dates) is kept aside in the store first.
    ActivityNotifier(PreferenceStore* store, const CalendarNode* calendar, QObject* parent);

    static ActivityNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const LearningDays& days() const { return days_; }

    // Credits the day that studying at `instant` earns and rewrites the stored
    // list; none, and no change, while Shabbos or Yom Tov is in force.
    std::optional<QDate> credit(const QDateTime& instant);

signals:
    void changed();

private:
    void load();
    PreferenceStore* store_;
    const CalendarNode* calendar_;
    LearningDays days_;
};

}  // namespace tirvanel
