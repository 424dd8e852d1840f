import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// Asks before the recorded events are deleted: cancel (the platform's word)
// keeps them, "Delete data" deletes them. Escape or a tap outside cancels.
Popup {
    id: confirm

    signal confirmed

    objectName: "beta-clear-dialog"
    parent: Overlay.overlay
    x: confirm.parent ? (confirm.parent.width - confirm.width) / 2 : 0
    y: confirm.parent ? (confirm.parent.height - confirm.height) / 2 : 0
    width: Math.min((parent ? parent.width : 360) - 48, 360)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // The style's fade, as every animation, follows reduced motion.
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.reduceMotion ? 0 : 150
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Theme.reduceMotion ? 0 : 120
        }
    }

    // Drawn here: the style's own background has a shadow that the software
    // renderer leaves out, and with it the whole card.
    background: Rectangle {
        radius: 24
        color: Theme.card
        border.width: 1
        border.color: Theme.line
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.navyDeep.r, Theme.navyDeep.g, Theme.navyDeep.b, 0.55)
    }

    contentItem: Column {
        spacing: 14

        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.s.betaClear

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
            objectName: "beta-clear-cancel"
            fill: true
            focus: true
            tone: GoldButton.Navy
            text: qsTranslate("QPlatformTheme", "Cancel")
            onTapped: confirm.close()
        }
        GoldButton {
            objectName: "beta-clear-confirm"
            fill: true
            tone: GoldButton.No
            text: Strings.s.betaClear
            onTapped: {
                confirm.close();
                confirm.confirmed();
            }
        }
    }
}
