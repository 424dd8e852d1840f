import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit

TestCase {
    id: testCase

    name: "KitRankLadder"
    width: 420
    height: 640
    // A TestCase is hidden by default; the controls under test must be seen and touched.
    visible: true
    when: windowShown

    Component {
        id: ladderComponent
        RankLadder {
            width: 380
        }
    }
    Component {
        id: sheetComponent
        RankLadderSheet {}
    }

    readonly property list<string> topDown: ["diamond", "ruby", "sapphire", "platinum", "gold", "silver", "bronze", "copper"]

    function initTestCase() {
        SettingsNotifier.setLang("en");
        SettingsNotifier.setTheme("light");
        tryVerify(() => Qt.colorEqual(Theme.card, "#FFFBF2"), 1000, "the light palette");
    }

    function cleanupTestCase() {
        SettingsNotifier.setLang("he");
        SettingsNotifier.setTheme("system");
    }

    function test_ladderAt1800() {
        const ladder = createTemporaryObject(ladderComponent, testCase, { points: 1800 });
        compare(findChild(ladder, "ladder-title").text, "Ranks");
        compare(findChild(ladder, "ladder-note").text, "Your rank grows with the points you earn: 1800 so far. Every game adds, replays too.");

        const names = [];
        let lastY = -1;
        for (const id of testCase.topDown) {
            const row = findChild(ladder, "rank-" + id);
            verify(row !== null, id);
            const y = row.mapToItem(ladder, 0, 0).y;
            verify(y > lastY, id + " comes below the rank above it");
            lastY = y;
            names.push(findChild(row, "name").text);
        }
        compare(names, ["Diamond", "Ruby", "Sapphire", "Platinum", "Gold", "Silver", "Bronze", "Copper"]);

        for (const id of ["copper", "bronze"]) {
            const row = findChild(ladder, "rank-" + id);
            const mark = findChild(row, "mark");
            verify(mark.visible, id);
            compare(mark.name, "check");
            verify(Qt.colorEqual(mark.color, "#1C7A4B"), id + " check in success");
            compare(row.opacity, 1);
            compare(row.border.width, 0, id + " is not framed");
        }

        const silver = findChild(ladder, "rank-silver");
        verify(!findChild(silver, "mark").visible, "no mark on the rank held");
        compare(silver.border.width, 1.5);
        verify(Qt.colorEqual(silver.border.color, "#C39436"), "a gold frame");
        verify(Qt.colorEqual(silver.color, "#FFFBF2"), "on card");
        compare(silver.radius, 16);
        compare(silver.opacity, 1);
        compare(findChild(silver, "points").text, "1800");
        verify(Qt.colorEqual(findChild(silver, "points").color, "#8A661C"));
        verify(findChild(silver, "name").font.weight > findChild(findChild(ladder, "rank-bronze"), "name").font.weight,
               "the held rank's name is heavier");

        for (const id of ["gold", "platinum", "sapphire", "ruby", "diamond"]) {
            const row = findChild(ladder, "rank-" + id);
            const mark = findChild(row, "mark");
            verify(mark.visible, id);
            compare(mark.name, "lock");
            verify(Qt.colorEqual(mark.color, "#626677"), id + " lock in muted");
            compare(row.opacity, 0.45, id + " is faded");
        }
        compare(findChild(findChild(ladder, "rank-diamond"), "points").text, "20000");
    }

    function test_heldRankFollowsThePoints_data() {
        return [
            { tag: "nothing yet", points: 0, marks: ["lock", "lock", "lock", "lock", "lock", "lock", "lock", ""] },
            { tag: "one short of bronze", points: 599, marks: ["lock", "lock", "lock", "lock", "lock", "lock", "lock", ""] },
            { tag: "on bronze's threshold", points: 600, marks: ["lock", "lock", "lock", "lock", "lock", "lock", "", "check"] },
            { tag: "one short of ruby", points: 13499, marks: ["lock", "lock", "", "check", "check", "check", "check", "check"] },
            { tag: "past the top", points: 25000, marks: ["", "check", "check", "check", "check", "check", "check", "check"] },
        ];
    }

    function test_heldRankFollowsThePoints(data) {
        const ladder = createTemporaryObject(ladderComponent, testCase, { points: 1800 });
        ladder.points = data.points;
        const marks = testCase.topDown.map(id => {
            const mark = findChild(findChild(ladder, "rank-" + id), "mark");
            return mark.visible ? mark.name : "";
        });
        compare(marks, data.marks);
        const framed = testCase.topDown.filter(id => findChild(ladder, "rank-" + id).border.width > 0);
        compare(framed.length, 1, "exactly one rank is held");
    }

    function test_sheet() {
        const sheet = createTemporaryObject(sheetComponent, testCase, { points: 1800 });
        verify(sheet !== null);
        compare(sheet.objectName, "rank-ladder");
        sheet.open();
        tryCompare(sheet, "opened", true);
        verify(sheet.height <= testCase.height * 0.85, "at most 85 % of the window: " + sheet.height);
        compare(sheet.y + sheet.height, testCase.height, "at the bottom");
        const scroller = findChild(sheet.contentItem, "rank-ladder-scroll");
        verify(scroller.contentHeight > scroller.height, "the ladder scrolls inside");
        const handle = findChild(sheet.contentItem, "rank-ladder-handle");
        compare(handle.mapToItem(null, 0, 0).y, testCase.height - sheet.height, "on screen");
        verify(findChild(sheet.contentItem, "rank-silver") !== null);

        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);

        sheet.open();
        tryCompare(sheet, "opened", true);
        compare(handle.mapToItem(null, 0, 0).y, testCase.height - sheet.height, "on screen again");
        mouseClick(testCase, testCase.width / 2, 10);
        tryCompare(sheet, "visible", false, 1000, "a tap outside closes it");
    }
}
