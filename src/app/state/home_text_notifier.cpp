/*
 * Keeps the chosen text id in memory, loads it from the store and writes it back when a different
 * one is selected.
 */
#include "app/state/home_text_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"

namespace tirvanel {

namespace {
const QString kHomeText = u"homeText"_qs;
}

HomeTextNotifier::HomeTextNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent), store_(store), selected_(store->string(kHomeText)) {
    if (!selected_ && store->contains(kHomeText)) {
        store->keepAside(kHomeText);
    }
}

void HomeTextNotifier::reload() {
    selected_ = store_->string(kHomeText);
    emit changed();
}

HomeTextNotifier* HomeTextNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->homeText();
}

void HomeTextNotifier::select(const QString& id) {
    // An empty optional equals no id, so a first choice always gets through, even an empty string.
    if (selected_ == id) {
        return;
    }
    selected_ = id;
    emit changed();
    store_->setString(kHomeText, id);
}

}  // namespace tirvanel
