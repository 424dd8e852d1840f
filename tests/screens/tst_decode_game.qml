pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Reading

// A reading-practice round over the sample words: stage 1 asks טאג (inside
// its sentence) and מאמע, each with one wrong reading, so two options a
// question; the review of bereishis-5752 asks טאג and תורה. The cases build
// on each other's answers, in the order of their names.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: practice

        DecodeGameScreen {
            anchors.fill: parent
            stage: 1
            textSlug: ""
        }
    }

    TestCase {
        name: "DecodeGame"
        when: windowShown
        visible: true

        // The rule each word's wrong reading breaks, by interface language.
        readonly property var hints: ({
                "he": {
                    "טאג": "\u200Fאלף עם קמץ נקראת o",
                    "מאמע": "\u200Fאלף עם פתח נקראת a"
                },
                "en": {
                    "טאג": "\u200EAlef with a komets reads o",
                    "מאמע": "\u200EAlef with a pasekh reads a"
                }
            })

        function cleanup() {
            SettingsNotifier.setLang("he");
            Router.go("/");
        }

        function open(stage: int, textSlug: string): Item {
            const screen = createTemporaryObject(practice, root, {
                stage: stage,
                textSlug: textSlug
            });
            verify(screen);
            waitForRendering(screen);
            screen.forceActiveFocus();
            return screen;
        }

        function controller(screen: Item): DecodeGameController {
            return findChild(screen, "decode-controller");
        }

        function item(screen: Item, key: string): Item {
            const found = findChild(screen, key);
            verify(found !== null, key + " is there");
            return found;
        }

        function shown(screen: Item, key: string): bool {
            const found = findChild(screen, key);
            return found !== null && found.visible && found.width > 0 && found.height > 0;
        }

        function text(screen: Item, key: string): string {
            return item(screen, key).text;
        }

        function option(screen: Item, index: int): Item {
            return item(screen, "decode-option-" + index);
        }

        function wrongIndex(game: DecodeGameController): int {
            return (game.answerIndex + 1) % game.options.length;
        }

        function test_1_aFirstTryRightAnswerScoresTen() {
            const screen = open(1, "");
            const game = controller(screen);
            compare(game.totalQuestions, 10);
            // The seed's first question: טאג inside its sentence, the wrong reading first.
            verify(game.hasSentence);
            compare(item(screen, "decode-word").text, "טאג");
            compare(text(screen, "decode-option-0"), "טאַג");
            compare(text(screen, "decode-option-1"), "טאָג");
            compare(game.title, "קריאה · שלב 1");
            compare(text(screen, "decode-prompt"), "איך קוראים את המילה המודגשת?");
            verify(findChild(screen, "decode-option-2") === null, "one wrong reading: two options");
            verify(!shown(screen, "decode-explain"), "no verdict before a choice");
            verify(!shown(screen, "decode-sources"));

            const right = option(screen, game.answerIndex);
            mouseClick(right);
            compare(right.optionState, OptionTile.Correct);
            compare(option(screen, wrongIndex(game)).optionState, OptionTile.Dimmed);
            verify(!option(screen, 0).enabled && !option(screen, 1).enabled, "one choice per question");
            compare(text(item(screen, "decode-points"), "score"), "10");
            compare(ReadingProgressNotifier.points, 10);
            tryVerify(() => shown(screen, "decode-explain"));
            verify(["נכון!", "יפה!", "מצוין!", "בדיוק!", "כל הכבוד!"].includes(text(screen, "feedback-title")), text(screen, "feedback-title"));
            compare(text(screen, "feedback-points"), "+10");
            compare(text(screen, "decode-next"), "המשך");
            verify(!shown(screen, "decode-hint"));
        }

        function test_2_aWrongFirstTryShowsTheRuleThenGivesFive_data() {
            return [
                {
                    tag: "he",
                    lang: "he",
                    secondTry: "לא בדיוק — יש לכם עוד ניסיון"
                },
                {
                    tag: "en",
                    lang: "en",
                    secondTry: "Not quite — you have another try"
                }
            ];
        }

        function test_2_aWrongFirstTryShowsTheRuleThenGivesFive(data) {
            SettingsNotifier.setLang(data.lang);
            const screen = open(1, "");
            const game = controller(screen);
            const pointsBefore = ReadingProgressNotifier.points;
            const wrong = option(screen, wrongIndex(game));
            mouseClick(wrong);
            compare(wrong.optionState, OptionTile.Wrong);
            verify(!wrong.enabled, "the missed reading cannot be picked again");
            verify(option(screen, game.answerIndex).enabled);
            tryVerify(() => shown(screen, "decode-hint"));
            compare(text(screen, "decode-second-try"), data.secondTry);
            compare(text(screen, "decode-hint-rule"), hints[data.lang][game.word]);
            verify(!shown(screen, "decode-explain"), "still open");
            compare(text(item(screen, "decode-points"), "score"), "0");

            mouseClick(option(screen, game.answerIndex));
            compare(text(item(screen, "decode-points"), "score"), "5");
            compare(ReadingProgressNotifier.points, pointsBefore + 5);
            verify(!shown(screen, "decode-hint"), "the hint goes once settled");
            tryVerify(() => shown(screen, "decode-explain"));
            compare(text(screen, "feedback-points"), "+5");
        }

        function test_3_keysChooseAndGoOnAndEscapeAsksFirst() {
            Router.go("/reading/stage/1");
            const screen = open(1, "");
            const game = controller(screen);
            keyClick(Qt.Key_Return);
            compare(game.questionIndex, 0, "nothing to go on from before a choice");
            keyClick(Qt.Key_1 + wrongIndex(game));
            compare(option(screen, wrongIndex(game)).optionState, OptionTile.Wrong);
            keyClick(Qt.Key_1 + wrongIndex(game));
            verify(!game.settled, "the missed reading's digit does nothing");
            keyClick(Qt.Key_1 + game.answerIndex);
            verify(game.settled);
            keyClick(Qt.Key_Return);
            tryCompare(game, "questionIndex", 1);
            verify(findChild(screen, "decode-q1") !== null, "a fresh view for the next question");
            keyClick(Qt.Key_1 + game.answerIndex);
            keyClick(Qt.Key_Space);
            tryCompare(game, "questionIndex", 2);

            keyClick(Qt.Key_Escape);
            tryVerify(() => findChild(screen, "game-exit-confirm") !== null);
            keyClick(Qt.Key_Escape);
            tryVerify(() => findChild(screen, "game-exit-confirm") === null);
            compare(Router.location, "/reading/stage/1");
            mouseClick(item(screen, "decode-exit"));
            compare(Router.location, "/reading", "stage practice closes to the reading home");
        }

        function test_4_aRoundOfFirstTryRightAnswersOpensStageTwo() {
            SettingsNotifier.setLang("en");
            verify(!StreakNode.doneToday, "no round finished yet today");
            const screen = open(1, "");
            const game = controller(screen);
            for (let n = 0; n < 10; ++n) {
                compare(game.questionIndex, n);
                verify(["טאג", "מאמע"].includes(game.word), game.word);
                mouseClick(option(screen, game.answerIndex));
                tryVerify(() => shown(screen, "decode-next"));
                mouseClick(item(screen, "decode-next"));
            }
            tryVerify(() => findChild(screen, "decode-summary-view") !== null);
            verify(!item(screen, "decode-exit").visible, "the summary replaces the questions");
            compare(text(screen, "decode-title"), "Perfect");
            compare(item(screen, "decode-stars").filled, 3);
            compare(text(screen, "decode-summary"), "10/10");
            compare(item(screen, "decode-summary").Accessible.name, "Right on the first try: 10 of 10");
            compare(text(screen, "stage-unlocked"), "Stage 2 unlocked!");
            compare(text(item(screen, "decode-next-stage"), "label"), "On to stage 2");
            compare(text(item(screen, "decode-next-stage"), "second-line"), "Combinations: וי, יי");
            compare(ReadingProgressNotifier.unlocked, 2);
            verify(StreakNode.doneToday, "the finished round credits the day");
            // Another round stays in the stage panel while the main button leads on.
            verify(item(screen, "decode-stage-progress").visible);
            verify(item(screen, "decode-again").visible);

            mouseClick(item(screen, "decode-next-stage"));
            compare(Router.location, "/reading/stage/2");
        }

        function test_5_aReviewAsksTheTextsWordsAndMakesItTheHomeText() {
            SettingsNotifier.setLang("en");
            const screen = open(0, "bereishis-5752");
            const game = controller(screen);
            verify(game.review);
            verify(game.title.startsWith("Reading · "), game.title);
            tryCompare(HomeTextNotifier, "textId", "tx_bereishis_5752");
            const asked = new Set();
            for (let n = 0; n < 10; ++n) {
                asked.add(game.word);
                if (game.lk)
                    compare(text(screen, "decode-lk"), "Lashon Hakodesh");
                game.choose(game.answerIndex);
                compare(text(screen, "decode-sources").startsWith("Appears in: "), true);
                game.next();
            }
            compare(Array.from(asked).sort(), ["טאג", "תורה"]);
            tryVerify(() => findChild(screen, "decode-summary-view") !== null);
            verify(!shown(screen, "decode-stage-progress"), "no stage in a review");
            compare(text(item(screen, "decode-to-sicha"), "label"), "To the sicha");

            // Another round on the same screen, from the first question.
            mouseClick(item(screen, "decode-again"));
            tryVerify(() => findChild(screen, "decode-summary-view") === null);
            compare(game.questionIndex, 0);
            verify(shown(screen, "decode-option-0"));
            mouseClick(item(screen, "decode-exit"));
            compare(Router.location, "/", "a review closes to the path");
        }

        function test_6_nothingToAskLeavesAnEmptyBar_data() {
            return [
                {
                    tag: "unknown stage",
                    stage: 9,
                    textSlug: ""
                },
                {
                    tag: "unknown text with no stage 0 words",
                    stage: 0,
                    textSlug: "nowhere"
                }
            ];
        }

        function test_6_nothingToAskLeavesAnEmptyBar(data) {
            const screen = open(data.stage, data.textSlug);
            verify(controller(screen).empty);
            verify(shown(screen, "decode-empty-bar"));
            verify(!shown(screen, "decode-exit"));
            verify(!shown(screen, "decode-points"));
            verify(!shown(screen, "decode-option-0"));
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_Escape);
            verify(findChild(screen, "game-exit-confirm") === null, "nothing to leave from");
        }
    }
}
