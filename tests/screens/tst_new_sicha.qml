import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home

// The new-text sheet over the real home controller, in Hebrew. The test
// application starts as a fresh installation, where every text is known, so
// the text fields stay empty here; what they hold is checked on the
// controller with a store of an earlier release.
Item {
    id: root

    width: 420
    height: 860

    HomeController {
        id: home
    }

    Component {
        id: sheetComponent

        NewSichaSheet {
            controller: home
        }
    }

    SignalSpy {
        id: went

        signalName: "go"
    }

    SignalSpy {
        id: later

        signalName: "later"
    }

    TestCase {
        name: "NewSichaSheet"
        when: windowShown
        visible: true

        function openSheet(): NewSichaSheet {
            const sheet = createTemporaryObject(sheetComponent, root);
            verify(sheet);
            went.clear();
            later.clear();
            went.target = sheet;
            later.target = sheet;
            sheet.open();
            tryCompare(sheet, "opened", true);
            tryVerify(() => sheet.height > 200);
            return sheet;
        }

        function item(sheet: NewSichaSheet, key: string): Item {
            const found = findChild(sheet.contentItem, key);
            verify(found, key);
            return found;
        }

        function test_1_textsAndButtons() {
            const sheet = openSheet();
            compare(sheet.objectName, "new-sicha-sheet");
            compare(home.announceTextId, "");
            compare(item(sheet, "new-sicha-title").text, "שיחה חדשה!");
            compare(item(sheet, "new-sicha-go").text, "לשיחה");
            compare(item(sheet, "new-sicha-go").icon, "arrow-down");
            compare(item(sheet, "new-sicha-later").text, "אחר כך");
            // The title sits above the buttons, the way to the text first.
            verify(item(sheet, "new-sicha-title").mapToItem(null, 0, 0).y < item(sheet, "new-sicha-go").mapToItem(null, 0, 0).y);
            verify(item(sheet, "new-sicha-go").mapToItem(null, 0, 0).y < item(sheet, "new-sicha-later").mapToItem(null, 0, 0).y);
        }

        function test_2_goAnswersAndCloses() {
            const sheet = openSheet();
            mouseClick(item(sheet, "new-sicha-go"));
            compare(went.count, 1);
            compare(later.count, 0);
            tryCompare(sheet, "visible", false);
        }

        function test_3_laterAnswersAndCloses() {
            const sheet = openSheet();
            mouseClick(item(sheet, "new-sicha-later"));
            compare(later.count, 1);
            compare(went.count, 0);
            tryCompare(sheet, "visible", false);
        }

        function test_4_keyboardAndDismissal() {
            let sheet = openSheet();
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            compare(went.count + later.count, 0);

            sheet = openSheet();
            item(sheet, "new-sicha-go").forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(item(sheet, "new-sicha-later").activeFocus);
            keyClick(Qt.Key_Space);
            compare(later.count, 1);
            tryCompare(sheet, "visible", false);
        }
    }
}
