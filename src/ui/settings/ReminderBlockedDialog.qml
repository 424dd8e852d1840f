pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// Notifications are off for the app: how to allow them, with a way to the
// platform's settings. `answered` tells whether the learner chose to open
// them; closing the dialog any other way answers no.
Popup {
    id: dialog

    property bool openChosen: false

    signal answered(bool openSettings)

    function choose(open: bool) {
        dialog.openChosen = open;
        dialog.close();
    }

    objectName: "reminder-blocked"
    parent: Overlay.overlay
    modal: true
    focus: true
    z: 2
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min((dialog.parent ? dialog.parent.width : 0) - 48, 380)
    x: dialog.parent ? (dialog.parent.width - dialog.width) / 2 : 0
    y: dialog.parent ? (dialog.parent.height - dialog.height) / 2 : 0
    padding: 22

    onAboutToShow: dialog.openChosen = false
    onOpened: openButton.forceActiveFocus()
    onClosed: dialog.answered(dialog.openChosen)

    Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.navyDeep.r, Theme.navyDeep.g, Theme.navyDeep.b, 0.55)
    }

    background: Rectangle {
        radius: 24
        color: Theme.card
        border.width: 1
        border.color: Theme.line
    }

    contentItem: Column {
        spacing: 14
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.s.reminderBlockedTitle

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            color: Theme.dangerSoft

            ReminderIcon {
                anchors.centerIn: parent
                name: "bell-off"
                size: 30
                color: Theme.danger
            }
        }
        Text {
            objectName: "reminder-blocked-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.reminderBlockedTitle
            font: Theme.sans(19, Font.ExtraBold)
            color: Theme.ink
        }
        Text {
            objectName: "reminder-blocked-body"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.reminderBlockedBody(Qt.platform.os === "ios")
            font: Theme.sans(15)
            lineHeight: 1.25
            color: Theme.muted
        }
        GoldButton {
            id: openButton

            objectName: "reminder-blocked-open"
            width: parent.width
            fill: true
            icon: "settings"
            text: Strings.s.openSettings
            onTapped: dialog.choose(true)
        }
        Pressable {
            objectName: "reminder-blocked-close"
            anchors.horizontalCenter: parent.horizontalCenter
            width: laterText.implicitWidth + 32
            height: 44
            label: Strings.s.reminderLater
            onTapped: dialog.choose(false)

            Text {
                id: laterText

                anchors.centerIn: parent
                text: Strings.s.reminderLater
                font: Theme.sans(16, Font.Bold)
                color: Theme.goldDeep
            }
        }
    }
}
