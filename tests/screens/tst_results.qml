import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Game

// The results of real rounds of the sample texts, played through the game's
// controller: what the learner sees, hears and where each way on leads.
// (Hebrew interface, reduced motion, as the screen tests run.)
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: gameComponent

        GameScreen {
            anchors.fill: parent
            tapped: []
        }
    }

    SignalSpy {
        id: played

        target: Feedback
        signalName: "played"
    }

    TestCase {
        name: "Results"
        when: windowShown
        visible: true

        // Plays one round of `passageId`: the first `rightWords` word
        // questions answered rightly and the rest wrongly, the comprehension
        // question as told. Returns the results view; `played` then holds
        // only what the results played.
        function playRound(passageId: string, rightWords: int, comprehensionRight: bool): Item {
            const screen = createTemporaryObject(gameComponent, root, {
                passageId: passageId
            });
            verify(screen);
            const game = findChild(screen, "game-controller");
            if (game.showTour)
                game.endTour();
            for (let n = 0; game.phase === GameController.Words; ++n) {
                game.choose(n < rightWords ? game.answerIndex : (game.answerIndex + 1) % game.options.length);
                game.proceed();
            }
            compare(game.phase, GameController.Comprehension);
            game.choose(comprehensionRight ? game.answerIndex : (game.answerIndex + 1) % game.options.length);
            played.clear();
            game.proceed();
            tryCompare(game, "phase", GameController.Results);
            const view = findChild(screen, "results-view");
            verify(view);
            return view;
        }

        function playedNames(): list<string> {
            let names = [];
            for (let i = 0; i < played.count; ++i)
                names.push(played.signalArguments[i][0]);
            return names;
        }

        function shown(view: Item, key: string): bool {
            const item = findChild(view, key);
            return item !== null && item.visible && item.width > 0;
        }

        function test_1_perfectRoundCelebratesAndLeadsOn() {
            const view = playRound("bereishis-5752/01", 12, true);
            compare(findChild(view, "results-title").text, "מושלם");
            tryCompare(played, "count", 5, 4000);
            compare(playedNames(), ["star1", "star2", "star3", "fanfare", "unlock"]);
            compare(findChild(view, "unlock-text").text, "קטע 2 נפתח!");
            verify(!shown(view, "rank-up"));
            compare(findChild(view, "coverage").text, "נשאלו 2 מתוך 2 המילים בקטע");

            const main = findChild(view, "next-passage");
            compare(main.text, "לקטע הבא");
            compare(main.secondLine, "קטע 2 · סעיף א");
            // Every word asked: the other choice is to play again.
            verify(shown(view, "play-again"));
            verify(!shown(view, "next-round"));
            verify(shown(view, "share-result"));

            keyClick(Qt.Key_Return);
            compare(Router.location, "/read/bereishis-5752/02");
        }

        function test_2_noStarIsQuietAndOffersPlayingAgain() {
            const view = playRound("bereishis-5752/01", 0, false);
            compare(findChild(view, "results-title").text, "עוד סיבוב?");
            verify(!shown(view, "share-result"));
            verify(!shown(view, "next-passage"));
            const main = findChild(view, "play-again");
            compare(main.text, "שחק שוב");
            compare(findChild(findChild(view, "stat-accuracy"), "value").text, "0%");
            wait(1500);
            compare(played.count, 0);

            const game = findChild(view.parent.parent, "game-controller");
            mouseClick(main);
            compare(game.phase, GameController.Words);
            compare(game.round, 1);
        }

        // The last passage of a text leads to the next text's first passage,
        // named by that text, and opens nothing in this one.
        function test_3_lastPassageOfATextLeadsToTheNextText() {
            const view = playRound("bereishis-5752/03", 12, true);
            const main = findChild(view, "next-passage");
            compare(main.secondLine, "משיחות ש\"פ לך לך ה'תשנ\"ב");
            verify(!shown(view, "unlock-pill"));
            mouseClick(main);
            compare(Router.location, "/read/lech-lecha-5752/01");
        }

        function test_4_lastPassageOfTheLastTextHasNoNextPassage() {
            const view = playRound("vayeira-5751/02", 12, true);
            verify(!shown(view, "next-passage"));
            compare(findChild(view, "play-again").text, "שחק שוב");
            mouseClick(findChild(view, "back-to-study"));
            compare(Router.location, "/read/vayeira-5751/02");
            mouseClick(findChild(view, "results-home"));
            compare(Router.location, "/");
        }
    }
}
