pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import Tirvanel.App
import Tirvanel.Settings
import Tirvanel.Study

// The tester section with tester mode on (as in every screen test): the
// count follows real logging, the code is stored trimmed, copying puts the
// export on the clipboard, deleting asks first, and sending with a save path
// writes the export there or says that it failed.
Item {
    id: root

    width: 420
    height: 860

    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: sectionComponent

        BetaSection {
            width: root.width - 32
            x: 16
        }
    }

    // Opening a passage logs "study_open".
    Component {
        id: studyComponent

        StudyController {
            passageId: "bereishis-5752/01"
        }
    }

    Component {
        id: folderComponent

        FolderListModel {
            showDirs: false
        }
    }

    Component {
        id: pasteComponent

        TextEdit {}
    }

    TestCase {
        name: "BetaSection"
        when: windowShown
        visible: true

        property var messages: []

        function init() {
            SettingsNotifier.setLang("en");
            Telemetry.clear();
            Telemetry.testerCode = "";
            messages = [];
        }

        function make(): Item {
            const section = createTemporaryObject(sectionComponent, root);
            verify(section);
            section.message.connect((text, duration) => messages.push(text));
            waitForRendering(section);
            return section;
        }

        function item(parent: Item, key: string): Item {
            const found = findChild(parent, key);
            verify(found, key);
            return found;
        }

        function clipboard(): string {
            const edit = createTemporaryObject(pasteComponent, root);
            edit.paste();
            return edit.text;
        }

        // The size in bytes of the file `name` in /tmp, once it is listed.
        function fileSize(name: string): int {
            const folder = createTemporaryObject(folderComponent, root, {
                folder: "file:///tmp",
                nameFilters: [name]
            });
            tryCompare(folder, "status", FolderListModel.Ready);
            tryCompare(folder, "count", 1);
            return folder.get(0, "fileSize");
        }

        function test_1_countFollowsTheLog() {
            const section = make();
            verify(section.visible && section.height > 0);
            compare(item(section, "beta-count").text, "0 events recorded");
            createTemporaryObject(studyComponent, root);
            compare(Telemetry.count, 1);
            compare(item(section, "beta-count").text, "1 events recorded");
            SettingsNotifier.setLang("he");
            compare(item(section, "beta-count").text, "1 אירועים נרשמו");
        }

        function test_2_codeIsStoredTrimmed() {
            const section = make();
            const field = item(section, "tester-code");
            compare(field.Accessible.name, "Tester code (from the facilitator)");
            compare(field.placeholderText, "T01");
            mouseClick(field);
            keyClick(Qt.Key_Space);
            keyClick("T");
            keyClick("0");
            keyClick("7");
            keyClick(Qt.Key_Space);
            compare(field.text, " T07 ");
            compare(Telemetry.testerCode, "T07");
            compare(Telemetry.exportFileName(), "tirvanel-T07.json");
            // A section made later shows the stored code.
            const again = make();
            compare(item(again, "tester-code").text, "T07");
        }

        function test_3_copyPutsTheExportOnTheClipboard() {
            const section = make();
            Telemetry.testerCode = "T01";
            createTemporaryObject(studyComponent, root);
            mouseClick(item(section, "beta-copy"));
            compare(messages, ["Data copied"]);
            const document = JSON.parse(clipboard());
            compare(Object.keys(document), ["format", "tester", "platform", "content", "lang", "exportedAt", "events"]);
            compare(document.tester, "T01");
            compare(document.lang, "en");
            compare(document.events.length, 1);
            compare(document.events[0].e, "study_open");
            compare(document.events[0].p, "bereishis-5752/01");
        }

        function test_4_deleteAsksFirst() {
            const section = make();
            createTemporaryObject(studyComponent, root);
            createTemporaryObject(studyComponent, root);
            compare(item(section, "beta-count").text, "2 events recorded");

            mouseClick(item(section, "beta-clear"));
            const dialog = item(section, "beta-clear-dialog");
            tryCompare(dialog, "opened", true);
            compare(item(dialog, "beta-clear-title").text, "Delete data");
            compare(item(dialog, "beta-clear-text").text, "Delete all events recorded on this device?");
            // Cancel has the keyboard's focus.
            verify(item(dialog, "beta-clear-cancel").activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);
            compare(Telemetry.count, 2);
            verify(item(section, "beta-clear").activeFocus, "focus back on the button");

            mouseClick(item(section, "beta-clear"));
            tryCompare(dialog, "opened", true);
            // Escape cancels too; the keyboard reaches the other answer.
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            compare(Telemetry.count, 2);
            mouseClick(item(section, "beta-clear"));
            tryCompare(dialog, "opened", true);
            keyClick(Qt.Key_Tab);
            verify(item(dialog, "beta-clear-confirm").activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);
            compare(item(section, "beta-count").text, "0 events recorded");
        }

        function test_4b_theMouseAnswersTheQuestionToo() {
            const section = make();
            createTemporaryObject(studyComponent, root);
            const dialog = item(section, "beta-clear-dialog");

            mouseClick(item(section, "beta-clear"));
            tryCompare(dialog, "opened", true);
            mouseClick(item(dialog, "beta-clear-cancel"));
            tryCompare(dialog, "visible", false);
            compare(Telemetry.count, 1);

            mouseClick(item(section, "beta-clear"));
            tryCompare(dialog, "opened", true);
            mouseClick(item(dialog, "beta-clear-confirm"));
            tryCompare(dialog, "visible", false);
            compare(item(section, "beta-count").text, "0 events recorded");
        }

        function test_5_sendWritesTheExport() {
            const section = make();
            Telemetry.testerCode = "T02";
            createTemporaryObject(studyComponent, root);
            const name = "tirvanel-beta-section-" + Date.now() + ".json";
            section.sender.savePath = "/tmp/" + name;
            mouseClick(item(section, "beta-send"));
            compare(messages.length, 1);
            compare(messages[0], "Test data saved to \u2066/tmp/" + name + "\u2069");
            // The file holds the export (the clock stands still, so the
            // document is the same now), in UTF-8.
            const document = Telemetry.exportDocument();
            compare(JSON.parse(document).tester, "T02");
            compare(JSON.parse(document).events.length, 1);
            compare(fileSize(name), unescape(encodeURIComponent(document)).length);
        }

        function test_6_aFailedSaveSaysSo() {
            const section = make();
            // A file cannot go under a regular file, even for root.
            section.sender.savePath = "/etc/hostname/tirvanel-tester.json";
            mouseClick(item(section, "beta-send"));
            compare(messages, ["Sending failed. Try \"Copy\" and paste into WhatsApp."]);
        }
    }
}
