pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// A 24-hour time of day: two wheels, hours and minutes, always left to right
// as a clock reads. `picked` gives the minutes after midnight; cancelling
// gives nothing. Arrow keys turn the wheel in focus, Tab moves between them,
// Enter confirms and Escape cancels.
Popup {
    id: picker

    // Where the wheels stand when the picker opens.
    property int startHour: 0
    property int startMinute: 0

    signal picked(int minutes)

    function openAt(hour: int, minute: int) {
        picker.startHour = hour;
        picker.startMinute = minute;
        picker.open();
    }

    function confirm() {
        picker.picked(hours.currentIndex * 60 + minutes.currentIndex);
        picker.close();
    }

    objectName: "reminder-time-picker"
    parent: Overlay.overlay
    modal: true
    focus: true
    z: 3
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min((picker.parent ? picker.parent.width : 0) - 48, 320)
    x: picker.parent ? (picker.parent.width - picker.width) / 2 : 0
    y: picker.parent ? (picker.parent.height - picker.height) / 2 : 0
    padding: 20

    // Placed at once, not turned there, and only once laid out: a wheel
    // placed before it has its size shows the wrong number.
    onOpened: {
        hours.currentIndex = picker.startHour;
        minutes.currentIndex = picker.startMinute;
        hours.positionViewAtIndex(picker.startHour, Tumbler.Center);
        minutes.positionViewAtIndex(picker.startMinute, Tumbler.Center);
        hours.forceActiveFocus();
    }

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
        spacing: 12
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.s.reminderTime

        Keys.onReturnPressed: picker.confirm()
        Keys.onEnterPressed: picker.confirm()

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.reminderTime
            font: Theme.sans(17, Font.ExtraBold)
            color: Theme.ink
        }

        // Hours then minutes, left to right in every language.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            ReminderWheel {
                id: hours

                objectName: "reminder-time-hours"
                model: 24
                label: Strings.s.reminderTime
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font: Theme.sans(28, Font.ExtraBold)
                color: Theme.ink
            }
            ReminderWheel {
                id: minutes

                objectName: "reminder-time-minutes"
                model: 60
                label: Strings.s.reminderTime
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Pressable {
                objectName: "reminder-time-cancel"
                width: cancelText.implicitWidth + 28
                height: 44
                label: cancelText.text
                onTapped: picker.close()

                Text {
                    id: cancelText

                    anchors.centerIn: parent
                    text: qsTranslate("QPlatformTheme", "Cancel")
                    font: Theme.sans(16, Font.Bold)
                    color: Theme.goldDeep
                }
            }
            Pressable {
                objectName: "reminder-time-ok"
                width: okText.implicitWidth + 28
                height: 44
                label: okText.text
                onTapped: picker.confirm()

                Text {
                    id: okText

                    anchors.centerIn: parent
                    text: qsTranslate("QPlatformTheme", "OK")
                    font: Theme.sans(16, Font.Bold)
                    color: Theme.goldDeep
                }
            }
        }
    }
}
