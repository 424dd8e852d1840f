import QtQuick
import QtQuick.Controls.Material
import Tirvanel.App

// Stands in for a screen that is not built yet: shows its route and the
// parameters it was opened with.
Rectangle {
    id: page

    required property string routeName
    required property string location
    required property var params

    objectName: "placeholder-" + routeName
    color: Theme.background

    NavySurface {
        id: band

        width: parent.width
        height: 96

        IconButton {
            objectName: "placeholder-back"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow"
            // The arrow points to where "back" lies in the reading direction.
            iconMirrored: !page.LayoutMirroring.enabled
            toolTip: Strings.s.back
            color: Theme.cream
            onTapped: Router.back()
        }
        Label {
            anchors.centerIn: parent
            text: page.routeName
            font: Theme.titleLarge
            color: Theme.cream
        }
    }

    Column {
        anchors.top: band.bottom
        anchors.topMargin: 32
        x: 24
        width: parent.width - 48
        spacing: 12

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.location
            color: Theme.muted
            // Paths read left to right whatever the interface direction.
            LayoutMirroring.enabled: false
        }
        Repeater {
            model: Object.keys(page.params)
            delegate: Label {
                required property string modelData
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: modelData + ": " + page.params[modelData]
                color: Theme.ink
                LayoutMirroring.enabled: false
            }
        }
    }
}
