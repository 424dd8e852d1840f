import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Settings

// The backup rows of the settings screen over the real application: a file
// the reader refuses is told in one line and changes nothing; a good one is
// shown with what it holds before anything is replaced, and cancelling
// keeps everything.
Item {
    id: root

    width: 420
    height: 1400
    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: screenComponent

        SettingsScreen {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "Backup"
        when: windowShown
        visible: true

        function cleanup() {
            ProgressBackup.cancelRestore();
            ProgressBackup.filePath = "";
            SettingsNotifier.setTheme("system");
        }

        function make(): SettingsScreen {
            const screen = createTemporaryObject(screenComponent, root);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function item(parentItem: Item, key: string): Item {
            const found = findChild(parentItem, key);
            verify(found, key);
            return found;
        }

        function dataFile(name: string): string {
            return Qt.resolvedUrl("data/" + name).toString().replace("file://", "");
        }

        function test_rowsBetweenCityAndSharing() {
            const screen = make();
            const keys = ["city", "setting-backup-save", "setting-backup-restore", "share-app"];
            const tops = keys.map(key => item(screen, key).mapToItem(screen, 0, 0).y);
            for (let i = 1; i < tops.length; ++i)
                verify(tops[i] > tops[i - 1], keys[i] + " comes after " + keys[i - 1]);
            compare(item(screen, "setting-backup-restore").Accessible.role, Accessible.Button);
            verify(item(screen, "setting-backup-save").Accessible.name.startsWith("שמירת ההתקדמות לקובץ"));
        }

        function test_aRefusedFileIsToldAndChangesNothing() {
            SettingsNotifier.setTheme("dark");
            const screen = make();
            ProgressBackup.filePath = dataFile("backup_bad_value.json");
            mouseClick(item(screen, "setting-backup-restore"));
            const bar = item(screen, "message-bar-text");
            tryCompare(bar, "text", "ערך בגיבוי אינו קריא (theme) — לא שונה דבר.");
            verify(!item(screen, "backup-confirm-dialog").visible);
            compare(SettingsNotifier.theme, "dark");
        }

        function test_aGoodFileIsShownAndCancelKeepsEverything() {
            SettingsNotifier.setTheme("dark");
            const screen = make();
            ProgressBackup.filePath = dataFile("backup_good.json");
            mouseClick(item(screen, "setting-backup-restore"));
            const dialog = item(screen, "backup-confirm-dialog");
            tryCompare(dialog, "visible", true);
            const summary = item(screen, "backup-confirm-summary").text;
            verify(summary.startsWith("ימי לימוד: 3\nקטעים שהושלמו: 2\nנקודות: 240\nנשמר: "), summary);
            verify(item(screen, "backup-confirm-cancel").activeFocus, "the safe answer has the focus");
            // The rows beneath take no taps while the question is open.
            verify(!item(screen, "settings-page").enabled);
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            verify(!ProgressBackup.pending);
            compare(SettingsNotifier.theme, "dark");
            verify(item(screen, "settings-page").enabled);
        }
    }
}
