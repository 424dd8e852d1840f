import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Asked on Escape during a round: leave for home, or go on playing. Escape
// again goes on playing.
FocusScope {
    id: confirm

    signal leave
    signal stay

    objectName: "game-exit-confirm"

    Accessible.role: Accessible.Dialog
    Accessible.name: Strings.s.tourExitTitle

    Keys.onEscapePressed: event => {
        event.accepted = true;
        confirm.stay();
    }

    // The dimmed screen; a tap outside the card goes on playing.
    Rectangle {
        anchors.fill: parent
        color: Theme.navyDeep
        opacity: 0.55

        MouseArea {
            anchors.fill: parent
            onClicked: confirm.stay()
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        height: column.implicitHeight + 40
        radius: 24
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        Column {
            id: column

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.s.tourExitTitle
                font: Theme.sans(19, Font.ExtraBold)
                color: Theme.ink
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.s.tourExitBody
                font: Theme.sans(15)
                color: Theme.muted
                wrapMode: Text.Wrap
            }
            GoldButton {
                objectName: "game-exit-stay"
                width: parent.width
                fill: true
                focus: true
                text: Strings.s.check
                onTapped: confirm.stay()
            }
            GoldButton {
                objectName: "game-exit-leave"
                width: parent.width
                fill: true
                tone: GoldButton.Ghost
                text: Strings.s.tourExitTitle
                onTapped: confirm.leave()
            }
        }
    }
}
