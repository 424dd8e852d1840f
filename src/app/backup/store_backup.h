#pragma once

#include "core/backup/backup.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace tirvanel {

class PreferenceStore;

// Every value in the store, typed as its owner reads it. A value of the app's
// own keys that its store would not read is left out: the store kept it aside
// when it started, and the copy (a key of its own) is in the backup.
Backup snapshotOf(const PreferenceStore& store, const QDateTime& savedAt,
                  const QString& appVersion);

// Makes the store hold exactly the backup's values: keys it lacks are removed.
void replaceAll(PreferenceStore& store, const Backup& backup);

}  // namespace tirvanel
