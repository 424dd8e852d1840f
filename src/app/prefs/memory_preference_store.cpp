/*
 * Keeps preferences as texts in one hash. The typed setters turn a value into text and hand it to
 * setRaw, where every insertion happens; the typed getters fetch that text through raw and parse
 * it on each read. The written type is not recorded: after setInteger(key, 5), string(key) gives
 * "5" and boolean(key) gives nullopt.
 */
#include "app/prefs/memory_preference_store.h"

#include "app/prefs/preference_text.h"

#include <QtDebug>

namespace tirvanel {

bool MemoryPreferenceStore::contains(const QString& key) const {
    return texts_.contains(key);
}

std::optional<QString> MemoryPreferenceStore::string(const QString& key) const {
    return raw(key);
}

std::optional<qint64> MemoryPreferenceStore::integer(const QString& key) const {
    const std::optional<QString> text = raw(key);
    return text ? integerFromText(*text) : std::nullopt;
}

std::optional<bool> MemoryPreferenceStore::boolean(const QString& key) const {
    const std::optional<QString> text = raw(key);
    return text ? booleanFromText(*text) : std::nullopt;
}

std::optional<QStringList> MemoryPreferenceStore::stringList(const QString& key) const {
    const std::optional<QString> text = raw(key);
    return text ? stringListFromText(*text) : std::nullopt;
}

std::optional<QString> MemoryPreferenceStore::raw(const QString& key) const {
    const auto found = texts_.constFind(key);
    if (found == texts_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QStringList MemoryPreferenceStore::keys() const {
    QStringList keys = texts_.keys();
    // QHash returns its keys in no fixed order; sorting keeps the order that keys() promises.
    keys.sort();
    return keys;
}

void MemoryPreferenceStore::setString(const QString& key, const QString& value) {
    setRaw(key, value);
}

void MemoryPreferenceStore::setInteger(const QString& key, qint64 value) {
    setRaw(key, integerText(value));
}

void MemoryPreferenceStore::setBoolean(const QString& key, bool value) {
    setRaw(key, booleanText(value));
}

void MemoryPreferenceStore::setStringList(const QString& key, const QStringList& value) {
    setRaw(key, stringListText(value));
}

void MemoryPreferenceStore::remove(const QString& key) {
    texts_.remove(key);
}

void MemoryPreferenceStore::setRaw(const QString& key, const QString& text) {
    // All setters pass through here, so an empty key can never enter the hash or show up in
    // keys().
    if (key.isEmpty()) {
        qWarning("preferences: a value without a key is not stored");
        return;
    }
    // Replaces an earlier text under the key, whatever type it was written as.
    texts_.insert(key, text);
}

}  // namespace tirvanel
