#include "app/prefs/preference_store.h"

namespace tirvanel {

QString PreferenceStore::asideKey(const QString& key, int copy) {
    const QString first = key + QStringLiteral(".unreadable");
    return copy <= 1 ? first : first + u'.' + QString::number(copy);
}

bool PreferenceStore::keepAside(const QString& key) {
    const std::optional<QString> text = raw(key);
    if (!text) {
        return false;
    }
    // Copies are numbered without gaps, so the first free name ends the
    // search; a text kept before (the same value met again at the next
    // start) is not copied twice.
    int copy = 1;
    for (; contains(asideKey(key, copy)); ++copy) {
        if (raw(asideKey(key, copy)) == text) {
            return false;
        }
    }
    setString(asideKey(key, copy), *text);
    return true;
}

}  // namespace tirvanel
