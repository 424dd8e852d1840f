import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// What the study screen shows when its passage cannot be shown: why, and
// the way home.
Rectangle {
    id: page

    required property string message

    objectName: "study-error"
    color: Theme.background

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "book"
            size: 48
            color: Theme.danger
        }
        Text {
            objectName: "study-error-text"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.message
            font: Theme.bodyLarge
            color: Theme.muted
        }
        GoldButton {
            objectName: "study-error-home"
            anchors.horizontalCenter: parent.horizontalCenter
            tone: GoldButton.Ghost
            icon: "arrow"
            iconMirrored: !page.LayoutMirroring.enabled
            text: Strings.s.back
            onTapped: Router.go("/")
        }
    }
}
