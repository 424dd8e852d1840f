import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Shell

// A link straight to a passage's game builds its study page underneath,
// hidden: that page must not start its first-use tour and take the keys.
TestCase {
    id: testCase

    name: "Links"
    when: windowShown

    Component {
        id: appComponent
        TirvanelApp {}
    }

    function test_aLinkToTheGameLeavesTheKeysToTheGame() {
        const app = createTemporaryObject(appComponent, testCase, { width: 420, height: 860 });
        verify(app !== null);
        Router.go("/read/bereishis-5752/01/game");
        const game = findChild(app.contentItem, "game-screen");
        verify(game !== null);
        tryVerify(() => game.visible);
        // The game's own first-use tour comes; skipping it hands the keys back.
        let skip = null;
        tryVerify(() => (skip = findChild(game, "coach-skip")) !== null && skip.visible);
        mouseClick(skip);
        tryVerify(() => findChild(game, "coach-skip") === null);
        const study = findChild(app.contentItem, "study");
        verify(study !== null);
        wait(0);
        verify(findChild(study, "study-tour") === null, "no tour on the hidden study page");
        keyClick(Qt.Key_1);
        tryVerify(() => findChild(game, "feedback-continue") !== null
                  && findChild(game, "feedback-continue").visible);
    }

    // The tour's card can lie over the ready button: its Next moves the tour
    // on and nothing beneath it.
    function test_theTourCardTakesItsTapsAlone() {
        const app = createTemporaryObject(appComponent, testCase, { width: 420, height: 860 });
        verify(app !== null);
        Router.go("/read/bereishis-5752/01");
        const study = findChild(app.contentItem, "study");
        let next = null;
        tryVerify(() => (next = findChild(study, "coach-next")) !== null && next.visible);
        for (let step = 1; step <= 3; ++step) {
            next = findChild(study, "coach-next");
            mouseClick(next);
            compare(Router.location, "/read/bereishis-5752/01", "still studying after step " + step);
        }
    }
}
