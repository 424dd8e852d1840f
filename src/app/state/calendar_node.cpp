/*
 * Keeps one calendar in step with the city in the settings, comparing cities on each cityChanged
 * and signalling only after a real change.
 */
#include "app/state/calendar_node.h"

#include "app/app_context.h"
#include "app/state/settings_notifier.h"
#include "core/calendar/city.h"

namespace tirvanel {

CalendarNode::CalendarNode(const SettingsNotifier* settings, QObject* parent)
    : QObject(parent), settings_(settings), calendar_(settings->settings().city()) {
    connect(settings, &SettingsNotifier::cityChanged, this, &CalendarNode::cityMayHaveChanged);
}

CalendarNode* CalendarNode::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->calendar();
}

void CalendarNode::cityMayHaveChanged() {
    // Two unknown ids both mean Brooklyn: the same calendar, nothing to rebuild.
    const City& city = settings_->settings().city();
    if (city == calendar_.city()) {
        return;
    }
    // Replaced before the signal, so a watcher that reads the calendar in its handler gets the new
    // city's.
    calendar_ = LearningCalendar(city);
    emit calendarChanged();
}

}  // namespace tirvanel
