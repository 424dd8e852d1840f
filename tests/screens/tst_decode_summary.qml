pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Reading

// The summary of practice rounds over the sample words (stage 1: טאג with
// the rule אָ, מאמע with אַ and ע), played through the round's controller:
// what the learner sees and hears, and where each way on leads. The cases
// build on each other's answers, in the order of their names.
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

    SignalSpy {
        id: played

        target: Feedback
        signalName: "played"
    }

    TestCase {
        name: "DecodeSummary"
        when: windowShown
        visible: true

        readonly property list<string> summarySounds: ["star1", "star2", "star3", "complete", "fanfare", "unlock"]

        function cleanup() {
            SettingsNotifier.setLang("he");
            Router.go("/");
        }

        // Plays a whole round: question n is right at the first try when
        // `firstTry(n)`, else right at the second. Returns the screen showing
        // the summary; `played` then holds only what the summary played.
        function playRound(stage: int, textSlug: string, firstTry): Item {
            const screen = createTemporaryObject(practice, root, {
                stage: stage,
                textSlug: textSlug
            });
            verify(screen);
            const game = findChild(screen, "decode-controller");
            verify(!game.empty);
            for (let n = 0; n < game.totalQuestions; ++n) {
                if (!firstTry(n))
                    game.choose((game.answerIndex + 1) % game.options.length);
                game.choose(game.answerIndex);
                if (n === game.totalQuestions - 1)
                    played.clear();
                game.next();
            }
            tryVerify(() => findChild(screen, "decode-summary-view") !== null);
            waitForRendering(screen);
            return screen;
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

        // A text button's words: what it shows is what it is named.
        function label(screen: Item, key: string): string {
            return item(screen, key).label;
        }

        // Scrolls the summary as a finger would, to bring `target` into the middle.
        function bringIntoView(screen: Item, target: Item) {
            const flick = item(screen, "decode-summary-scroll");
            const top = target.mapToItem(flick.contentItem, 0, 0).y;
            flick.contentY = Math.max(0, Math.min(top - flick.height / 2, flick.contentHeight - flick.height));
            waitForRendering(screen);
        }

        function tap(screen: Item, key: string) {
            const target = item(screen, key);
            bringIntoView(screen, target);
            mouseClick(target);
        }

        function summarySoundsPlayed(): list<string> {
            let names = [];
            for (let i = 0; i < played.count; ++i) {
                const name = played.signalArguments[i][0];
                if (summarySounds.includes(name))
                    names.push(name);
            }
            return names;
        }

        function wordsShown(screen: Item): int {
            let n = 0;
            while (findChild(screen, "word-result-" + n) !== null)
                ++n;
            return n;
        }

        function test_1_noStarStillCreditsTheDayAndNamesEveryRule() {
            SettingsNotifier.setLang("en");
            verify(!StreakNode.doneToday);
            const screen = playRound(1, "", n => false);
            verify(StreakNode.doneToday, "a round with no star credits the day too");
            compare(text(screen, "decode-title"), "One more round?");
            compare(item(screen, "decode-stars").filled, 0);
            compare(text(screen, "decode-summary"), "0/10");
            verify(!shown(screen, "decode-record"), "a first result is no record");
            verify(!shown(screen, "stage-unlocked"));
            verify(!shown(screen, "decode-summary-run"), "no run");

            compare(text(screen, "decode-met"), "You have met 2 of the 2 words in this stage");
            verify(shown(screen, "decode-recent"));
            compare(text(screen, "decode-recent-line"), "0 of the last 6 right — 5 open the next stage");
            compare(findChild(item(screen, "decode-stage-progress"), "decode-again"), null, "no next stage: another round is the main button");

            compare(text(screen, "decode-practise-heading"), "To practice");
            verify(!shown(screen, "decode-solid-heading"));
            for (const key of ["אָ", "אַ", "ע"])
                verify(shown(screen, "vowel-result-" + key), key);
            // Led by a left-to-right mark: English order even for a name in Hebrew letters.
            compare(text(item(screen, "vowel-result-אָ"), "vowel-line"), "\u200Ekomets · o");
            compare(text(item(screen, "vowel-result-ע"), "vowel-line"), "\u200Ee", "no sign's name, only the sound");
            compare(text(item(screen, "vowel-result-אָ"), "vowel-name"), "\u200EAlef with a komets reads o");

            compare(text(screen, "decode-words-heading"), "Words you missed");
            compare(wordsShown(screen), 10);
            compare(label(screen, "decode-all-words"), "Show all 10 words");

            compare(text(item(screen, "decode-again"), "label"), "Another round");
            compare(label(screen, "decode-back-reading"), "Back to Reading");

            // A rule's row is reached from the keyboard and opens the vowel table.
            const rule = item(screen, "vowel-result-אָ");
            rule.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(Router.location, "/reading/vowels");
        }

        function test_2_halfRightIsOneStarWithItsSounds() {
            const screen = playRound(1, "", n => n % 2 === 0);
            compare(text(screen, "decode-title"), "עבר");
            compare(item(screen, "decode-summary").Accessible.name, "נכונות בניסיון הראשון: 5 מתוך 10");
            compare(text(screen, "decode-words-heading"), "המילים שטעיתם בהן");
            compare(wordsShown(screen), 5);
            tryCompare(played, "count", 2, 3000);
            compare(summarySoundsPlayed(), ["star1", "complete"]);

            tap(screen, "decode-all-words");
            compare(text(screen, "decode-words-heading"), "המילים בסבב");
            compare(wordsShown(screen), 10);
            compare(label(screen, "decode-all-words"), "הסתרה");

            // Enter takes the main button: another round on this screen.
            keyClick(Qt.Key_Return);
            tryVerify(() => findChild(screen, "decode-summary-view") === null);
            compare(findChild(screen, "decode-controller").questionIndex, 0);
        }

        function test_3_aPerfectRoundOpensTheNextStageWithARecord() {
            SettingsNotifier.setLang("en");
            const screen = playRound(1, "", n => true);
            compare(text(screen, "decode-title"), "Perfect");
            compare(item(screen, "decode-stars").filled, 3);
            compare(text(screen, "decode-record"), "★ new record");
            compare(text(screen, "decode-summary-run"), "10");
            compare(text(screen, "stage-unlocked"), "Stage 2 unlocked!");
            tryVerify(() => summarySoundsPlayed().length === 5, 4000);
            compare(summarySoundsPlayed(), ["star1", "star2", "star3", "fanfare", "unlock"]);

            verify(!shown(screen, "decode-practise-heading"));
            compare(text(screen, "decode-solid-heading"), "All letters solid:");
            for (const key of ["אָ", "אַ", "ע"])
                verify(shown(screen, "vowel-solid-" + key), key);

            compare(item(item(screen, "decode-stage-progress"), "decode-again").text, "Another round · review the words");
            compare(text(screen, "decode-words-heading"), "Words you read");
            compare(wordsShown(screen), 10);
            compare(label(screen, "decode-all-words"), "Hide");
            tap(screen, "decode-all-words");
            verify(!shown(screen, "decode-round-words"));
            compare(label(screen, "decode-all-words"), "Show all 10 words");
            verify(shown(screen, "decode-all-words"));
        }

        function test_4_waysOn_data() {
            return [
                {
                    tag: "stage practice, back to the reading home",
                    stage: 1,
                    textSlug: "",
                    key: "decode-back-reading",
                    location: "/reading"
                },
                {
                    tag: "review, on to the text",
                    stage: 0,
                    textSlug: "bereishis-5752",
                    key: "decode-to-sicha",
                    location: "/read/bereishis-5752/01"
                },
                {
                    tag: "review, back to the path",
                    stage: 0,
                    textSlug: "bereishis-5752",
                    key: "decode-to-path",
                    location: "/"
                }
            ];
        }

        function test_4_waysOn(data) {
            Router.go("/reading");
            const screen = playRound(data.stage, data.textSlug, n => true);
            verify(shown(screen, data.key));
            compare(shown(screen, "decode-stage-progress"), data.stage > 0);
            tap(screen, data.key);
            compare(Router.location, data.location);
        }
    }
}
