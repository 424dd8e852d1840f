/*
 * Turns the learner's save, restore and undo requests into backup files and back into stored
 * values. When a path is preset, save and restore use it at once; otherwise signals ask the screen
 * for one, and its answer comes back through saveChosen or openChosen. Restore and undo meet in
 * offer, which parses the file into `pending_`, and nothing in the store changes until
 * confirmRestore. That step first writes the current values to the undo file, then replaces the
 * store and has its readers reload. Outcomes reach the learner through `told`.
 */
#include "app/backup/progress_backup.h"

#include "app/app_context.h"
#include "app/backup/store_backup.h"
#include "app/state/clock.h"
#include "app/state/strings_provider.h"
#include "core/backup/backup_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace tirvanel {

namespace {

QUrl documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return QUrl::fromLocalFile(folder);
}

QString localPath(const QUrl& file) {
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

// A path reads left to right even inside a Hebrew sentence.
QString isolated(const QString& path) {
    return u'\u2066' + QDir::toNativeSeparators(path) + u'\u2069';
}

}  // namespace

ProgressBackup::ProgressBackup(Services services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      filePath_(qEnvironmentVariable(kPathVariable)) {}

// Hands QML the node the context already holds, so C++ and QML share one pending restore.
ProgressBackup* ProgressBackup::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->backups();
}

QString ProgressBackup::pendingSummary() const {
    if (!pending_) {
        return {};
    }
    // Worked out on each call, so the wording follows the current strings and locale. snapshotOf
    // stores the time in UTC, hence the change to local time below.
    const BackupSummary summary = summarize(*pending_);
    // Date and time read left to right even inside a Hebrew sentence.
    const QString savedAt =
        u'\u2066' + QLocale().toString(pending_->savedAt.toLocalTime(), QLocale::ShortFormat) +
        u'\u2069';
    return services_.strings->s().backupSummary(summary.learningDays, summary.passagesFinished,
                                                summary.points, savedAt);
}

void ProgressBackup::setFilePath(const QString& path) {
    if (filePath_ != path) {
        filePath_ = path;
        emit filePathChanged();
    }
}

// Asks the disk each time, so a file left by an earlier run counts too.
bool ProgressBackup::canUndo() const {
    return !services_.undoFile.isEmpty() && QFileInfo::exists(services_.undoFile);
}

QString ProgressBackup::suggestedName() const {
    return u"tirvanel-progress-%1.json"_qs.arg(services_.clock->now().date().toString(Qt::ISODate));
}

void ProgressBackup::save() {
    if (!filePath_.isEmpty()) {
        saveTo(filePath_);
        return;
    }
    emit chooseSaveFile(documentsFolder(), suggestedName());
}

void ProgressBackup::restore() {
    if (!filePath_.isEmpty()) {
        offer(filePath_);
        return;
    }
    emit chooseOpenFile(documentsFolder());
}

// Undo takes the same check and confirmation as a restore; only the flag differs.
void ProgressBackup::undo() {
    offer(services_.undoFile, true);
}

void ProgressBackup::saveChosen(const QUrl& file) {
    const QString path = localPath(file);
    if (path.isEmpty()) {
        emit told(services_.strings->s().backupSaveFailed());
        return;
    }
    saveTo(path);
}

void ProgressBackup::openChosen(const QUrl& file) {
    offer(localPath(file));
}

bool ProgressBackup::saveTo(const QString& path) {
    services_.store->flush();
    const Backup backup = snapshotOf(*services_.store, services_.clock->now(),
                                     services_.appVersion ? services_.appVersion() : QString());
    QString error;
    if (!writeBackupFile(path, backup, &error)) {
        qWarning("backup: could not write %s: %s", qPrintable(path), qPrintable(error));
        emit told(services_.strings->s().backupSaveFailed());
        return false;
    }
    emit told(services_.strings->s().backupSaved(isolated(path)));
    return true;
}

bool ProgressBackup::offer(const QString& path, bool isUndo) {
    try {
        pending_ = readBackupFile(path);
    } catch (const BackupError& error) {
        qWarning("backup: refused %s: %s", qPrintable(path), error.what());
        // A throw leaves `pending_` as it was, so a backup offered earlier is dropped here;
        // otherwise a later yes would restore a file other than the one just refused.
        cancelRestore();
        emit told(refusal(error));
        return false;
    }
    pendingIsUndo_ = isUndo;
    // The summary must be up to date before the screen is asked to show its question.
    emit pendingChanged();
    emit confirm();
    return true;
}

void ProgressBackup::confirmRestore() {
    if (!pending_) {
        return;
    }
    // Taken out first, so a second confirmation finds nothing pending and returns.
    const Backup chosen = std::move(*pending_);
    pending_.reset();
    pendingIsUndo_ = false;
    emit pendingChanged();
    // Nothing is replaced that could not be brought back.
    services_.store->flush();
    // This also runs for an undo. offer has already read that file into memory, so overwriting it
    // loses nothing, and undoing twice returns to the values before the first undo.
    const Backup current = snapshotOf(*services_.store, services_.clock->now(),
                                      services_.appVersion ? services_.appVersion() : QString());
    QString error;
    // Checked in order: a path is set, its folder exists or can be made, the file is written. Any
    // failure leaves the store untouched, but the pending backup is gone and must be chosen again.
    if (services_.undoFile.isEmpty() || !QDir().mkpath(QFileInfo(services_.undoFile).path()) ||
        !writeBackupFile(services_.undoFile, current, &error)) {
        qWarning("backup: could not save aside to %s: %s", qPrintable(services_.undoFile),
                 qPrintable(error));
        emit told(services_.strings->s().backupAsideFailed());
        return;
    }
    replaceAll(*services_.store, chosen);
    if (services_.reload) {
        services_.reload();
    }
    emit canUndoChanged();
    emit told(services_.strings->s().backupRestored());
}

void ProgressBackup::cancelRestore() {
    // Nothing held means no signal, so repeated cancels are harmless.
    if (!pending_ && !pendingIsUndo_) {
        return;
    }
    pending_.reset();
    pendingIsUndo_ = false;
    emit pendingChanged();
}

QString ProgressBackup::refusal(const BackupError& error) const {
    const S& s = services_.strings->s();
    switch (error.kind()) {
        case BackupError::Kind::unreadable:
            return s.backupUnreadable();
        case BackupError::Kind::notBackup:
            return s.backupNotBackup();
        case BackupError::Kind::newerFormat:
            return s.backupNewer();
        case BackupError::Kind::damaged:
            return s.backupDamaged();
        case BackupError::Kind::badValue:
            return s.backupBadValue(error.detail());
    }
    // Reached only by a kind outside the cases above.
    return s.backupDamaged();
}

}  // namespace tirvanel
