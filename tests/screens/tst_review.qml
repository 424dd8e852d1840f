pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game
import Tirvanel.Home
import Tirvanel.Test

// The daily review over the sample bundle: bereishis-5752/01 asks "הייבט זיך
// אן" (מתחילה) and "הייבט" (להתחיל). Played on Friday 13 June with the
// second one wrong, "הייבט" is due on Saturday (Again: one day) and the
// phrase on Monday (Good: three days).
TestCase {
    id: testCase

    name: "ReviewScreen"
    width: 420
    height: 860
    visible: true
    when: windowShown

    Component {
        id: gameComponent

        GameScreen {
            width: testCase.width
            height: testCase.height
            passageId: "bereishis-5752/01"
            tapped: []
        }
    }
    Component {
        id: reviewComponent

        ReviewScreen {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: cardComponent

        TodayCard {
            width: 380
        }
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

    function open(component: Component): Item {
        const screen = createTemporaryObject(component, testCase);
        verify(screen !== null);
        waitForRendering(screen);
        const tour = findChild(screen, "game-tour");
        if (tour !== null)
            mouseClick(findChild(tour, "coach-skip"));
        tryVerify(() => findChild(screen, "game-tour") === null);
        screen.forceActiveFocus();
        return screen;
    }

    function test_1_nothingDueShowsAFriendlyPageAndNoLine() {
        const screen = open(reviewComponent);
        verify(findChild(screen, "review-empty").visible);
        compare(findChild(screen, "review-empty-title").text, "אין מילים לחזרה כרגע");
        verify(!findChild(screen, "review-feedback").visible);
        const card = createTemporaryObject(cardComponent, testCase);
        verify(!findChild(card, "review-row").visible, "nothing due: no line at all");
    }

    function test_2_aMissedWordComesBackAndIsReviewed() {
        const game = open(gameComponent);
        mouseClick(tiles(game).find(tile => tile.text === "מתחילה"));
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(game, "q1") !== null);
        keyClick(Qt.Key_1 + tiles(game).findIndex(tile => tile.text !== "להתחיל"));
        mouseClick(findChild(game, "game-exit"));
        game.destroy();

        // Sunday: only the missed word is due.
        TestClock.setIso("2025-06-15T12:00:00");
        const card = createTemporaryObject(cardComponent, testCase);
        compare(findChild(card, "review-due").text, "מילה אחת לחזרה היום");
        verify(!findChild(card, "review-welcome").visible);
        mouseClick(findChild(card, "review-start"));
        compare(Router.location, "/review");

        const screen = open(reviewComponent);
        compare(findChild(screen, "game-word").text, "הייבט");
        compare(findChild(screen, "review-count").text, "מילה 1 מתוך 1");
        compare(findChild(screen, "question-header").text, "מה פירוש המילה כאן?");
        compare(tiles(screen).length, 4);
        // The game's keys: a digit chooses, Enter goes on.
        keyClick(Qt.Key_1 + tiles(screen).findIndex(tile => tile.text === "להתחיל"));
        verify(Strings.s.praise.includes(findChild(screen, "feedback-title").text));
        compare(findChild(screen, "feedback-continue").text, "לתוצאות");
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(screen, "review-results") !== null);
        compare(findChild(screen, "review-remembered-count").text, "1");
        compare(findChild(screen, "review-see-again-count").text, "0");
        // The phrase is due tomorrow; the reviewed word in three days.
        compare(findChild(screen, "review-next").text, "החזרה הבאה: מחר");
        verify(!findChild(screen, "review-more").visible);
        compare(StreakNode.doneToday, true, "a round at least half remembered credits the day");
        verify(!findChild(card, "review-row").visible, "nothing left today");

        mouseClick(findChild(screen, "review-home"));
        compare(Router.location, "/");
    }

    function test_3_escapeAsksBeforeLeaving() {
        // Monday: the phrase is due.
        TestClock.setIso("2025-06-16T12:00:00");
        Router.go("/review");
        const screen = open(reviewComponent);
        compare(findChild(screen, "game-word").text, "הייבט זיך אן");
        keyClick(Qt.Key_Escape);
        tryVerify(() => findChild(screen, "game-exit-confirm") !== null);
        keyClick(Qt.Key_Escape);
        tryVerify(() => findChild(screen, "game-exit-confirm") === null);
        compare(Router.location, "/review");
        mouseClick(findChild(screen, "review-exit"));
        compare(Router.location, "/");
    }
}
