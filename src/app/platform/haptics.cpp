#include "app/platform/haptics.h"

#include "app/app_context.h"

namespace tirvanel {

Haptics::Haptics(QObject* parent) : QObject(parent) {}

Haptics* Haptics::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->haptics();
}

void Haptics::request(Impact impact) {
    // The platforms this application is built for have no haptic engine:
    // nothing to drive, only the request to announce.
    emit requested(impact);
}

}  // namespace tirvanel
