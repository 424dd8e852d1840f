pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Shell
import Tirvanel.Study

// The study screen over the sample bundle. bereishis-5752/03 (paragraph b:1)
// has יעדער (3) and יעדן (9), two forms of one lemma; the phrase "זיך
// אפלערנען" (5, 6); הוראה (8), Loshn-Koydesh with a pointed spelling; the
// draft phrase "פון ס׳ניי" (14, 15); געדענקט (18), only in the unreviewed
// dictionary; and פון (0) without any gloss. Its sentences are 0-8 and 9-23
// (a draft).
TestCase {
    id: testCase

    name: "StudyScreen"
    width: 420
    height: 860
    visible: true
    when: windowShown

    // Tours that opened by themselves: only the first screen shows one.
    property int toursSkipped: 0

    Component {
        id: thirdPassage

        StudyScreen {
            width: testCase.width
            height: testCase.height
            passageId: "bereishis-5752/03"
        }
    }
    Component {
        id: firstPassage

        StudyScreen {
            width: testCase.width
            height: testCase.height
            passageId: "bereishis-5752/01"
        }
    }
    Component {
        id: shortScreen

        StudyScreen {
            width: testCase.width
            height: 560
            passageId: "bereishis-5752/03"
        }
    }
    Component {
        id: unknownPassage

        StudyScreen {
            width: testCase.width
            height: testCase.height
            passageId: "nowhere/01"
        }
    }
    Component {
        id: host

        PageHost {
            width: testCase.width
            height: testCase.height
        }
    }
    SignalSpy {
        id: sounds

        target: Feedback
        signalName: "played"
    }

    function cleanup() {
        Router.go("/");
        sounds.clear();
    }

    function cleanupTestCase() {
        compare(testCase.toursSkipped, 1, "the tour shows on the first opening, never again once ended");
    }

    // Skips the tour if one opened after the screen's first frame.
    function skipTour(screen: Item): void {
        waitForRendering(screen);
        wait(0);
        const tour = findChild(screen, "study-tour");
        if (tour !== null) {
            testCase.toursSkipped += 1;
            mouseClick(findChild(tour, "coach-skip"));
        }
        tryVerify(() => findChild(screen, "study-tour") === null);
    }

    function open(component: Component): Item {
        const screen = createTemporaryObject(component, testCase);
        verify(screen !== null);
        skipTour(screen);
        screen.forceActiveFocus();
        return screen;
    }

    function item(screen: Item, key: string): Item {
        const found = findChild(screen, key);
        verify(found !== null, key);
        return found;
    }

    function tap(screen: Item, key: string): void {
        mouseClick(item(screen, key));
    }

    function cardShown(screen: Item): bool {
        const card = findChild(screen, "gloss-card");
        return card !== null && card.visible && card.parent.height > 0;
    }

    function test_tappedWordsOpenTheirCardsRowByRow() {
        const screen = open(thirdPassage);
        verify(!cardShown(screen));
        verify(!item(screen, "marked-first").visible);

        tap(screen, "word-b:1:3");
        tryVerify(() => cardShown(screen));
        compare(item(screen, "gloss-word").text, "יעדער");
        compare(item(screen, "meaning").text, "כל");
        compare(item(screen, "kind").text, "יידיש");
        verify(!item(screen, "lemma").visible, "the headword itself has no dictionary-form line");
        verify(!item(screen, "read-row").visible);
        verify(!item(screen, "dictionary-gloss").visible);
        verify(!item(screen, "gloss-draft").visible);
        compare(sounds.count, 1, "a tap sound");
        compare(item(screen, "marked-first").text, "מילה אחת תישאל קודם");

        // Another form of the same lemma and meaning: one tapped word still.
        tap(screen, "word-b:1:9");
        tryCompare(item(screen, "gloss-word"), "text", "יעדן");
        compare(item(screen, "lemma").text, "צורת מילון: \u2068יעדער\u2069");
        compare(item(screen, "marked-first").text, "מילה אחת תישאל קודם");

        // Loshn-Koydesh with a pointed spelling: read row, and no tapped word.
        tap(screen, "word-b:1:8");
        tryCompare(item(screen, "gloss-word"), "text", "הוראה");
        verify(item(screen, "read-row").visible);
        verify(item(screen, "vocalized").text.includes("הוֹרָאָה"));
        compare(item(screen, "kind").text, "לשון הקודש");
        compare(item(screen, "meaning").text, "הוראה, לקח");

        // Only in the unreviewed dictionary.
        tap(screen, "word-b:1:18");
        tryCompare(item(screen, "gloss-word"), "text", "געדענקט");
        verify(item(screen, "dictionary-gloss").visible);
        verify(item(screen, "gloss-draft").visible);
        compare(item(screen, "marked-first").text, "מילה אחת תישאל קודם");

        // A word without a gloss does nothing; the ✕ closes the card.
        tap(screen, "word-b:1:0");
        compare(item(screen, "gloss-word").text, "געדענקט");
        compare(sounds.count, 4);
        tap(screen, "gloss-close");
        tryVerify(() => !cardShown(screen));
    }

    function test_aPhraseWordHighlightsTheWholePhrase() {
        const screen = open(thirdPassage);
        tap(screen, "word-b:1:6");
        tryCompare(item(screen, "gloss-word"), "text", "זיך אפלערנען");
        compare(item(screen, "kind").text, "ביטוי");
        verify(item(screen, "word-b:1:5").highlighted);
        verify(item(screen, "word-b:1:6").highlighted);
        verify(!item(screen, "word-b:1:7").highlighted);
        verify(!item(screen, "word-b:1:4").highlighted);
        // Dashed, for the draft phrase; plain underline for the rest.
        verify(item(screen, "word-b:1:14").draft);
        verify(!item(screen, "word-b:1:6").draft);
    }

    function test_sentenceTranslationOpensAndCloses() {
        const screen = open(thirdPassage);
        verify(findChild(screen, "sentence-b:1-0") === null, "a closed translation is not made");
        verify(!item(screen, "word-b:1:3").shaded);
        compare(item(screen, "sentence-toggle-b:1-0").Accessible.name, "תרגום המשפט");

        tap(screen, "sentence-toggle-b:1-0");
        tryVerify(() => findChild(screen, "sentence-b:1-0") !== null);
        compare(item(screen, "sentence-b:1-0").text, "מכך יכול כל יהודי ללמוד הוראה.");
        compare(item(screen, "sentence-toggle-b:1-0").Accessible.name, "הסתרת תרגום המשפט");
        verify(item(screen, "word-b:1:3").shaded);
        verify(item(screen, "word-b:1:3").spaceShaded);
        verify(!item(screen, "word-b:1:0").spaceShaded, "no space before the first word");
        verify(!item(screen, "word-b:1:9").shaded);
        verify(!item(screen, "sentence-draft-b:1-0").visible);

        tap(screen, "sentence-toggle-b:1-9");
        tryVerify(() => findChild(screen, "sentence-draft-b:1-9") !== null && findChild(screen, "sentence-draft-b:1-9").visible);
        tap(screen, "sentence-toggle-b:1-0");
        tryVerify(() => findChild(screen, "sentence-b:1-0") === null);
        verify(!item(screen, "word-b:1:3").shaded);

        // From the keyboard too.
        item(screen, "sentence-toggle-b:1-0").forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(screen, "sentence-b:1-0") !== null);
    }

    function test_keyboardMovesThroughTheWordsAndOpensTheCard() {
        const screen = open(thirdPassage);
        let focused = null;
        for (let i = 0; i < 10 && !(focused && focused.objectName.startsWith("word-")); ++i) {
            keyClick(Qt.Key_Tab);
            focused = screen.Window.activeFocusItem;
        }
        compare(focused.objectName, "word-b:1:3", "the first glossed word, after the bar's buttons");
        keyClick(Qt.Key_Tab);
        compare(screen.Window.activeFocusItem.objectName, "word-b:1:5");
        keyClick(Qt.Key_Tab, Qt.ShiftModifier);
        compare(screen.Window.activeFocusItem.objectName, "word-b:1:3");

        keyClick(Qt.Key_Return);
        tryVerify(() => cardShown(screen));
        compare(item(screen, "gloss-word").text, "יעדער");
        keyClick(Qt.Key_Escape);
        tryVerify(() => !cardShown(screen));
        keyClick(Qt.Key_Space);
        tryVerify(() => cardShown(screen));
    }

    // Whether the box of `target` lies within the list's view.
    function inView(list: Item, target: Item, box: rect): bool {
        const area = target.mapToItem(list, box);
        return area.y >= -0.5 && area.y + area.height <= list.height + 0.5;
    }

    function test_revealScrollsTheWordAboveTheCardAndTheOpenedTranslation() {
        const screen = open(shortScreen);
        const list = item(screen, "study-list");
        // The lowest glossed word in view: the card will cover it.
        let word = null;
        for (let i = 23; i >= 0 && word === null; --i) {
            const candidate = item(screen, "word-b:1:" + i);
            if (candidate.glossed && inView(list, candidate, candidate.coreBox()))
                word = candidate;
        }
        verify(word !== null);
        compare(list.contentY, 0);
        mouseClick(word);
        tryVerify(() => cardShown(screen));
        tryVerify(() => list.contentY > 0, 5000, "the list scrolls");
        tryVerify(() => inView(list, word, word.coreBox()));

        tap(screen, "gloss-close");
        tryVerify(() => !cardShown(screen));
        // The last toggle at the very bottom of the list: its translation opens below.
        const toggle = item(screen, "sentence-toggle-b:1-9");
        list.contentY = toggle.mapToItem(list.contentItem, 0, 0).y + toggle.height - list.height;
        verify(inView(list, toggle, Qt.rect(0, 0, toggle.width, toggle.height)));
        const before = list.contentY;
        mouseClick(toggle);
        tryVerify(() => findChild(screen, "sentence-b:1-9") !== null);
        const translation = item(screen, "sentence-b:1-9");
        tryVerify(() => inView(list, translation, Qt.rect(0, 0, translation.width, translation.height)), 5000, "the translation scrolls into view");
        verify(list.contentY > before);
    }

    function test_helpShowsTheTourWithASampleWord() {
        const screen = open(firstPassage);
        tap(screen, "study-help");
        const tour = findChild(screen, "study-tour");
        verify(tour !== null);
        mouseClick(findChild(tour, "coach-next"));
        mouseClick(findChild(tour, "coach-next"));
        // The card step opens the first Yiddish word: the phrase at a:1:2.
        tryVerify(() => cardShown(screen));
        compare(item(screen, "gloss-word").text, "הייבט זיך אן");
        mouseClick(findChild(tour, "coach-next"));
        tryVerify(() => !cardShown(screen));
        mouseClick(findChild(tour, "coach-skip"));
        tryVerify(() => findChild(screen, "study-tour") === null);
        verify(!item(screen, "marked-first").visible, "the sample word is no tap");
    }

    function test_readyTakesTheTappedWordsToTheGame() {
        const pages = createTemporaryObject(host, testCase);
        Router.go("/read/bereishis-5752/03");
        tryVerify(() => findChild(pages, "study") !== null);
        const screen = findChild(pages, "study");
        skipTour(screen);
        tap(screen, "word-b:1:3");
        tap(screen, "word-b:1:9");
        tap(screen, "word-b:1:14");
        tap(screen, "word-b:1:8");
        compare(item(screen, "marked-first").text, "2 מילים יישאלו קודם");
        tap(screen, "ready");
        tryCompare(Router, "location", "/read/bereishis-5752/03/game");
        const game = findChild(pages, "page-game");
        verify(game !== null);
        compare(game.extra, ["יעדער|כל", "פון ס׳ניי|מחדש"]);
    }

    // The table opens over the passage; going back finds the passage as it
    // was left, its card still open.
    function test_vowelsLinkOpensTheTableOverThePassage() {
        const pages = createTemporaryObject(host, testCase);
        Router.go("/read/bereishis-5752/03");
        tryVerify(() => findChild(pages, "study") !== null);
        const screen = findChild(pages, "study");
        skipTour(screen);
        tap(screen, "word-b:1:8");
        tryVerify(() => item(screen, "read-row").visible);
        tap(screen, "vowels-link");
        tryCompare(Router, "location", "/reading/vowels");
        tryVerify(() => findChild(pages, "vowel-table-screen") !== null);
        verify(findChild(pages, "vowel-table-screen").visible);
        verify(!screen.visible, "the passage lies under the table");

        Router.back();
        compare(Router.location, "/read/bereishis-5752/03");
        compare(findChild(pages, "study"), screen, "the same page, not a new one");
        verify(cardShown(screen));
        compare(item(screen, "gloss-word").text, "הוראה");
    }

    function test_exitGoesHome() {
        Router.go("/read/bereishis-5752/03");
        const screen = open(thirdPassage);
        tap(screen, "study-exit");
        tryCompare(Router, "location", "/");
    }

    function test_anUnknownPassageShowsAnErrorWithAWayHome() {
        const screen = createTemporaryObject(unknownPassage, testCase);
        waitForRendering(screen);
        verify(item(screen, "study-error").visible);
        compare(item(screen, "message-title").text, "לא ניתן לפתוח את הקטע הזה");
        compare(findChild(screen, "study-tour"), null);
        Router.go("/read/nowhere/01");
        tap(screen, "study-error-home");
        tryCompare(Router, "location", "/");
    }
}
