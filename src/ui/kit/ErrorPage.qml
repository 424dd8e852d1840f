import QtQuick
import QtQuick.Controls.Material
import Tirvanel.App

// The router's page for a location that matches no route.
Rectangle {
    id: page

    required property string location

    objectName: "error-page"
    color: Theme.background

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "404"
            font: Theme.displayMedium
            color: Theme.danger
        }
        Label {
            objectName: "error-location"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: page.location
            color: Theme.muted
            LayoutMirroring.enabled: false
        }
        GoldButton {
            objectName: "error-home"
            anchors.horizontalCenter: parent.horizontalCenter
            tone: GoldButton.Ghost
            icon: "arrow"
            iconMirrored: !page.LayoutMirroring.enabled
            text: Strings.s.back
            onTapped: Router.go("/")
        }
    }
}
