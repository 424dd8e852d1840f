import QtQuick
import QtQuick.Dialogs
import Tirvanel.App
import Tirvanel.Settings

// Where to save the progress and which file to restore, then the question
// before the progress on this device is replaced.
Item {
    id: dialogs

    // Where the keyboard's focus goes back to once answered.
    property Item returnFocus
    readonly property bool asking: confirm.opened

    FileDialog {
        id: saveDialog

        objectName: "backup-save-dialog"
        fileMode: FileDialog.SaveFile
        nameFilters: ["JSON (*.json)"]
        defaultSuffix: "json"
        acceptLabel: qsTranslate("QPlatformTheme", "Save")
        onAccepted: ProgressBackup.saveChosen(saveDialog.selectedFile)
    }

    FileDialog {
        id: openDialog

        objectName: "backup-open-dialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["JSON (*.json)", qsTranslate("QFileDialog", "All Files (*)")]
        acceptLabel: qsTranslate("QPlatformTheme", "Open")
        onAccepted: ProgressBackup.openChosen(openDialog.selectedFile)
    }

    BackupConfirm {
        id: confirm

        returnFocus: dialogs.returnFocus
    }

    Connections {
        target: ProgressBackup

        function onChooseSaveFile(folder: url, fileName: string) {
            saveDialog.currentFolder = folder;
            saveDialog.selectedFile = folder + "/" + fileName;
            saveDialog.open();
        }
        function onChooseOpenFile(folder: url) {
            openDialog.currentFolder = folder;
            openDialog.open();
        }
        function onConfirm() {
            confirm.open();
        }
    }
}
