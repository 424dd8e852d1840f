import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A passage that cannot be played (an unknown id, content that fails to
// read): what went wrong, and the way home.
Rectangle {
    id: page

    property string message

    objectName: "game-error"
    color: Theme.background

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Text {
            objectName: "game-error-message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: page.message
            font: Theme.sans(15)
            color: Theme.muted
        }
        GoldButton {
            objectName: "game-error-home"
            anchors.horizontalCenter: parent.horizontalCenter
            tone: GoldButton.Ghost
            text: Strings.s.home
            onTapped: Router.go("/")
        }
    }
}
