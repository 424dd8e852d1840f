import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Settings
import Tirvanel.Test

// The reminder block of the settings screen, in Hebrew, in tester mode, with
// a notification service that can schedule.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: blockComponent

        ReminderSettings {
            width: 388
        }
    }

    SignalSpy {
        id: messages

        signalName: "message"
    }

    TestCase {
        name: "ReminderSettings"
        when: windowShown
        visible: true

        function find(parent: QtObject, key: string): QtObject {
            const found = findChild(parent, key);
            verify(found, key);
            return found;
        }

        function openBlock(): Item {
            const block = createTemporaryObject(blockComponent, root);
            verify(block);
            messages.clear();
            messages.target = block;
            return block;
        }

        function cleanup() {
            SettingsNotifier.setReminder(false);
            SettingsNotifier.setReminderMinutes(1200);
            TestReminders.permission = true;
        }

        function test_1_switchTurnsOnAndOff() {
            const block = openBlock();
            verify(block.visible);
            verify(block.height > 100);
            const toggle = find(block, "reminder-switch");
            compare(find(toggle, "note").text, "כל יום בשעה 20:00, ביום שעוד לא למדתם בו. לא נשלחת בשבת וביום טוב.");
            compare(toggle.Accessible.checked, false);
            const before = TestReminders.permissionAsks;
            mouseClick(toggle);
            tryCompare(SettingsNotifier, "reminder", true);
            compare(TestReminders.permissionAsks, before + 1);
            compare(toggle.Accessible.checked, true);
            const asked = TestReminders.permissionAsks;
            // From the keyboard, off asks nothing.
            toggle.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(SettingsNotifier.reminder, false);
            compare(TestReminders.permissionAsks, asked);
        }

        function test_2_refusedShowsTheBlockedDialog() {
            TestReminders.permission = false;
            const opens = TestReminders.settingsOpens;
            const block = openBlock();
            mouseClick(find(block, "reminder-switch"));
            const blocked = find(block, "reminder-blocked");
            tryCompare(blocked, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(blocked, "visible", false);
            compare(SettingsNotifier.reminder, false);
            compare(TestReminders.settingsOpens, opens);
            verify(find(block, "reminder-switch").enabled, "the switch answers again");
        }

        function test_3_timeRowOnlyWhileOn() {
            const block = openBlock();
            const row = find(block, "reminder-time");
            const picker = find(block, "reminder-time-picker");
            compare(find(row, "value").text, "20:00");
            verify(!row.enabled);
            mouseClick(row);
            wait(50);
            verify(!picker.opened, "no picker while the reminder is off");

            SettingsNotifier.setReminder(true);
            verify(row.enabled);
            mouseClick(row);
            tryCompare(picker, "opened", true);
            const hours = find(picker.contentItem, "reminder-time-hours");
            compare(hours.currentIndex, 20);
            verify(hours.activeFocus);
            // Keys only: thirteen hours back, tab to the minutes, fifteen on.
            for (let i = 0; i < 13; ++i)
                keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Tab);
            for (let i = 0; i < 15; ++i)
                keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(picker, "visible", false);
            compare(SettingsNotifier.reminderMinutes, 435);
            compare(find(row, "value").text, "07:15");
            compare(find(find(block, "reminder-switch"), "note").text, "כל יום בשעה 07:15, ביום שעוד לא למדתם בו. לא נשלחת בשבת וביום טוב.");

            // Cancelled, nothing changes.
            mouseClick(row);
            tryCompare(picker, "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Escape);
            tryCompare(picker, "visible", false);
            compare(SettingsNotifier.reminderMinutes, 435);
        }

        function test_4_testReminderMessages_data() {
            return [
                { tag: "sent", permission: true, allowed: true, pending: -1, error: "", followUp: false, duration: 8000,
                  text: "נשלחה תזכורת לבדיקה." },
                { tag: "threeAndFollowUp", permission: true, allowed: true, pending: 3, error: "", followUp: true, duration: 8000,
                  text: "נשלחה תזכורת לבדיקה. מתוזמנות עוד 3 תזכורות. ועוד אחת תגיע בעוד כדקה, כמו תזכורת רגילה — אפשר לסגור את האפליקציה ולחכות." },
                { tag: "error", permission: true, allowed: true, pending: -1, error: "unsupported", followUp: false, duration: 8000,
                  text: "לא הצלחנו לשלוח תזכורת: unsupported" },
                { tag: "refused", permission: false, allowed: true, pending: -1, error: "", followUp: false, duration: 0,
                  text: "ההתראות של טירוונל כבויות בטלפון. הדליקו אותן בהגדרות הטלפון ← אפליקציות ← טירוונל ← התראות." }
            ];
        }

        function test_4_testReminderMessages(data) {
            TestReminders.permission = data.permission;
            TestReminders.setCheck(data.allowed, data.pending, data.error, data.followUp);
            const block = openBlock();
            const row = find(block, "reminder-test");
            verify(row.visible, "tester mode is on");
            compare(row.Accessible.name, "שליחת תזכורת לבדיקה, אחת עכשיו ואחת בעוד דקה — לבדוק שהתזכורות מגיעות לטלפון");
            mouseClick(row);
            tryCompare(messages, "count", 1);
            compare(messages.signalArguments[0][0], data.text);
            compare(messages.signalArguments[0][1], data.duration);
        }
    }
}
