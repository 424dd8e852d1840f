import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home
import Tirvanel.Settings
import Tirvanel.Test

// The one-time reminder invitation over home, in Hebrew, with a notification
// service that can schedule. The first test meets it as a fresh installation
// does; later ones forget that it was shown to meet it again.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: homeComponent

        ReminderPrompt {
            anchors.fill: parent

            HomeScreen {
                anchors.fill: parent
                focus: true
            }
        }
    }

    TestCase {
        name: "ReminderPrompt"
        when: windowShown
        visible: true

        function find(parent: QtObject, key: string): QtObject {
            const found = findChild(parent, key);
            verify(found, key);
            return found;
        }

        function sheetOf(prompt: Item): QtObject {
            return find(prompt, "reminder-ask");
        }

        function askItem(prompt: Item, key: string): Item {
            return find(sheetOf(prompt).contentItem, key);
        }

        function openHome(): Item {
            const prompt = createTemporaryObject(homeComponent, root);
            verify(prompt);
            return prompt;
        }

        function invited(): Item {
            const prompt = openHome();
            tryCompare(sheetOf(prompt), "opened", true);
            return prompt;
        }

        // Picks a time in the picker the time button opens.
        function pickTime(prompt: Item, hour: int, minute: int) {
            mouseClick(askItem(prompt, "reminder-ask-time"));
            const picker = find(prompt, "reminder-time-picker");
            tryCompare(picker, "opened", true);
            find(picker.contentItem, "reminder-time-hours").currentIndex = hour;
            find(picker.contentItem, "reminder-time-minutes").currentIndex = minute;
            mouseClick(find(picker.contentItem, "reminder-time-ok"));
            tryCompare(picker, "visible", false);
        }

        function cleanup() {
            SettingsNotifier.setReminder(false);
            SettingsNotifier.setReminderMinutes(1200);
            TestReminders.permission = true;
        }

        function test_1_invitesOnceAndNotNowStoresNothing() {
            verify(!SettingsNotifier.reminderAsked);
            const prompt = invited();
            verify(SettingsNotifier.reminderAsked, "marked before it was answered");
            compare(askItem(prompt, "reminder-ask-title").text, "תזכורת יומית?");
            compare(askItem(prompt, "reminder-ask-city-name").text, "ברוקלין");
            compare(askItem(prompt, "reminder-ask-time-text").text, "20:00");
            compare(askItem(prompt, "reminder-ask-yes").text, "כן, להזכיר");

            pickTime(prompt, 7, 15);
            compare(askItem(prompt, "reminder-ask-time-text").text, "07:15");
            compare(SettingsNotifier.reminderMinutes, 1200, "the working time is not stored");

            mouseClick(askItem(prompt, "reminder-ask-later"));
            tryCompare(sheetOf(prompt), "visible", false);
            compare(SettingsNotifier.reminder, false);
            compare(SettingsNotifier.reminderMinutes, 1200);
            compare(TestReminders.permissionAsks, 0);

            // Home built again (another visit, another run) does not ask again.
            prompt.destroy();
            const again = openHome();
            wait(50);
            verify(!sheetOf(again).opened);
        }

        function test_2_escapeDismissesForGood() {
            TestReminders.forgetInvitation();
            const prompt = invited();
            keyClick(Qt.Key_Escape);
            tryCompare(sheetOf(prompt), "visible", false);
            verify(SettingsNotifier.reminderAsked);
            compare(SettingsNotifier.reminder, false);
            prompt.destroy();
            const again = openHome();
            wait(50);
            verify(!sheetOf(again).opened);
        }

        function test_3_waitsWhileHomeIsNotShown() {
            TestReminders.forgetInvitation();
            const prompt = openHome();
            prompt.visible = false;
            wait(50);
            verify(!sheetOf(prompt).opened);
            verify(!SettingsNotifier.reminderAsked);
            prompt.visible = true;
            tryCompare(sheetOf(prompt), "opened", true);
            mouseClick(askItem(prompt, "reminder-ask-later"));
            tryCompare(sheetOf(prompt), "visible", false);
        }

        // The city is chosen over the invitation and saved at once.
        function test_7_cityRowOpensThePicker() {
            TestReminders.forgetInvitation();
            const prompt = invited();
            mouseClick(askItem(prompt, "reminder-ask-city"));
            const cities = find(prompt, "city-picker");
            tryCompare(cities, "opened", true);
            const jerusalem = find(cities.contentItem, "city-jerusalem");
            // Its pills are laid out once the sheet has drawn.
            waitForRendering(cities.contentItem);
            mouseClick(jerusalem);
            tryCompare(SettingsNotifier, "cityId", "jerusalem");
            tryCompare(cities, "visible", false);
            verify(sheetOf(prompt).opened, "the invitation stays");
            compare(askItem(prompt, "reminder-ask-city-name").text, "ירושלים");
            SettingsNotifier.setCity("brooklyn");
        }

        function test_4_yesTurnsOnAtTheWorkingTime() {
            TestReminders.forgetInvitation();
            const asked = TestReminders.permissionAsks;
            const prompt = invited();
            pickTime(prompt, 7, 15);
            // From the keyboard: the main button has the focus.
            verify(askItem(prompt, "reminder-ask-yes").activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(SettingsNotifier, "reminder", true);
            compare(SettingsNotifier.reminderMinutes, 435);
            compare(TestReminders.permissionAsks, asked + 1);
            tryCompare(sheetOf(prompt), "visible", false);
        }

        function test_5_refusedExplainsAndReturnsOn() {
            TestReminders.forgetInvitation();
            TestReminders.permission = false;
            const asked = TestReminders.permissionAsks;
            const opens = TestReminders.settingsOpens;
            const prompt = invited();
            mouseClick(askItem(prompt, "reminder-ask-yes"));
            const blocked = find(prompt, "reminder-blocked");
            tryCompare(blocked, "opened", true);
            compare(find(blocked.contentItem, "reminder-blocked-title").text, "ההתראות של טירוונל כבויות");
            compare(find(blocked.contentItem, "reminder-blocked-body").text, "כדי לקבל תזכורת, צריך לאשר לטירוונל לשלוח התראות. לחצו \"פתיחת ההגדרות\", הדליקו את ההתראות, וחזרו לכאן.");
            verify(sheetOf(prompt).opened, "the invitation waits under the dialog");

            mouseClick(find(blocked.contentItem, "reminder-blocked-open"));
            tryCompare(TestReminders, "settingsOpens", opens + 1);
            tryCompare(blocked, "visible", false);
            compare(SettingsNotifier.reminder, false, "nothing before the return");

            TestReminders.permission = true;
            TestReminders.comeBack();
            tryCompare(SettingsNotifier, "reminder", true);
            compare(TestReminders.permissionAsks, asked + 2);
            tryCompare(find(find(prompt, "reminder-message"), "message-bar-text"), "text", "ההתראות אושרו — התזכורת היומית פועלת.");
            tryCompare(sheetOf(prompt), "visible", false);
        }

        function test_6_refusedAndNotNowLeavesItOff() {
            TestReminders.forgetInvitation();
            TestReminders.permission = false;
            const opens = TestReminders.settingsOpens;
            const prompt = invited();
            mouseClick(askItem(prompt, "reminder-ask-yes"));
            const blocked = find(prompt, "reminder-blocked");
            tryCompare(blocked, "opened", true);
            mouseClick(find(blocked.contentItem, "reminder-blocked-close"));
            tryCompare(sheetOf(prompt), "visible", false);
            compare(SettingsNotifier.reminder, false);
            compare(TestReminders.settingsOpens, opens);
        }
    }
}
