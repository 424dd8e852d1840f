import QtQuick
import QtQuick.Templates as T
import Tirvanel.App

// The tour card's quiet button (skip): text only, with a soft face while
// pressed. Space, Return and Enter press it from the keyboard.
T.AbstractButton {
    id: button

    implicitWidth: Math.max(56, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 44
    leftPadding: 12
    rightPadding: 12
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: button.text

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Text {
        text: button.text
        font: Theme.sans(15, Font.DemiBold)
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.line
            opacity: button.down ? 0.7 : 0
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.gold
            visible: button.visualFocus
        }
    }
}
