#include "core/backup/backup_file.h"

#include <QFile>
#include <QSaveFile>

namespace tirvanel {

namespace {
// Far above the largest profile (a full tester log of 20000 events, tens of
// thousands of review cards), far below what would strain memory.
constexpr qint64 kLargestFile = qint64(256) * 1024 * 1024;
}  // namespace

Backup readBackupFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BackupError(BackupError::Kind::unreadable, file.errorString());
    }
    if (file.size() > kLargestFile) {
        throw BackupError(BackupError::Kind::unreadable, u"the file is too large"_qs);
    }
    return readBackup(file.readAll());
}

bool writeBackupFile(const QString& path, const Backup& backup, QString* error) {
    QSaveFile file(path);
    const QByteArray bytes = writeBackup(backup);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    if (error != nullptr) {
        *error = file.errorString();
    }
    return false;
}

}  // namespace tirvanel
