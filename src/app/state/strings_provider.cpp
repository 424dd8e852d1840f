/*
 * Holds an `S` built for the settings' language and replaces it on each `langChanged`.
 */
#include "app/state/strings_provider.h"

#include "app/app_context.h"
#include "app/state/settings_notifier.h"

namespace tirvanel {

StringsProvider::StringsProvider(const SettingsNotifier* settings, QObject* parent)
    : QObject(parent), settings_(settings), s_(settings->settings().lang) {
    connect(settings, &SettingsNotifier::langChanged, this, [this] {
        // `SettingsNotifier` updates its record before it signals, so this already reads the new
        // language.
        s_ = S(settings_->settings().lang);
        emit changed();
    });
}

StringsProvider* StringsProvider::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->strings();
}

}  // namespace tirvanel
