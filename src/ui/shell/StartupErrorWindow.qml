import QtQuick
import QtQuick.Controls.Material

// Shown when the application cannot start (a bundle that cannot be read, a
// preference store that cannot be opened). It needs nothing of the
// application's state, which does not exist then.
ApplicationWindow {
    id: window

    required property string message
    required property color pageColor
    required property color inkColor
    required property color dangerColor

    objectName: "startup-error"
    width: 560
    height: 320
    visible: true
    title: "Tirvanel"
    color: pageColor

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            text: "⚠"
            font.pixelSize: 40
            color: window.dangerColor
        }
        Label {
            objectName: "startup-error-message"
            width: parent.width
            text: window.message
            wrapMode: Text.WrapAnywhere
            color: window.inkColor
            font.pixelSize: 15
        }
        Button {
            text: "OK"
            onClicked: Qt.exit(1)
        }
    }
}
