/*
 * Saves a value's raw text under a second key, using only the store's virtual methods, so each
 * store inherits it.
 */
#include "app/prefs/preference_store.h"

namespace tirvanel {

bool PreferenceStore::keepAside(const QString& key) {
    const QString asideKey = key + QStringLiteral(".unreadable");
    if (contains(asideKey)) {
        return false;
    }
    const std::optional<QString> text = raw(key);
    if (!text) {
        return false;
    }
    setString(asideKey, *text);
    return true;
}

}  // namespace tirvanel
