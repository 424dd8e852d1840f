#pragma once

#include "core/stored.h"

#include <QDate>
#include <QStringList>
#include <optional>
#include <set>

namespace tirvanel {

// The civil days on which the learner studied. Kept ordered so that the stored
// list comes out sorted without another pass; the set only ever grows.
using LearningDays = std::set<QDate>;

// A day written exactly "YYYY-MM-DD", as every stored day is; none otherwise.
std::optional<QDate> parseDay(const QString& text);

// Reads the stored "learningDays" list: one "YYYY-MM-DD" text per day, in any
// order. An entry that is not such a date is skipped and marks the value as
// not intact, so that the store keeps the raw list aside before rewriting it.
Loaded<LearningDays> learningDaysFromStored(const QStringList& stored);

// The stored form: one "YYYY-MM-DD" text per day, ascending.
QStringList learningDaysToStored(const LearningDays& days);

}  // namespace tirvanel
