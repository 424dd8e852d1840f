import QtQuick
import QtQuick.Dialogs
import Tirvanel.App
import Tirvanel.Settings

// Where to save the tester data on a desktop, which has no share sheet.
Item {
    id: dialogs

    required property BetaSender sender

    FileDialog {
        id: saveDialog

        objectName: "beta-save-dialog"
        fileMode: FileDialog.SaveFile
        nameFilters: ["JSON (*.json)"]
        defaultSuffix: "json"
        // Qt's own word, in the interface language: Qt Quick's own dialog
        // would otherwise say "Open".
        acceptLabel: qsTranslate("QPlatformTheme", "Save")
        onAccepted: dialogs.sender.saveChosen(saveDialog.selectedFile)
        onRejected: dialogs.sender.saveDeclined()
    }

    Connections {
        target: dialogs.sender

        function onChooseFile(folder: url, fileName: string) {
            saveDialog.currentFolder = folder;
            saveDialog.selectedFile = folder + "/" + fileName;
            saveDialog.open();
        }
    }
}
