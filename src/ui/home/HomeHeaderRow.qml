import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// The row above the home page: the product's name (a tap goes back to the
// top), the way to choose a text when there is more than one, and settings.
Item {
    id: row

    required property bool canPick

    signal titleTapped
    signal pickTapped
    signal settingsTapped

    implicitHeight: 64

    Pressable {
        id: title

        objectName: "home-title"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        label: Strings.s.appName
        width: name.implicitWidth
        height: name.implicitHeight
        onTapped: row.titleTapped()

        Label {
            id: name

            text: Strings.s.appName
            font: Theme.serif(800, 30)
            color: Theme.primary
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Pressable {
            id: pick

            objectName: "picker-button"
            visible: row.canPick
            anchors.verticalCenter: parent.verticalCenter
            label: Strings.s.chooseSicha
            haptic: true
            focusRadius: 20
            width: pickContent.implicitWidth + 24
            height: 40
            onTapped: row.pickTapped()

            Rectangle {
                anchors.fill: parent
                radius: 20
                color: pickHover.hovered ? Theme.raised : Theme.card
                border.color: Theme.line
            }
            Row {
                id: pickContent

                anchors.centerIn: parent
                spacing: 6

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "book"
                    size: 20
                    color: Theme.primary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    // Room for the word only on a window wide enough.
                    visible: row.width >= 380
                    text: Strings.s.sichos
                    font: Theme.labelLarge
                    color: Theme.ink
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: 18
                    color: Theme.muted
                }
            }
            HoverHandler {
                id: pickHover
            }
        }

        IconButton {
            objectName: "settings-button"
            anchors.verticalCenter: parent.verticalCenter
            icon: "settings"
            toolTip: Strings.s.settings
            onTapped: row.settingsTapped()
        }
    }
}
