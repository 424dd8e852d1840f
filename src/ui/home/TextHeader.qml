import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// The home text's title above its journey: which text of how many, whether
// it is new, its own title and an ornament. With more than one text a tap
// opens the picker.
Pressable {
    id: header

    required property HomeController controller
    required property bool canPick

    enabled: header.canPick
    label: header.controller.stationLine + ", " + header.controller.work
    implicitHeight: content.implicitHeight + 16

    Column {
        id: content

        width: parent.width
        y: 8
        spacing: 8

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Rectangle {
                objectName: "sicha-new"
                visible: header.controller.textIsNew
                anchors.verticalCenter: parent.verticalCenter
                width: newLabel.implicitWidth + 16
                height: 24
                radius: 12
                color: Theme.gold

                Label {
                    id: newLabel

                    anchors.centerIn: parent
                    text: Strings.s.newBadge
                    font: Theme.labelMedium
                    color: Theme.navyDeep
                }
            }
            Label {
                objectName: "sicha-of"
                anchors.verticalCenter: parent.verticalCenter
                text: header.controller.stationLine
                font: Theme.labelLarge
                color: Theme.muted
            }
            Icon {
                visible: header.canPick
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: 18
                color: Theme.muted
            }
        }
        Label {
            objectName: "sicha-" + header.controller.work
            x: 24
            width: parent.width - 48
            text: header.controller.work
            // The work's own title reads right to left in any interface.
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
            textFormat: Text.PlainText
            font: Theme.serif(700, 24)
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 14
        }
    }
}
