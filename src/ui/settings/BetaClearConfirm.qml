import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// Asks before the recorded events are deleted: cancel (the platform's word)
// keeps them, "Delete data" deletes them. Escape or a tap outside cancels.
// Laid over the whole window, as the game's exit question is.
FocusScope {
    id: confirm

    readonly property bool opened: confirm.visible
    // Where the keyboard's focus goes back to once answered.
    property Item returnFocus

    signal confirmed

    function open() {
        confirm.visible = true;
        cancelButton.forceActiveFocus();
    }

    function close() {
        confirm.visible = false;
        if (confirm.returnFocus)
            confirm.returnFocus.forceActiveFocus();
    }

    objectName: "beta-clear-dialog"
    // Over everything in the window, whatever list the section sits in.
    parent: confirm.returnFocus ? confirm.returnFocus.Window.contentItem : null
    anchors.fill: parent
    visible: false
    z: 100

    Accessible.role: Accessible.Dialog
    Accessible.name: Strings.s.betaClear

    Keys.onEscapePressed: event => {
        event.accepted = true;
        confirm.close();
    }

    // The dimmed window; a tap outside the card cancels.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(Theme.navyDeep.r, Theme.navyDeep.g, Theme.navyDeep.b, 0.55)

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => {
                if (!card.contains(mapToItem(card, mouse.x, mouse.y)))
                    confirm.close();
            }
        }
    }

    Rectangle {
        id: card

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
                objectName: "beta-clear-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.betaClear
                font: Theme.sans(19, Font.ExtraBold)
                color: Theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: Strings.s.betaClear
            }
            Text {
                objectName: "beta-clear-text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.betaClearConfirm
                font: Theme.sans(15)
                color: Theme.muted
            }
            GoldButton {
                id: cancelButton

                objectName: "beta-clear-cancel"
                fill: true
                tone: GoldButton.Navy
                text: qsTranslate("QPlatformTheme", "Cancel")
                KeyNavigation.tab: confirmButton
                onTapped: confirm.close()
            }
            GoldButton {
                id: confirmButton

                objectName: "beta-clear-confirm"
                fill: true
                tone: GoldButton.No
                text: Strings.s.betaClear
                KeyNavigation.tab: cancelButton
                onTapped: {
                    confirm.close();
                    confirm.confirmed();
                }
            }
        }
    }
}
