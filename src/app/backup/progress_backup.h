#pragma once

#include "core/backup/backup.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace tirvanel {

class PreferenceStore;
class StringsProvider;
class Clock;

// Saves every stored value to a file the learner chooses, and restores one:
// the chosen file is checked whole first (a refused file changes nothing and
// `told` says why in one line), its summary is offered for confirmation, and
// only then is the store replaced and every store read again, so each screen
// shows the restored progress at once. Before a restore the current values
// are saved aside (`undoFile`), and undoing is a restore of that file.
//
// The dialogs are the screen's: `chooseSaveFile` and `chooseOpenFile` ask it
// for a path, `confirm` for a yes. With `filePath` set (driven runs and tests:
// TIRVANEL_BACKUP_PATH in the environment) no file dialog is asked and that
// path is used for both.
class ProgressBackup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged FINAL)
    // The confirmation's lines: days learnt, passages finished, points, when
    // it was saved.
    Q_PROPERTY(QString pendingSummary READ pendingSummary NOTIFY pendingChanged FINAL)
    Q_PROPERTY(bool pendingIsUndo READ pendingIsUndo NOTIFY pendingChanged FINAL)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged FINAL)
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged FINAL)

public:
    static constexpr auto kPathVariable = "TIRVANEL_BACKUP_PATH";

    struct Services {
        PreferenceStore* store = nullptr;
        const Clock* clock = nullptr;
        const StringsProvider* strings = nullptr;
        std::function<QString()> appVersion;
        // Reads every store again after the values were replaced.
        std::function<void()> reload;
        // Where the values are saved aside before a restore.
        QString undoFile;
    };

    ProgressBackup(Services services, QObject* parent);

    static ProgressBackup* create(QQmlEngine* engine, QJSEngine*);

    bool pending() const { return pending_.has_value(); }
    QString pendingSummary() const;
    bool pendingIsUndo() const { return pendingIsUndo_; }
    bool canUndo() const;
    const QString& undoFile() const { return services_.undoFile; }
    const QString& filePath() const { return filePath_; }
    void setFilePath(const QString& path);

    // The learner pressed "Save progress to a file" / "Restore from a file".
    Q_INVOKABLE void save();
    Q_INVOKABLE void restore();
    // Offers the values saved aside before the last restore.
    Q_INVOKABLE void undo();

    // The dialogs' answers.
    Q_INVOKABLE void saveChosen(const QUrl& file);
    Q_INVOKABLE void openChosen(const QUrl& file);
    Q_INVOKABLE void confirmRestore();
    Q_INVOKABLE void cancelRestore();

    // The whole save, for the dialog's path and for tests: true when written.
    bool saveTo(const QString& path);
    // Checks the file and holds it for confirmation; false (and `told`) when
    // it is refused.
    bool offer(const QString& path, bool isUndo = false);

    // The file name offered in the save dialog: "tirvanel-progress-YYYY-MM-DD.json".
    QString suggestedName() const;

signals:
    void pendingChanged();
    void canUndoChanged();
    void filePathChanged();
    void chooseSaveFile(const QUrl& folder, const QString& fileName);
    void chooseOpenFile(const QUrl& folder);
    void confirm();
    void told(const QString& message);

private:
    QString refusal(const BackupError& error) const;

    Services services_;
    QString filePath_;
    std::optional<Backup> pending_;
    bool pendingIsUndo_ = false;
};

}  // namespace tirvanel
