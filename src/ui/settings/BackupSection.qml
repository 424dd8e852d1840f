import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Settings

// Saving the learner's progress to a file and restoring it: the rows, the
// file dialogs and the question before anything is replaced. What happened
// is said through `message`, which the screen shows in its bar.
Column {
    id: section

    // While the question is open, the rows beneath it take no taps.
    readonly property bool asking: dialogs.asking

    signal message(string text, int duration)

    SettingsHeading {
        text: Strings.s.backupHeading
    }
    SettingsRow {
        id: saveRow

        objectName: "setting-backup-save"
        icon: "arrow-down"
        text: Strings.s.backupSave
        subtitle: Strings.s.backupSaveNote
        onTapped: ProgressBackup.save()
    }
    SettingsRow {
        id: restoreRow

        objectName: "setting-backup-restore"
        icon: "arrow-up"
        text: Strings.s.backupRestore
        subtitle: Strings.s.backupRestoreNote
        onTapped: ProgressBackup.restore()
    }
    SettingsRow {
        id: undoRow

        objectName: "setting-backup-undo"
        visible: ProgressBackup.canUndo
        icon: "replay"
        text: Strings.s.backupUndo
        subtitle: Strings.s.backupUndoNote
        onTapped: ProgressBackup.undo()
    }

    BackupDialogs {
        id: dialogs

        returnFocus: restoreRow
    }

    Connections {
        target: ProgressBackup

        function onTold(text: string) {
            // A path or a refusal is read in full before the bar goes.
            section.message(text, 6000);
        }
    }
}
