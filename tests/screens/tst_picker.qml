import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home

// The sicha picker over the real home controller: the sample's three texts
// (bereishis 3 passages, lech-lecha 2, vayeira 2), in Hebrew.
Item {
    id: root

    width: 420
    height: 860

    HomeController {
        id: home
    }

    Component {
        id: pickerComponent

        SichaPicker {
            controller: home
        }
    }

    SignalSpy {
        id: chosen

        signalName: "chosen"
    }

    TestCase {
        name: "SichaPicker"
        when: windowShown
        visible: true

        function openPicker(canResume: bool): SichaPicker {
            const sheet = createTemporaryObject(pickerComponent, root, {
                canResume: canResume
            });
            verify(sheet);
            chosen.clear();
            chosen.target = sheet;
            sheet.open();
            tryCompare(sheet, "opened", true);
            tryVerify(() => sheet.height > 300);
            return sheet;
        }

        function item(sheet: SichaPicker, key: string): Item {
            const found = findChild(sheet.contentItem, key);
            verify(found, key);
            return found;
        }

        // What each card shows, in the order the cards stand from the top.
        function cards(sheet: SichaPicker, key: string): list<string> {
            const ids = ["tx_bereishis_5752", "tx_lech_lecha_5752", "tx_vayeira_5751"];
            const list = ids.map(id => item(sheet, "pick-" + id));
            list.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y);
            return list.map(card => {
                const part = findChild(card, key);
                return part.visible ? part.text : "";
            });
        }

        function test_1_entriesInCatalogueOrder() {
            const sheet = openPicker(false);
            compare(item(sheet, "picker-title").text, "בחירת שיחה");
            compare(item(sheet, "picker-summary").text, "3 שיחות  ·  0 מתוך 7 קטעים");
            compare(cards(sheet, "work"), ["ליקוטי שיחות — בראשית", "ליקוטי שיחות — לך לך", "ליקוטי שיחות — וירא"]);
            compare(cards(sheet, "ordinal"), ["א", "ב", "ג"]);
            compare(cards(sheet, "kind"), ["שיחה", "שיחה", "שיחה"]);
            compare(cards(sheet, "tag-text"), ["כאן אתם", "", ""]);
            compare(cards(sheet, "progress"), ["0 מתוך 3 קטעים", "0 מתוך 2 קטעים", "0 מתוך 2 קטעים"]);
            const card = item(sheet, "pick-tx_lech_lecha_5752");
            compare(card.Accessible.name, "ליקוטי שיחות — לך לך");
            compare(card.Accessible.role, Accessible.Button);
            // Only the home text's card is framed more strongly.
            verify(item(sheet, "pick-tx_bereishis_5752").isCurrent);
            verify(!card.isCurrent);
            verify(!item(sheet, "picker-resume").visible);
        }

        function test_2_progressTagsAndResume() {
            for (const id of ["bereishis-5752/01", "bereishis-5752/02", "bereishis-5752/03", "vayeira-5751/01"])
                ProgressNotifier.record(id, 20, 2);
            // With no choice made, home moved on to the first unfinished text.
            compare(home.textId, "tx_lech_lecha_5752");
            const sheet = openPicker(true);
            compare(item(sheet, "picker-summary").text, "3 שיחות  ·  4 מתוך 7 קטעים");
            compare(cards(sheet, "tag-text"), ["הושלמה", "כאן אתם", ""]);
            compare(cards(sheet, "progress"), ["3 מתוך 3 קטעים", "0 מתוך 2 קטעים", "1 מתוך 2 קטעים"]);
            // A complete text's coin holds a check instead of its ordinal.
            compare(cards(sheet, "ordinal"), ["", "ב", "ג"]);
            compare(findChild(item(sheet, "pick-tx_vayeira_5751"), "bar").width, findChild(item(sheet, "pick-tx_vayeira_5751"), "bar").parent.width / 2);
            const resume = item(sheet, "picker-resume");
            verify(resume.visible);
            mouseClick(resume);
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], "#resume");
            tryCompare(sheet, "visible", false);
        }

        function test_3_aCardAnswersItsText() {
            const sheet = openPicker(true);
            mouseClick(item(sheet, "pick-tx_vayeira_5751"));
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], "tx_vayeira_5751");
            tryCompare(sheet, "visible", false);
        }

        function test_4_keyboardReachesTheCards() {
            const sheet = openPicker(false);
            const first = item(sheet, "pick-tx_bereishis_5752");
            first.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(item(sheet, "pick-tx_lech_lecha_5752").activeFocus);
            keyClick(Qt.Key_Return);
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], "tx_lech_lecha_5752");
            tryCompare(sheet, "visible", false);
        }

        function test_5_dismissalAnswersNothing() {
            const sheet = openPicker(true);
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            compare(chosen.count, 0);
        }
    }
}
