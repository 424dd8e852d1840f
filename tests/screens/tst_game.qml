pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// The game screen over the sample bundle: bereishis-5752/01 asks "הייבט זיך
// אן" (מתחילה) and "הייבט" (להתחיל), then its comprehension question.
TestCase {
    id: testCase

    name: "GameScreen"
    width: 420
    height: 860
    visible: true
    when: windowShown

    // Tours that opened by themselves: only the first screen shows one.
    property int toursSkipped: 0

    Component {
        id: firstPassage

        GameScreen {
            width: testCase.width
            height: testCase.height
            passageId: "bereishis-5752/01"
            tapped: []
        }
    }
    Component {
        id: unknownPassage

        GameScreen {
            width: testCase.width
            height: testCase.height
            passageId: "nowhere/01"
            tapped: []
        }
    }

    function cleanup() {
        Router.go("/");
    }

    function cleanupTestCase() {
        compare(testCase.toursSkipped, 1, "the tour shows on the first opening, never again once skipped");
    }

    // Opens a screen; the tour that a first opening shows is skipped.
    function open(component: Component): Item {
        const screen = createTemporaryObject(component, testCase);
        verify(screen !== null);
        waitForRendering(screen);
        wait(0);
        const tour = findChild(screen, "game-tour");
        if (tour !== null) {
            testCase.toursSkipped += 1;
            mouseClick(findChild(tour, "coach-skip"));
        }
        tryVerify(() => findChild(screen, "game-tour") === null);
        screen.forceActiveFocus();
        return screen;
    }

    function tiles(screen: Item): list<Item> {
        const found = [];
        for (let i = 0; ; ++i) {
            const tile = findChild(screen, "option-" + i);
            if (tile === null)
                return found;
            found.push(tile);
        }
    }

    function tileWithText(screen: Item, text: string): Item {
        return tiles(screen).find(tile => tile.text === text) ?? null;
    }

    function text(screen: Item, key: string): string {
        const item = findChild(screen, key);
        verify(item !== null, key + " is shown");
        return item.text;
    }

    function test_rightThenWrongThenComprehensionToResults() {
        const screen = open(firstPassage);
        compare(text(screen, "phase-title"), "קטע 1");
        verify(findChild(screen, "q0") !== null);
        compare(text(screen, "game-word"), "הייבט זיך אן");
        compare(text(screen, "question-header"), "מה פירוש הצירוף כאן?");
        verify(findChild(screen, "game-progress").visible, "two questions: a progress bar");
        compare(tiles(screen).length, 4);
        verify(tiles(screen).every(tile => tile.optionState === OptionTile.Idle && tile.enabled));

        // A right answer: green tile, the others dimmed, praise and +10.
        const right = tileWithText(screen, "מתחילה");
        verify(right !== null);
        mouseClick(right);
        compare(right.optionState, OptionTile.Correct);
        verify(tiles(screen).every(tile => tile === right || tile.optionState === OptionTile.Dimmed));
        verify(tiles(screen).every(tile => !tile.enabled), "no second choice");
        verify(Strings.s.praise.includes(text(screen, "feedback-title")));
        compare(text(screen, "feedback-points"), "+10");
        verify(!findChild(screen, "feedback-answer").visible);
        compare(text(findChild(screen, "score-pill"), "score"), "10");

        // Enter goes on to the next question.
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(screen, "q1") !== null);
        compare(text(screen, "game-word"), "הייבט");
        compare(text(screen, "question-header"), "מה פירוש המילה כאן?");

        // A wrong answer by its digit: red tile, the right one revealed.
        const wrongIndex = tiles(screen).findIndex(tile => tile.text !== "להתחיל");
        keyClick(Qt.Key_1 + wrongIndex);
        compare(findChild(screen, "option-" + wrongIndex).optionState, OptionTile.Wrong);
        compare(tileWithText(screen, "להתחיל").optionState, OptionTile.Revealed);
        compare(text(screen, "feedback-title"), "התשובה הנכונה:");
        compare(text(screen, "feedback-answer"), "להתחיל");
        compare(text(screen, "score"), "8");
        compare(text(screen, "feedback-continue"), "המשך");

        // The comprehension question, then the results.
        mouseClick(findChild(screen, "feedback-continue"));
        tryVerify(() => findChild(screen, "comp") !== null);
        compare(text(screen, "comp-header"), "שאלת הבנה — על הקטע כולו");
        compare(text(screen, "comp-question"), "במה מתחילה התורה?");
        compare(tiles(screen).length, 3);
        const comprehensionRight = tiles(screen).findIndex(tile => tile.text === "במילים „בראשית ברא אלקים“");
        keyClick(Qt.Key_1 + comprehensionRight);
        compare(findChild(screen, "option-" + comprehensionRight).optionState, OptionTile.Correct);
        compare(text(screen, "feedback-title"), "נכון!");
        compare(text(screen, "feedback-continue"), "לתוצאות");
        keyClick(Qt.Key_Space);
        tryVerify(() => findChild(screen, "results-1") !== null && findChild(screen, "results-view") !== null);
        compare(text(screen, "results-title"), "עבר", "one right of two: one star");
    }

    function test_keysBeforeAChoiceDoNothingButChoose() {
        const screen = open(firstPassage);
        keyClick(Qt.Key_Return);
        verify(findChild(screen, "q0") !== null, "no verdict yet: Enter does nothing");
        keyClick(Qt.Key_5);
        verify(tiles(screen).every(tile => tile.optionState === OptionTile.Idle), "no fifth option");
        keyClick(Qt.Key_2);
        verify(findChild(screen, "game-feedback").shown);
        keyClick(Qt.Key_3);
        compare(tiles(screen).filter(tile => tile.optionState === OptionTile.Wrong || tile.optionState === OptionTile.Correct).length, 1, "one choice per question");
    }

    function test_escapeAsksBeforeLeaving() {
        Router.go("/read/bereishis-5752/01/game");
        const screen = open(firstPassage);
        keyClick(Qt.Key_Escape);
        tryVerify(() => findChild(screen, "game-exit-confirm") !== null);
        keyClick(Qt.Key_Escape);
        tryVerify(() => findChild(screen, "game-exit-confirm") === null);
        compare(Router.location, "/read/bereishis-5752/01/game");
        keyClick(Qt.Key_Escape);
        tryVerify(() => findChild(screen, "game-exit-leave") !== null);
        mouseClick(findChild(screen, "game-exit-leave"));
        compare(Router.location, "/");
    }

    function test_helpShowsTheEightStepTour() {
        const screen = open(firstPassage);
        mouseClick(findChild(screen, "game-help"));
        const tour = findChild(screen, "game-tour");
        verify(tour !== null);
        compare(tour.steps.length, 8);
        compare(tour.steps[0].target, findChild(screen, "game-phase"));
        compare(tour.steps[1].target, findChild(screen, "word-card"));
        compare(tour.steps[5].target, null, "the end of the game has no element");
        compare(findChild(screen, "coach-card").title, "עכשיו — משחק");
        keyClick(Qt.Key_Escape);
        tryVerify(() => findChild(screen, "game-tour") === null);
    }

    function test_unknownPassageShowsAnError() {
        const screen = open(unknownPassage);
        verify(findChild(screen, "game-error").visible);
        compare(findChild(screen, "message-title").text, "לא ניתן לפתוח את הקטע הזה");
        verify(!findChild(screen, "game-feedback").visible);
        mouseClick(findChild(screen, "game-error-home"));
        compare(Router.location, "/");
    }
}
