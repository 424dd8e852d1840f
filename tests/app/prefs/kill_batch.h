#pragma once

#include "app/prefs/preference_store.h"

#include <QString>
#include <variant>

namespace tirvanel::prefs_test {

// The values the kill test's writer stores in one event-loop turn: every key
// tells the batch's round, and the JSON strings and the list grow with it.
void writeBatch(PreferenceStore& store, qint64 round);

// Checks that `store` holds one whole batch, every key of the same round,
// each with its type and a value the writer could have written. Answers the
// round, or what is wrong.
std::variant<qint64, QString> checkBatch(const PreferenceStore& store);

}  // namespace tirvanel::prefs_test
