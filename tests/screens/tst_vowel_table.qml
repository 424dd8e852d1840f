pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Reading

// The vowel table over the sample rules (אַ and אָ with their pointing signs,
// ע with a sign the table draws no mark for, וּ and ײַ and the consonant שׁ
// outside the table's letters, and the Lashon Hakodesh rule lk-kamats): the
// rows in the table's order, the drawn signs, the facts in both languages,
// and the way back.
Item {
    id: root

    width: 420
    height: 860

    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: tableComponent

        VowelTableScreen {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "VowelTable"
        when: windowShown
        visible: true

        function init() {
            SettingsNotifier.setLang("en");
        }

        function cleanup() {
            Router.go("/");
        }

        function make(): Item {
            const screen = createTemporaryObject(tableComponent, root);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function item(parent: Item, key: string): Item {
            const found = findChild(parent, key);
            verify(found, key);
            return found;
        }

        // A row's facts and rule as one line: "Nikud: pasekh | Sound: a | ...".
        function facts(screen: Item, key: string): string {
            const row = item(screen, "vowel-" + key);
            const name = item(row, "vowel-name");
            return ["vowel-nikud", "vowel-sound", "vowel-example"].map(fact => item(row, fact).Accessible.name).concat([name.visible ? name.text : "-"]).join(" | ");
        }

        function distance(a: color, b: color): real {
            return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b);
        }

        // Whether the pixel at (x, y) of the box of signs at `box` in the
        // grabbed image is painted in `ink` rather than left in the colour of
        // the box's empty top corner.
        function inked(image, box: point, x: int, y: int, ink: color): bool {
            const p = image.pixel(box.x + x, box.y + y);
            return distance(p, ink) < distance(p, image.pixel(box.x + 1, box.y + 1));
        }

        function test_1_rowsInTheTableOrderThenLashonHakodesh() {
            const screen = make();
            const page = item(screen, "vowel-table-page");
            const order = ["vowel-table-note", "vowel-אַ", "vowel-אָ", "vowel-ע", "lk-table", "lk-table-note", "vowel-lk-kamats"];
            const tops = order.map(key => item(screen, key).mapToItem(page.contentItem, 0, 0).y);
            for (let i = 1; i < tops.length; ++i)
                verify(tops[i] > tops[i - 1], order[i] + " is below " + order[i - 1]);
            // Rules that are not vowel letters of the table are not listed.
            for (const key of ["vowel-וּ", "vowel-ײַ", "vowel-שׁ"])
                compare(findChild(screen, key), null, key);
            compare(item(screen, "lk-table").text, "Lashon Hakodesh — Ashkenazi reading");
            compare(item(screen, "lk-table").Accessible.role, Accessible.Heading);
            compare(item(screen, "vowel-table-note").text, "Each Yiddish vowel letter and the nikud sign that matches it. Chabad pronunciation.");
            compare(item(screen, "lk-table-note").text, "The sicha mixes in Lashon Hakodesh words. They keep their Hebrew spelling and are read in Chabad Ashkenazi pronunciation.");
        }

        function test_2_factsOfEachRow() {
            const screen = make();
            compare(facts(screen, "אַ"), "Nikud: pasekh | Sound: a | Example: מאַמע | \u200EAlef with a pasekh reads a");
            compare(facts(screen, "ע"), "Nikud:  | Sound: e | Example: ער | \u200EAyin reads e");
            compare(facts(screen, "lk-kamats"), "Nikud:  | Sound: o | Example: תּוֹרָה | \u200EIn Loshn-Koydesh a komets reads o");
            compare(item(item(screen, "vowel-אַ"), "vowel-glyph").text, "אַ");
            // A glyph that is a sign on a dotted circle is drawn, not set in type.
            const lk = item(screen, "vowel-lk-kamats");
            verify(!item(lk, "vowel-glyph").visible);
            verify(item(lk, "vowel-glyph-signs").visible);
            compare(item(lk, "vowel-glyph-signs").signs, "\u05B8");
        }

        function test_3_pointingSignsAreDrawn_data() {
            return [
                { tag: "patah: a bar under the circle", key: "אַ", sign: "\u05B7", bar: true, stem: false },
                { tag: "qamats: a bar with a stem", key: "אָ", sign: "\u05B8", bar: true, stem: true },
                { tag: "segol: the circle alone", key: "ע", sign: "\u05B6", bar: false, stem: false }
            ];
        }

        function test_3_pointingSignsAreDrawn(data) {
            const screen = make();
            const signs = item(screen, "vowel-from-" + data.key);
            verify(signs.visible);
            compare(signs.signs, data.sign);
            compare(signs.Accessible.name, data.sign);
            compare(signs.width, 28);
            compare(signs.height, 34);
            // Grabbed with the screen: a grab of the small item alone comes out shifted.
            const image = grabImage(screen);
            const box = signs.mapToItem(screen, 0, 0);
            // The dotted circle around (14, 10): its lowest dot at (14, 17),
            // its middle empty; the sign is drawn under it.
            verify(inked(image, box, 14, 17, signs.circleColor), "a dot at the bottom of the circle");
            verify(!inked(image, box, 14, 10, signs.circleColor), "the circle is hollow");
            compare(inked(image, box, 14, 22, signs.signColor), data.bar, "the bar under the circle");
            compare(inked(image, box, 9, 22, signs.signColor), data.bar, "the bar's width");
            compare(inked(image, box, 13, 25, signs.signColor), data.stem, "the stem");
        }

        function test_4_withoutFromOnlyTheLetter() {
            const screen = make();
            const row = item(screen, "vowel-lk-kamats");
            compare(findChild(row, "vowel-from-lk-kamats"), null);
            verify(!item(row, "vowel-glyph").visible);
            verify(item(item(screen, "vowel-אַ"), "vowel-glyph").visible);
            verify(!item(item(screen, "vowel-אַ"), "vowel-glyph-signs").visible);
        }

        function test_5_hebrew() {
            const screen = make();
            SettingsNotifier.setLang("he");
            waitForRendering(screen);
            compare(facts(screen, "אַ"), "בניקוד: פתח | צליל: a | דוגמה: מאַמע | \u200Fאלף עם פתח נקראת a");
            compare(item(screen, "lk-table").text, "לשון הקודש — בהגייה אשכנזית");
            compare(item(screen, "vowel-back").toolTip, "חזרה");
            // Right to left: the sign and letter column stands at the right of its row.
            const row = item(screen, "vowel-אַ");
            const x = item(row, "vowel-from-אַ").mapToItem(row, 0, 0).x;
            verify(x > row.width / 2, "the signs at " + x + " in a row " + row.width + " wide");
        }

        function test_6_backReturnsToTheOpener() {
            Router.go("/reading");
            Router.push("/reading/vowels");
            const screen = make();
            mouseClick(item(screen, "vowel-back"));
            compare(Router.location, "/reading");
        }

        function test_7_pageKeysScroll() {
            const screen = make();
            screen.height = 300;
            const page = item(screen, "vowel-table-page");
            verify(page.contentHeight > 2 * page.height, "the table (" + page.contentHeight + ") is longer than two pages of " + page.height);
            screen.forceActiveFocus();
            keyClick(Qt.Key_PageDown);
            fuzzyCompare(page.contentY, page.height * 0.85, 0.5);
            keyClick(Qt.Key_Down);
            verify(page.contentY > page.height * 0.85);
            keyClick(Qt.Key_PageUp);
            keyClick(Qt.Key_Up);
            compare(page.contentY, 0);
        }
    }
}
