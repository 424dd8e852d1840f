#include "app/state/activity_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"
#include "app/state/calendar_node.h"

namespace tirvanel {

namespace {
const QString kLearningDays = u"learningDays"_qs;
}

ActivityNotifier::ActivityNotifier(PreferenceStore* store, const CalendarNode* calendar,
                                   QObject* parent)
    : QObject(parent), store_(store), calendar_(calendar) {
    load();
}

void ActivityNotifier::reload() {
    load();
    emit changed();
}

void ActivityNotifier::load() {
    PreferenceStore* store = store_;
    days_ = {};
    const std::optional<QStringList> stored = store->stringList(kLearningDays);
    if (!stored) {
        // Missing means no days yet; anything else there is saved before a
        // credit writes over it.
        if (store->contains(kLearningDays)) {
            store->keepAside(kLearningDays);
        }
        return;
    }
    Loaded<LearningDays> loaded = learningDaysFromStored(*stored);
    if (!loaded.intact) {
        store->keepAside(kLearningDays);
    }
    days_ = std::move(loaded.value);
}

ActivityNotifier* ActivityNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->activity();
}

std::optional<QDate> ActivityNotifier::credit(const QDateTime& instant) {
    const std::optional<QDate> day = calendar_->calendar().creditDay(instant);
    if (!day) {
        return std::nullopt;
    }
    const bool added = days_.insert(*day).second;
    // Written even when the day was there: the stored list comes out sorted.
    store_->setStringList(kLearningDays, learningDaysToStored(days_));
    if (added) {
        emit changed();
    }
    return day;
}

}  // namespace tirvanel
