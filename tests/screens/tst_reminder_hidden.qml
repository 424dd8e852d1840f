import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home
import Tirvanel.Settings

// With a platform that cannot deliver reminders, nothing of them shows: the
// settings block takes no room and home never invites.
Item {
    id: root

    width: 420
    height: 860

    Column {
        id: list

        width: 388

        Rectangle {
            width: 10
            height: 40
        }
        ReminderSettings {
            id: block

            width: list.width
        }
        Rectangle {
            id: after

            width: 10
            height: 40
        }
    }

    Component {
        id: homeComponent

        ReminderPrompt {
            anchors.fill: parent

            HomeScreen {
                anchors.fill: parent
            }
        }
    }

    TestCase {
        name: "ReminderHidden"
        when: windowShown
        visible: true

        function test_noBlockAndNoInvitation() {
            verify(!block.visible);
            compare(block.height, 0);
            compare(after.y, 40, "the next item follows at once");

            const prompt = createTemporaryObject(homeComponent, root);
            verify(prompt);
            const sheet = findChild(prompt, "reminder-ask");
            verify(sheet);
            wait(100);
            verify(!sheet.opened);
            verify(!SettingsNotifier.reminderAsked, "nothing was asked");
        }
    }
}
