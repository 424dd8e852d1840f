/*
 * Converts between the preference store and a Backup held in memory, with no file access of its
 * own. snapshotOf reads each key by the kind the app declares for it and keeps what passes the
 * readability check. replaceAll goes the other way, and the type each value holds picks the setter
 * that writes it.
 */
#include "app/backup/store_backup.h"

#include "app/prefs/preference_store.h"

#include <set>

namespace tirvanel {

namespace {
std::optional<StoredValue> typedValue(const PreferenceStore& store, const QString& key,
                                      std::optional<ValueKind> kind) {
    // The kind comes from knownKind; without one there is no type to read by.
    if (!kind) {
        // A key the app does not own: its text, exactly as stored.
        if (std::optional<QString> raw = store.raw(key)) {
            return StoredValue(*raw);
        }
        return std::nullopt;
    }
    switch (*kind) {
        case ValueKind::string:
            if (std::optional<QString> value = store.string(key)) {
                return StoredValue(*value);
            }
            break;
        case ValueKind::integer:
            if (std::optional<qint64> value = store.integer(key)) {
                return StoredValue(*value);
            }
            break;
        case ValueKind::boolean:
            if (std::optional<bool> value = store.boolean(key)) {
                return StoredValue(*value);
            }
            break;
        case ValueKind::stringList:
            if (std::optional<QStringList> value = store.stringList(key)) {
                return StoredValue(*value);
            }
            break;
    }
    // The store gave no value of the declared kind, so snapshotOf skips the key.
    return std::nullopt;
}
}  // namespace

Backup snapshotOf(const PreferenceStore& store, const QDateTime& savedAt,
                  const QString& appVersion) {
    Backup backup;
    backup.savedAt = savedAt.toUTC();
    backup.appVersion = appVersion;
    for (const QString& key : store.keys()) {
        std::optional<StoredValue> value = typedValue(store, key, knownKind(key));
        if (value && isReadableValue(key, *value)) {
            backup.values.push_back({key, std::move(*value)});
        }
    }
    return backup;
}

// With a and b stored and a backup of b and c, a is removed, b is overwritten and c is added.
void replaceAll(PreferenceStore& store, const Backup& backup) {
    std::set<QString> kept;
    for (const Backup::Entry& entry : backup.values) {
        kept.insert(entry.key);
    }
    for (const QString& key : store.keys()) {
        if (!kept.contains(key)) {
            store.remove(key);
        }
    }
    for (const Backup::Entry& entry : backup.values) {
        std::visit(
            [&](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                // Types are compared exactly, so a bool is never written as an integer. The last
                // branch takes whatever remains, here the string list; a new kind of value needs
                // its own branch before it.
                if constexpr (std::is_same_v<Value, QString>) {
                    store.setString(entry.key, value);
                } else if constexpr (std::is_same_v<Value, qint64>) {
                    store.setInteger(entry.key, value);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    store.setBoolean(entry.key, value);
                } else {
                    store.setStringList(entry.key, value);
                }
            },
            entry.value);
    }
    // Flushed once, after the removals and writes are all made.
    store.flush();
}

}  // namespace tirvanel
