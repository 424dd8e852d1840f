/*
 * Holds the learning calendar for the city in the settings: the constructor builds it from the
 * current city id, and each cityChanged signal then leads to a comparison that rebuilds it if the
 * city differs.
 */
#include "app/state/calendar_node.h"

#include "app/app_context.h"
#include "app/state/settings_notifier.h"
#include "core/calendar/city.h"

namespace tirvanel {

CalendarNode::CalendarNode(const SettingsNotifier* settings, QObject* parent)
    : QObject(parent), settings_(settings), calendar_(cityOrBrooklyn(settings->settings().cityId)) {
    connect(settings, &SettingsNotifier::cityChanged, this, &CalendarNode::cityMayHaveChanged);
}

CalendarNode* CalendarNode::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->calendar();
}

void CalendarNode::cityMayHaveChanged() {
    // Two unknown ids both mean Brooklyn: the same calendar, nothing to rebuild.
    const City& city = cityOrBrooklyn(settings_->settings().cityId);
    if (city == calendar_.city()) {
        return;
    }
    // Replaced before the signal, so slots already read the new calendar.
    calendar_ = LearningCalendar(city);
    emit calendarChanged();
}

}  // namespace tirvanel
