#pragma once

#include "app/prefs/preference_store.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tirvanel::prefs_test {

using StoredValue = std::variant<QString, qint64, bool, QStringList>;

// One value written under one key by one process and read by another.
struct RoundTripCase {
    std::string name;  // the test's name: letters, digits and "_"
    QString key;
    StoredValue value;
};

// Every type, the awkward strings and the awkward keys; keys are distinct.
const std::vector<RoundTripCase>& roundTripCases();

// The part of the table a case belongs to: "strings", "integers", "booleans",
// "string_lists" or "keys" (awkward keys, whatever their value).
std::string roundTripGroup(const RoundTripCase& roundTrip);

void writeCase(PreferenceStore& store, const RoundTripCase& roundTrip);

// What differs between the case and what `store` reads back under its key
// with the getter of its type; nullopt when they agree.
std::optional<QString> roundTripMismatch(const PreferenceStore& store,
                                         const RoundTripCase& roundTrip);

}  // namespace tirvanel::prefs_test
