import QtQuick
import Tirvanel.App

// A screen that cannot show what it was opened for: what happened, the
// detail for a report (left to right, small), and the way home.
Rectangle {
    id: page

    property string icon: "book"
    required property string title
    property string detail
    // The home button's identity key.
    property string homeKey: "message-home"

    color: Theme.background

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: page.icon
            size: 48
            color: Theme.danger
        }
        Text {
            objectName: "message-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.title
            font: Theme.titleMedium
            color: Theme.ink
        }
        Text {
            objectName: "message-detail"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: page.detail
            font: Theme.bodySmall
            color: Theme.muted
            LayoutMirroring.enabled: false
        }
        GoldButton {
            objectName: page.homeKey
            anchors.horizontalCenter: parent.horizontalCenter
            tone: GoldButton.Ghost
            icon: "home"
            text: Strings.s.home
            onTapped: Router.go("/")
        }
    }
}
