#pragma once

#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "core/content/content_bundle.h"

#include <QDateTime>
#include <QTimeZone>
#include <memory>

namespace tirvanel::test {

// An application with no content and an empty store, on a weekday afternoon
// in the default city: no rest is in force, so sounds pass the gate.
inline std::unique_ptr<AppContext> quietContext() {
    AppContext::Fixed fixed;
    fixed.bundle = std::make_shared<const ContentBundle>();
    fixed.prefs = std::make_unique<MemoryPreferenceStore>();
    fixed.clock =
        Clock::startingAt(QDateTime({2025, 6, 11}, {15, 0}, QTimeZone("America/New_York")));
    return std::make_unique<AppContext>(std::move(fixed));
}

}  // namespace tirvanel::test
