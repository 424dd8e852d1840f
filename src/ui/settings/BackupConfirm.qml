import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// What the chosen backup holds, and the question before it replaces the
// progress here: cancel (the platform's word) keeps everything, "Replace"
// restores. Escape or a tap outside cancels. Laid over the whole window.
FocusScope {
    id: confirm

    readonly property bool opened: confirm.visible
    property Item returnFocus
    readonly property string title: ProgressBackup.pendingIsUndo ? Strings.s.backupUndoTitle : Strings.s.backupConfirmTitle

    function open() {
        confirm.visible = true;
        cancelButton.forceActiveFocus();
        appear.restart();
    }

    function close() {
        confirm.visible = false;
        if (confirm.returnFocus)
            confirm.returnFocus.forceActiveFocus();
    }

    function replace() {
        confirm.close();
        ProgressBackup.confirmRestore();
    }

    function cancel() {
        confirm.close();
        ProgressBackup.cancelRestore();
    }

    objectName: "backup-confirm-dialog"
    parent: confirm.returnFocus ? confirm.returnFocus.Window.contentItem : null
    anchors.fill: parent
    visible: false
    z: 100

    Accessible.role: Accessible.Dialog
    Accessible.name: confirm.title

    Keys.onEscapePressed: event => {
        event.accepted = true;
        confirm.cancel();
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(Theme.navyDeep.r, Theme.navyDeep.g, Theme.navyDeep.b, 0.55)

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => {
                if (!card.contains(mapToItem(card, mouse.x, mouse.y)))
                    confirm.cancel();
            }
        }
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 380)
        height: column.implicitHeight + 40
        radius: 24
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        ParallelAnimation {
            id: appear

            NumberAnimation {
                target: card
                property: "scale"
                from: 0.94
                to: 1
                duration: Theme.reduceMotion ? 0 : 180
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: card
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.reduceMotion ? 0 : 140
            }
        }

        // Presses on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: column

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14

            Text {
                objectName: "backup-confirm-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: confirm.title
                font: Theme.sans(19, Font.ExtraBold)
                color: Theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: confirm.title
            }
            Rectangle {
                width: parent.width
                height: summary.implicitHeight + 24
                radius: 14
                color: Theme.raised

                Text {
                    id: summary

                    objectName: "backup-confirm-summary"
                    x: 14
                    y: 12
                    width: parent.width - 28
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    text: ProgressBackup.pendingSummary
                    font: Theme.sans(15, 600)
                    color: Theme.ink
                    Accessible.role: Accessible.StaticText
                    Accessible.name: summary.text
                }
            }
            Text {
                objectName: "backup-confirm-text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.backupConfirmNote
                font: Theme.sans(14)
                color: Theme.muted
            }
            GoldButton {
                id: cancelButton

                objectName: "backup-confirm-cancel"
                fill: true
                tone: GoldButton.Navy
                text: qsTranslate("QPlatformTheme", "Cancel")
                KeyNavigation.tab: replaceButton
                onTapped: Qt.callLater(confirm.cancel)
            }
            GoldButton {
                id: replaceButton

                objectName: "backup-confirm-replace"
                fill: true
                tone: GoldButton.No
                text: Strings.s.backupReplace
                KeyNavigation.tab: cancelButton
                // Once the tap is fully handled: hidden under the finger, the
                // overlay would let the release through to the row beneath.
                onTapped: Qt.callLater(confirm.replace)
            }
        }
    }
}
