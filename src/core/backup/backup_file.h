#pragma once

#include "core/backup/backup.h"

#include <QString>

namespace tirvanel {

// Reads the file the learner chose and checks all of it; throws BackupError
// (`unreadable` when the file cannot be opened or is far too large to be a
// backup).
Backup readBackupFile(const QString& path);
// Writes atomically: a failed write leaves what was there. False on failure,
// with the reason in `error`.
bool writeBackupFile(const QString& path, const Backup& backup, QString* error = nullptr);

}  // namespace tirvanel
