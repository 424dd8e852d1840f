pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Reading

// The reading home over the sample words (stages 1 to 4 each have words) in
// a fresh profile: the four stage cards as the learner sees them, which of
// them open a round, the way to the vowel table, and the skip button. The
// cases run in the order of their names; skipping comes last, for good.
Item {
    id: root

    width: 420
    height: 860

    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: homeComponent

        ReadingHomeScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "ReadingHome"
        when: windowShown
        visible: true

        function init() {
            SettingsNotifier.setLang("en");
            Router.go("/reading");
        }

        function cleanup() {
            Router.go("/");
        }

        function make(): Item {
            const screen = createTemporaryObject(homeComponent, root);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function item(parent: Item, key: string): Item {
            const found = findChild(parent, key);
            verify(found, key);
            return found;
        }

        // Scrolls the page so that the item stands in its middle, as a
        // finger would bring it there before a tap.
        function bringIntoView(screen: Item, target: Item) {
            const page = item(screen, "reading-page");
            const y = target.mapToItem(page.contentItem, 0, target.height / 2).y - page.height / 2;
            page.contentY = Math.max(0, Math.min(y, page.contentHeight - page.height));
            waitForRendering(screen);
        }

        // What a card shows: its title, its line, a number or a lock, how
        // many of its stars are shown filled ("-" when no stars are shown),
        // its opacity and whether the gold ring marks it current.
        function card(screen: Item, n: int): string {
            const stage = item(screen, "reading-stage-" + n);
            const number = item(stage, "stage-number");
            const disc = number.visible ? number.text : item(stage, "stage-lock").visible ? "lock" : "none";
            let stars = "-";
            if (item(stage, "stage-stars").visible) {
                stars = 0;
                for (let i = 0; i < 3; ++i)
                    stars += Qt.colorEqual(item(stage, "stage-star-" + i).color, Theme.gold) ? 1 : 0;
            }
            const ringed = item(stage, "stage-frame").border.color;
            return [item(stage, "stage-title").text, item(stage, "stage-line").text, disc, stars, stage.opacity, Qt.colorEqual(ringed, Theme.gold) ? "ringed" : "plain"].join(" | ");
        }

        function test_1_freshProfileShowsStageOneCurrent() {
            const screen = make();
            const locked = "Opens after 5 right out of 6 in the stage before | lock | - | 0.55 | plain";
            compare([1, 2, 3, 4].map(n => card(screen, n)), ["Stage 1 · Single vowels | 0 of the last 6 right — 5 open the next stage | 1 | 0 | 1 | ringed", "Stage 2 · Combinations: וי, יי | " + locked, "Stage 3 · Long words | " + locked, "Stage 4 · Sentences from the sicha | " + locked]);
            compare(item(screen, "reading-stage-1").Accessible.name, "Stage 1 · Single vowels, 0 of the last 6 right — 5 open the next stage");
            compare(item(screen, "reading-idea").text, "In Yiddish, the vowels are letters");
            compare(item(screen, "vowel-table-title").text, "The vowel letters");
            compare(item(screen, "vowel-table-hint").text, "Each vowel letter: how it sounds, with an example");
            compare(item(screen, "vowel-table").Accessible.name, "The vowel letters, Each vowel letter: how it sounds, with an example");
            compare(item(screen, "reading-close").toolTip, "Exit");
            verify(item(screen, "reading-skip").visible);

            // From the top down: intro, vowel table, stages 1 to 4, skip.
            const page = item(screen, "reading-page");
            const order = ["reading-intro", "vowel-table", "reading-stage-1", "reading-stage-2", "reading-stage-3", "reading-stage-4", "reading-skip"];
            const tops = order.map(key => item(screen, key).mapToItem(page.contentItem, 0, 0).y);
            for (let i = 1; i < tops.length; ++i)
                verify(tops[i] > tops[i - 1], order[i] + " is below " + order[i - 1]);
        }

        function test_2_hebrewCards() {
            const screen = make();
            SettingsNotifier.setLang("he");
            waitForRendering(screen);
            const locked = "נפתח אחרי 5 נכונות מתוך 6 בשלב הקודם | lock | - | 0.55 | plain";
            compare([1, 2, 3, 4].map(n => card(screen, n)), ["שלב 1 · תנועה אחת | 0 מתוך 6 האחרונות נכונות — 5 פותחות את השלב הבא | 1 | 0 | 1 | ringed", "שלב 2 · צירופים: וי, יי | " + locked, "שלב 3 · מילים ארוכות | " + locked, "שלב 4 · משפטים מהשיחה | " + locked]);
            compare(item(screen, "reading-idea").text, "ביידיש התנועות הן אותיות");
            compare(item(screen, "reading-skip").label, "אני כבר קורא יידיש — לדלג");
            // Right to left: the number disc is at the right, the stars at the left.
            const stage = item(screen, "reading-stage-1");
            const number = item(stage, "stage-number").mapToItem(stage, 0, 0).x;
            const stars = item(stage, "stage-stars").mapToItem(stage, 0, 0).x;
            verify(number > stage.width / 2 && stars < stage.width / 2, "number at " + number + ", stars at " + stars);
        }

        function test_3_tapsOnStageCards_data() {
            return [
                { tag: "stage 1 opens its round", n: 1, location: "/reading/stage/1" },
                { tag: "locked stage 2", n: 2, location: "/reading" },
                { tag: "locked stage 3", n: 3, location: "/reading" },
                { tag: "locked stage 4", n: 4, location: "/reading" }
            ];
        }

        function test_3_tapsOnStageCards(data) {
            const screen = make();
            const stage = item(screen, "reading-stage-" + data.n);
            bringIntoView(screen, stage);
            mouseClick(stage);
            compare(Router.location, data.location);
            // A round is pushed over the reading home, so back returns to it.
            if (data.location !== "/reading") {
                Router.back();
                compare(Router.location, "/reading");
            }
        }

        function test_4_vowelTableIsPushedAndBackReturns() {
            const screen = make();
            mouseClick(item(screen, "vowel-table"));
            compare(Router.location, "/reading/vowels");
            Router.back();
            compare(Router.location, "/reading");
        }

        function test_5_keyboardReachesAndOpensCards() {
            const screen = make();
            screen.forceActiveFocus();
            // Tab goes: close, vowel table, stage 1; locked stages are skipped.
            const reached = [];
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab);
                reached.push(screen.Window.activeFocusItem.objectName);
            }
            compare(reached, ["reading-close", "vowel-table", "reading-stage-1", "reading-skip"]);

            keyClick(Qt.Key_Backtab);
            compare(screen.Window.activeFocusItem.objectName, "reading-stage-1");
            keyClick(Qt.Key_Space);
            compare(Router.location, "/reading/stage/1");
            Router.back();
            keyClick(Qt.Key_Backtab);
            compare(screen.Window.activeFocusItem.objectName, "vowel-table");
            keyClick(Qt.Key_Return);
            compare(Router.location, "/reading/vowels");
        }

        function test_6_closeGoesHome() {
            const screen = make();
            mouseClick(item(screen, "reading-close"));
            compare(Router.location, "/");
        }

        function test_9_skipHidesItselfAndGoesHome() {
            const screen = make();
            verify(!ReadingProgressNotifier.skipped);
            const skip = item(screen, "reading-skip");
            bringIntoView(screen, skip);
            mouseClick(skip);
            compare(Router.location, "/");
            verify(ReadingProgressNotifier.skipped);
            verify(!skip.visible);
            // A new reading home offers it no more.
            verify(!item(make(), "reading-skip").visible);
        }
    }
}
