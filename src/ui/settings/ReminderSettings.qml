pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The reminder block of the settings screen: the switch with its note, the
// time (only while the reminder is on) and, in tester mode, a test reminder.
// Where the platform cannot deliver reminders it is hidden and takes no room.
Column {
    id: block

    signal message(string text, int duration)

    visible: flow.supported
    height: block.visible ? block.implicitHeight : 0
    spacing: 2

    ReminderFlow {
        id: flow

        onBlockedAsked: blocked.open()
        onMessage: (text, duration) => block.message(text, duration)
    }

    ReminderTimePicker {
        id: picker

        onPicked: minutes => flow.setMinutes(minutes)
    }

    ReminderBlockedDialog {
        id: blocked

        onAnswered: openSettings => flow.answerBlocked(openSettings)
    }

    ReminderRow {
        objectName: "reminder-switch"
        width: block.width
        icon: "bell"
        title: Strings.s.reminder
        note: Strings.s.reminderNote(flow.formatTime(SettingsNotifier.reminderMinutes))
        checkable: true
        checked: SettingsNotifier.reminder
        enabled: !flow.busy
        onTapped: flow.switchTo(!SettingsNotifier.reminder)
    }

    ReminderRow {
        objectName: "reminder-time"
        width: block.width
        icon: "clock"
        title: Strings.s.reminderTime
        value: flow.formatTime(SettingsNotifier.reminderMinutes)
        enabled: SettingsNotifier.reminder
        onTapped: picker.openAt(flow.hourOf(SettingsNotifier.reminderMinutes), flow.minuteOf(SettingsNotifier.reminderMinutes))
    }

    ReminderRow {
        objectName: "reminder-test"
        width: block.width
        visible: Telemetry.enabled
        icon: "bell"
        title: Strings.s.reminderTest
        note: Strings.s.reminderTestSub
        onTapped: flow.sendTest()
    }
}
