import QtQuick
import QtQuick.Dialogs
import Tirvanel.App

// The dialogs a sharer asks for on a desktop: where to save the image, and
// whether to replace a file of that name. The save dialog itself does not
// ask (the sharer does, the same way on every platform).
Item {
    id: dialogs

    required property Sharer sharer

    FileDialog {
        id: saveDialog

        objectName: "save-image-dialog"
        fileMode: FileDialog.SaveFile
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        options: FileDialog.DontConfirmOverwrite
        // Qt's own word, in the interface language: Qt Quick's own dialog
        // would otherwise say "Open".
        acceptLabel: qsTranslate("QPlatformTheme", "Save")
        onAccepted: dialogs.sharer.saveChosen(saveDialog.selectedFile)
        onRejected: dialogs.sharer.saveDeclined()
    }

    MessageDialog {
        id: replaceDialog

        objectName: "replace-image-dialog"
        title: Strings.s.share
        buttons: MessageDialog.Yes | MessageDialog.No
        onAccepted: dialogs.sharer.replaceAnswered(true)
        onRejected: dialogs.sharer.replaceAnswered(false)
    }

    Connections {
        target: dialogs.sharer

        function onChooseFile(folder: url, fileName: string) {
            saveDialog.currentFolder = folder;
            saveDialog.selectedFile = folder + "/" + fileName;
            saveDialog.open();
        }
        function onConfirmReplace(question: string) {
            replaceDialog.text = question;
            replaceDialog.open();
        }
    }
}
