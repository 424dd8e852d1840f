#pragma once

#include "core/backup/stored_keys.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <stdexcept>
#include <vector>

namespace tirvanel {

// Every stored value of the app at one moment, as written to a backup file.
struct Backup {
    static constexpr auto kFormat = "tirvanel-backup";
    static constexpr int kVersion = 1;

    QDateTime savedAt;  // UTC
    QString appVersion;
    struct Entry {
        QString key;
        StoredValue value;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> values;  // sorted by key, each key once
};

// Why a file cannot be restored. The reader checks all of the file before it
// answers, so a refused file never changes anything.
class BackupError : public std::runtime_error {
public:
    enum class Kind {
        unreadable,   // the file cannot be opened or read
        notBackup,    // not JSON, not an object, or another format
        newerFormat,  // a version of the format this build does not know
        damaged,      // the format's own fields are missing or of the wrong kind
        badValue,     // a stored value its store would not read
    };
    BackupError(Kind kind, QString detail);
    Kind kind() const { return kind_; }
    // The key of a bad value, or the field that is wrong; may be empty.
    const QString& detail() const { return detail_; }

private:
    Kind kind_;
    QString detail_;
};

// The document: {"format": "tirvanel-backup", "version": 1, "savedAt":
// ISO-8601 UTC, "appVersion": text, "values": [{"key", "type", "value"}...]}
// with "type" one of "string", "integer", "boolean", "stringList".
QByteArray writeBackup(const Backup& backup);
// Throws BackupError; never returns a part of a file.
Backup readBackup(const QByteArray& bytes);

// What a backup holds, as the learner knows it.
struct BackupSummary {
    int learningDays = 0;
    int passagesFinished = 0;
    int points = 0;  // passages and reading practice
    int reviewCards = 0;
};
BackupSummary summarize(const Backup& backup);

// The version of the format a summary names: "tirvanel-backup/1".
QString backupFormatName();

}  // namespace tirvanel
