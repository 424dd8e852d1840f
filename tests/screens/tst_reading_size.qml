pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Study
import Tirvanel.Game
import Tirvanel.Reading
import Tirvanel.Settings

// The study screen with a gloss card open, a game question, a practice
// question and the settings at the largest reading size, on the two phone sizes, in Hebrew
// and English: no text is cut short or runs out of its box, its parent or
// the screen, and no two texts that can be seen lie on each other.
Item {
    id: root

    width: 430
    height: 900

    Component {
        id: study

        StudyScreen {
            anchors.fill: parent
            passageId: "bereishis-5752/03"
        }
    }
    Component {
        id: game

        GameScreen {
            anchors.fill: parent
            passageId: "bereishis-5752/01"
            tapped: []
        }
    }
    Component {
        id: settings

        SettingsScreen {
            anchors.fill: parent
        }
    }
    Component {
        id: practice

        DecodeGameScreen {
            anchors.fill: parent
            stage: 1
            textSlug: ""
        }
    }

    TestCase {
        id: testCase

        name: "LargestReadingSize"
        when: windowShown
        visible: true

        function initTestCase() {
            verify(SettingsNotifier.setReadingSize("largest"));
            compare(Theme.readingScale, 1.5);
        }

        function cleanupTestCase() {
            SettingsNotifier.setReadingSize("default");
            SettingsNotifier.setLang("he");
        }

        function cleanup() {
            Router.go("/");
            root.width = 430;
            root.height = 900;
        }

        function init_data() {
            return [
                {
                    tag: "he 430x900",
                    lang: "he",
                    w: 430,
                    h: 900
                },
                {
                    tag: "he 360x740",
                    lang: "he",
                    w: 360,
                    h: 740
                },
                {
                    tag: "en 430x900",
                    lang: "en",
                    w: 430,
                    h: 900
                },
                {
                    tag: "en 360x740",
                    lang: "en",
                    w: 360,
                    h: 740
                }
            ];
        }

        function open(component: Component, data: var): Item {
            SettingsNotifier.setLang(data.lang);
            root.width = data.w;
            root.height = data.h;
            const screen = createTemporaryObject(component, root);
            verify(screen !== null);
            waitForRendering(screen);
            wait(0);
            for (const key of ["study-tour", "game-tour"]) {
                const tour = findChild(screen, key);
                if (tour !== null)
                    mouseClick(findChild(tour, "coach-skip"));
                tryVerify(() => findChild(screen, key) === null);
            }
            return screen;
        }

        function item(screen: Item, key: string): Item {
            const found = findChild(screen, key);
            verify(found !== null, key + " is there");
            return found;
        }

        function isText(item: Item): bool {
            return item.truncated !== undefined && typeof item.text === "string" && item.contentWidth !== undefined;
        }

        // The part of `item` on screen: its box cut by every clipping ancestor.
        function seenBox(item: Item, screen: Item): rect {
            let box = item.mapToItem(screen, 0, 0, item.width, item.height);
            for (let up = item.parent; up !== null && up !== screen; up = up.parent) {
                if (!up.clip)
                    continue;
                const clip = up.mapToItem(screen, 0, 0, up.width, up.height);
                const left = Math.max(box.x, clip.x);
                const top = Math.max(box.y, clip.y);
                const right = Math.min(box.x + box.width, clip.x + clip.width);
                const bottom = Math.min(box.y + box.height, clip.y + clip.height);
                box = Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top));
            }
            return box;
        }

        function shown(item: Item): bool {
            for (let up = item; up !== null; up = up.parent) {
                if (!up.visible || up.opacity === 0)
                    return false;
            }
            return true;
        }

        function texts(item: Item, found: list<Item>): list<Item> {
            if (!item.visible || item.opacity === 0)
                return found;
            if (isText(item) && item.text !== "" && item.width > 0)
                found.push(item);
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], found);
            return found;
        }

        function name(item: Item): string {
            return (item.objectName !== "" ? item.objectName : "text") + " \"" + item.text.slice(0, 24) + "\"";
        }

        // What is wrong with the texts of `screen`, one line each.
        function problems(screen: Item): list<string> {
            const found = [];
            const all = texts(screen, []);
            verify(all.length > 0);
            for (const text of all) {
                if (text.truncated)
                    found.push(name(text) + " is cut short");
                // A rich text's content height counts the leading under its
                // last line, where nothing is drawn.
                const deeper = text.textFormat !== Text.RichText && text.contentHeight > text.height + 1;
                if (text.contentWidth > text.width + 1 || deeper)
                    found.push(name(text) + " runs out of its box (" + text.contentWidth + "x" + text.contentHeight + " in " + text.width + "x" + text.height + ")");
                const parent = text.parent;
                if (parent.width > 0 && parent.height > 0 && (text.x < -1 || text.y < -1 || text.x + text.width > parent.width + 1 || text.y + text.height > parent.height + 1))
                    found.push(name(text) + " leaves its parent");
                const onScreen = text.mapToItem(screen, 0, 0, text.width, text.height);
                if (onScreen.x < -1 || onScreen.x + onScreen.width > screen.width + 1)
                    found.push(name(text) + " leaves the screen at x " + onScreen.x);
            }
            const boxes = all.map(text => seenBox(text, screen));
            for (let i = 0; i < all.length; ++i) {
                for (let j = i + 1; j < all.length; ++j) {
                    const a = boxes[i];
                    const b = boxes[j];
                    const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
                    const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
                    if (across > 2 && down > 2)
                        found.push(name(all[i]) + " lies on " + name(all[j]));
                }
            }
            return found;
        }

        function test_studyWithAGlossCard(data) {
            const screen = open(study, data);
            const word = item(screen, "word-b:1:5");
            compare(word.height >= 36 * Theme.readingLineHeight, true, "the passage is at the largest size");
            mouseClick(word);
            tryVerify(() => shown(item(screen, "gloss-card")) && item(screen, "gloss-card").parent.height > 0);
            waitForRendering(screen);
            compare(item(screen, "gloss-word").font.pixelSize, 45);
            compare(problems(screen), []);
            // The whole card fits the width between the screen's edges.
            const card = item(screen, "gloss-card").mapToItem(screen, 0, 0, item(screen, "gloss-card").width, 1);
            verify(card.x >= 0 && card.x + card.width <= screen.width, "the card at " + card.x + " wide " + card.width);
        }

        // A sentence's translation, opened under its words, in the larger type.
        function test_studyWithATranslation(data) {
            const screen = open(study, data);
            mouseClick(item(screen, "sentence-toggle-b:1-0"));
            tryVerify(() => findChild(screen, "sentence-b:1-0") !== null && shown(item(screen, "sentence-b:1-0")));
            waitForRendering(screen);
            compare(item(screen, "sentence-b:1-0").font.pixelSize, 27);
            compare(problems(screen), []);
        }

        function test_gameQuestion(data) {
            const screen = open(game, data);
            compare(item(screen, "game-word").font.pixelSize, 60);
            compare(item(screen, "option-0").textFont.pixelSize, 26);
            compare(problems(screen), []);
            // The options stand one under another, none on the next.
            const tiles = [0, 1, 2, 3].map(i => item(screen, "option-" + i)).map(tile => tile.mapToItem(screen, 0, 0, tile.width, tile.height));
            for (let i = 1; i < tiles.length; ++i)
                verify(tiles[i].y >= tiles[i - 1].y + tiles[i - 1].height, "option " + i + " clear of option " + (i - 1));
        }

        // Once answered, the right answer stands in view above the feedback,
        // which takes its room from the bottom of the screen.
        function test_answerStaysInViewAboveTheFeedback(data) {
            const screen = open(game, data);
            screen.forceActiveFocus();
            keyClick(Qt.Key_4);
            const bar = item(screen, "game-feedback");
            tryVerify(() => bar.height > 0);
            waitForRendering(screen);
            const right = [0, 1, 2, 3].map(i => item(screen, "option-" + i)).find(tile => tile.optionState === OptionTile.Correct || tile.optionState === OptionTile.Revealed);
            verify(right !== undefined);
            const box = right.mapToItem(screen, 0, 0, right.width, right.height);
            const top = bar.mapToItem(screen, 0, 0).y;
            verify(box.y + box.height <= top + 1, "the right answer ends at " + (box.y + box.height) + ", the feedback starts at " + top);
            verify(box.y >= item(screen, "game-progress").mapToItem(screen, 0, 0).y);
        }

        // After the two word questions: the question on the whole passage
        // and its options, also in the larger type.
        function test_comprehensionQuestion(data) {
            const screen = open(game, data);
            for (const question of ["q0", "q1"]) {
                tryVerify(() => findChild(screen, question) !== null);
                screen.forceActiveFocus();
                keyClick(Qt.Key_1);
                keyClick(Qt.Key_Return);
            }
            tryVerify(() => findChild(screen, "comp") !== null);
            compare(item(screen, "comp-question").font.pixelSize, 33);
            compare(item(screen, "option-0").textFont.pixelSize, 26);
            waitForRendering(screen);
            compare(problems(screen), []);
        }

        // The row that sets the size, with its sample at the largest size.
        function test_settings(data) {
            const screen = open(settings, data);
            compare(item(screen, "reading-size-sample").font.pixelSize, 36);
            compare(problems(screen), []);
        }

        function test_practiceQuestion(data) {
            const screen = open(practice, data);
            compare(item(screen, "decode-option-0").textFont.pixelSize, 39);
            compare(problems(screen), []);
        }
    }
}
