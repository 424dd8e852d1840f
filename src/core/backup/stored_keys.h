#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <variant>

namespace tirvanel {

// The four kinds of value the preference store holds.
enum class ValueKind { string, integer, boolean, stringList };

QString valueKindName(ValueKind kind);  // "string", "integer", "boolean", "stringList"
std::optional<ValueKind> valueKindFromName(const QString& name);

using StoredValue = std::variant<QString, qint64, bool, QStringList>;

ValueKind kindOf(const StoredValue& value);

// The kind each key of the app is stored as; nullopt for a key the app does
// not own (a copy kept aside, or a key of a newer version).
std::optional<ValueKind> knownKind(const QString& key);

// Whether the store that owns `key` reads `value` in full, with the same
// reader it uses at start-up. A key the app does not own is taken as it is.
bool isReadableValue(const QString& key, const StoredValue& value);

}  // namespace tirvanel
