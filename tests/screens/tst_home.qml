import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home

// The home screen over the sample texts (bereishis 3 passages, lech-lecha 2,
// vayeira 2), in English: the journey of a fresh profile, locked and open
// nodes, what a result changes, the compact bar and the resume button by
// where things stand in the scrolled page, and showing another text. The
// cases build on each other's results, in the order of their names.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: homeComponent

        HomeScreen {
            width: 420
            height: 860
        }
    }

    TestCase {
        name: "Home"
        when: windowShown
        visible: true

        readonly property list<string> bereishis: ["node-reading", "node-bereishis-5752/01", "node-bereishis-5752/02", "node-bereishis-5752/03"]

        function initTestCase() {
            SettingsNotifier.setLang("en");
        }

        function cleanup() {
            Router.go("/");
        }

        function make(height: int): HomeScreen {
            const screen = createTemporaryObject(homeComponent, root, {
                height: height
            });
            verify(screen);
            tryVerify(() => {
                const path = findChild(screen, "path-" + screen.controller.textId);
                return path !== null && path.height > 0;
            }, 1000, "the journey is built");
            // The page's column is laid out at the next frame.
            waitForRendering(screen);
            return screen;
        }

        function item(screen: Item, key: string): Item {
            const found = findChild(screen, key);
            verify(found, key);
            return found;
        }

        function page(screen: Item): Flickable {
            return item(screen, "home-page");
        }

        // Where an item's top stands below the top of the page's visible area.
        function topInView(screen: Item, target: Item): real {
            const flick = page(screen);
            return target.mapToItem(flick.contentItem, 0, 0).y - flick.contentY;
        }

        // Scrolls the page as a finger would, never beyond its ends.
        function scrollTo(screen: Item, y: real) {
            const flick = page(screen);
            verify(y >= 0 && y <= flick.contentHeight - flick.height, "the page can scroll to " + y + " (of " + (flick.contentHeight - flick.height) + ")");
            flick.contentY = y;
        }

        // Brings an item to the middle of the page, so a tap reaches it.
        function bringIntoView(screen: Item, target: Item) {
            const flick = page(screen);
            const y = target.mapToItem(flick.contentItem, 0, target.height / 2).y - flick.height / 2;
            flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
        }

        // The node the call-to-action pill stands beside: centred on it, 14
        // from its edge on the side facing the pill; "" when no pill shows.
        function currentByPill(screen: Item, keys: list<string>): string {
            const pill = item(screen, "journey-cta");
            if (!pill.visible)
                return "";
            const p = pill.mapToItem(screen, 0, 0);
            const found = [];
            for (const key of keys) {
                const node = item(screen, key);
                const n = node.mapToItem(screen, 0, 0);
                const centred = Math.abs(p.y + pill.height / 2 - (n.y + node.height / 2)) < 0.5;
                const after = Math.abs(p.x - (n.x + node.width) - 14) < 0.5;
                const before = Math.abs(n.x - (p.x + pill.width) - 14) < 0.5;
                if (centred && (after || before))
                    found.push(key);
            }
            compare(found.length, 1, "the pill stands beside exactly one node: " + found);
            return found[0];
        }

        function locked(screen: Item, key: string): bool {
            const lock = findChild(item(screen, key), "node-lock");
            return lock !== null && lock.visible;
        }

        function test_1_freshProfileStartsWithReading() {
            const screen = make(860);
            verify(item(screen, "path-tx_bereishis_5752").visible);
            compare(currentByPill(screen, bereishis), "node-reading");
            compare(item(screen, "journey-cta").text, "Start");
            compare(item(screen, "node-reading").width, 88);
            // Passage 1 is open but not current; the rest wait for it.
            compare(item(screen, bereishis[1]).width, 76);
            compare(bereishis.map(key => locked(screen, key)), [false, false, true, true]);
            compare(item(screen, "sicha-of").text, "770 · Sicha 1 of 3");
            compare(item(screen, "sicha-ליקוטי שיחות — בראשית").text, "ליקוטי שיחות — בראשית");
            verify(item(screen, "picker-button").visible);

            // The reading node is in view: no resume button, no compact bar.
            const node = item(screen, "node-reading");
            const top = topInView(screen, node);
            verify(top >= 0 && top + node.height <= page(screen).height, "the reading node is in view at " + top);
            compare(screen.controller.resumeLabel, "Continue · Reading");
            verify(!item(screen, "resume-fab").visible);
            verify(!item(screen, "compact-bar").visible);
        }

        function test_2_tapsOnNodes_data() {
            return [
                { tag: "locked passage 3", key: "node-bereishis-5752/03", message: "Finish passage 2 to unlock", location: "/" },
                { tag: "locked passage 2", key: "node-bereishis-5752/02", message: "Finish passage 1 to unlock", location: "/" },
                { tag: "open passage 1", key: "node-bereishis-5752/01", message: "", location: "/read/bereishis-5752/01" },
                { tag: "reading node", key: "node-reading", message: "", location: "/reading" },
                { tag: "the pill", key: "journey-cta", message: "", location: "/reading" }
            ];
        }

        function test_2_tapsOnNodes(data) {
            const screen = make(860);
            const bar = item(screen, "message-bar");
            // A message already showing goes whatever the tap does.
            bar.parent.show("An earlier message");
            tryCompare(bar, "opacity", 1);

            const target = item(screen, data.key);
            bringIntoView(screen, target);
            mouseClick(target);
            compare(Router.location, data.location);
            if (data.message === "") {
                tryCompare(bar, "opacity", 0);
            } else {
                tryCompare(item(screen, "message-bar-text"), "text", data.message);
                tryCompare(bar, "opacity", 1);
                verify(bar.visible);
            }
        }

        function test_3_aStarElsewhereEndsTheReadingSuggestion() {
            const screen = make(860);
            compare(currentByPill(screen, bereishis), "node-reading");
            ProgressNotifier.record("vayeira-5751/01", 30, 1);
            // Nothing of this text is done: passage 1 is current, still "Start".
            tryCompare(screen.controller, "currentIndex", 1);
            compare(currentByPill(screen, bereishis), bereishis[1]);
            compare(item(screen, "journey-cta").text, "Start");
            compare(item(screen, "node-reading").width, 76);
            compare(bereishis.map(key => locked(screen, key)), [false, false, true, true]);
            compare(screen.controller.resumeLabel, "Continue · Passage 1");
        }

        function test_4_aFinishedPassageCarriesItsResult() {
            const screen = make(860);
            verify(findChild(screen, "badge-1") === null);
            ProgressNotifier.record("bereishis-5752/01", 80, 2);
            tryVerify(() => findChild(screen, "badge-1") !== null);
            const done = item(screen, bereishis[1]);
            compare(findChild(done, "node-stars").stars, 2);
            compare(findChild(item(screen, "badge-1"), "badge-points").text, "80");
            compare(currentByPill(screen, bereishis), bereishis[2]);
            compare(item(screen, "journey-cta").text, "Continue");
            compare(bereishis.map(key => locked(screen, key)), [false, false, false, true]);
            compare(findChild(item(screen, bereishis[2]), "node-stars"), null);
            compare(screen.controller.resumeLabel, "Continue · Passage 2");
        }

        function test_5_compactBarFollowsTheTodayCard() {
            const screen = make(600);
            const bar = item(screen, "compact-bar");
            const card = item(screen, "today-card");
            const bottom = card.mapToItem(page(screen).contentItem, 0, card.height).y;
            verify(!bar.visible);

            // The card's bottom 49 below the visible top: still the card.
            scrollTo(screen, bottom - 49);
            verify(!screen.compact);
            verify(!bar.visible);
            // 47 below: the bar stands in for it.
            scrollTo(screen, bottom - 47);
            tryCompare(bar, "opacity", 1);
            verify(bar.visible);
            compare(bar.mapToItem(screen, 0, 0).y, page(screen).mapToItem(screen, 0, 0).y);
            compare(item(bar, "compact-text").text, "Bereishis  ·  1/3");

            // A tap on the product's name goes back to the top.
            mouseClick(item(screen, "home-title"));
            tryCompare(page(screen), "contentY", 0);
            tryCompare(bar, "opacity", 0);
            verify(!bar.visible);

            // From the keyboard: a page down and back to the top.
            screen.forceActiveFocus();
            keyClick(Qt.Key_PageDown);
            fuzzyCompare(page(screen).contentY, page(screen).height * 0.85, 0.5);
            tryCompare(bar, "opacity", 1);
            keyClick(Qt.Key_Home, Qt.ControlModifier);
            compare(page(screen).contentY, 0);
            tryCompare(bar, "opacity", 0);
        }

        function test_6_resumeButtonPointsToTheCurrentNode() {
            const screen = make(420);
            const fab = item(screen, "resume-fab");
            const node = item(screen, bereishis[2]);
            const flick = page(screen);
            const nodeY = node.mapToItem(flick.contentItem, 0, 0).y;
            compare(fab.text, "Continue · Passage 2");

            // Its bottom 100 below the top: below the compact bar, in view.
            scrollTo(screen, nodeY + node.height - 100);
            verify(screen.compact);
            compare(screen.resumeDirection, 0);
            tryCompare(fab, "visible", false);
            // 90 below the top: hidden behind the compact bar.
            scrollTo(screen, nodeY + node.height - 90);
            compare(screen.resumeDirection, -1);
            tryCompare(fab, "visible", true);
            compare(fab.icon, "arrow-up");

            // Its top 30 above the page's bottom: in view.
            scrollTo(screen, nodeY - flick.height + 30);
            compare(screen.resumeDirection, 0);
            tryCompare(fab, "visible", false);
            // 20 above the bottom: counted as below the view.
            scrollTo(screen, nodeY - flick.height + 20);
            compare(screen.resumeDirection, 1);
            tryCompare(fab, "visible", true);
            compare(fab.icon, "arrow-down");

            mouseClick(fab);
            compare(Router.location, "/read/bereishis-5752/02");
            Router.go("/");

            // The picker's way back, from behind the compact bar: the
            // current node comes to the middle of the page.
            scrollTo(screen, nodeY + node.height - 90);
            tryCompare(fab, "icon", "arrow-up");
            const picker = item(screen, "sicha-picker");
            mouseClick(item(screen, "picker-button"));
            tryCompare(picker, "opened", true);
            tryVerify(() => picker.height > 300);
            const back = item(picker.contentItem, "picker-resume");
            verify(back.visible);
            mouseClick(back);
            tryCompare(picker, "visible", false);
            tryVerify(() => Math.abs(topInView(screen, node) + node.height / 2 - flick.height / 2) < 1, 1000, "the node in the middle");
            tryCompare(fab, "visible", false);
            compare(Router.location, "/");
        }

        function test_7_anotherTextFromThePicker() {
            const screen = make(860);
            const picker = item(screen, "sicha-picker");
            mouseClick(item(screen, "picker-button"));
            tryCompare(picker, "opened", true);
            tryVerify(() => picker.height > 300);
            mouseClick(item(picker.contentItem, "pick-tx_lech_lecha_5752"));
            tryCompare(picker, "visible", false);

            tryVerify(() => findChild(screen, "path-tx_lech_lecha_5752") !== null);
            verify(findChild(screen, "path-tx_bereishis_5752") === null);
            compare(item(screen, "sicha-of").text, "770 · Sicha 2 of 3");
            const keys = ["node-reading-lech-lecha-5752", "node-lech-lecha-5752/01", "node-lech-lecha-5752/02"];
            verify(findChild(screen, "node-reading") === null);
            // The review comes first and is open, yet never current.
            compare(currentByPill(screen, keys), keys[1]);
            compare(item(screen, "journey-cta").text, "Start");
            compare(keys.map(key => locked(screen, key)), [false, false, true]);
            compare(item(screen, keys[0]).width, 76);
            // The header stood well below the top: the page did not move.
            compare(page(screen).contentY, 0);

            const review = item(screen, keys[0]);
            bringIntoView(screen, review);
            mouseClick(review);
            compare(Router.location, "/reading/review/lech-lecha-5752");
        }

        function test_8_showingATextBringsItsHeaderUnderTheBar() {
            const screen = make(860);
            compare(screen.controller.textId, "tx_lech_lecha_5752");
            const flick = page(screen);
            scrollTo(screen, flick.contentHeight - flick.height);
            const line = item(screen, "sicha-of");
            verify(topInView(screen, line) < 104, "the header has scrolled away");
            tryCompare(screen, "compact", true);

            const picker = item(screen, "sicha-picker");
            mouseClick(item(screen, "picker-button"));
            tryCompare(picker, "opened", true);
            tryVerify(() => picker.height > 300);
            mouseClick(item(picker.contentItem, "pick-tx_bereishis_5752"));
            tryCompare(picker, "visible", false);

            tryVerify(() => findChild(screen, "path-tx_bereishis_5752") !== null);
            compare(line.text, "770 · Sicha 1 of 3");
            compare(Router.location, "/");
            // The header's top comes to 104 below the visible top.
            tryVerify(() => {
                const top = topInView(screen, line);
                return top > 104 && top < 104 + 40;
            }, 1000, "the header under the compact bar");
        }

        // Overlays take their own taps: the journey beneath them gets none.
        function test_9_overlaysShieldTheJourney() {
            const screen = make(420);
            const flick = page(screen);
            const fab = item(screen, "resume-fab");
            const first = item(screen, bereishis[1]);
            // Passage 1 right under the button's start, passage 2 below the view.
            const fabMiddle = fab.mapToItem(flick, 0, fab.height / 2).y;
            scrollTo(screen, first.mapToItem(flick.contentItem, 0, first.height / 2).y - fabMiddle);
            compare(screen.resumeDirection, 1);
            tryCompare(fab, "visible", true);
            const under = fab.mapToItem(first, 12, fab.height / 2);
            verify(first.contains(under), "passage 1 lies under the button's start");
            mouseClick(fab, 12, fab.height / 2);
            compare(Router.location, "/read/bereishis-5752/02");
            Router.go("/");

            // A node under the compact bar's name chip.
            const chip = item(screen, "compact-chip");
            const second = item(screen, bereishis[2]);
            // The bar in place first: the chip's place is known once it has slid in.
            scrollTo(screen, second.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2);
            tryCompare(item(screen, "compact-bar"), "opacity", 1);
            tryVerify(() => item(screen, "compact-bar").mapToItem(flick, 0, 0).y === 0, 1000, "the bar has slid in");
            scrollTo(screen, second.mapToItem(flick.contentItem, 0, second.height / 2).y - chip.mapToItem(flick, 0, chip.height / 2).y);
            verify(screen.compact);
            verify(second.contains(chip.mapToItem(second, chip.width / 2, chip.height / 2)), "passage 2 lies under the chip");
            const picker = item(screen, "sicha-picker");
            mouseClick(chip, chip.width / 2, chip.height / 2);
            tryCompare(picker, "opened", true);
            compare(Router.location, "/");
            picker.close();
            tryCompare(picker, "visible", false);
        }

        // The call-to-action pill under the compact bar's figures: a tap
        // there opens nothing.
        function test_9b_thePillUnderTheCompactBar() {
            const screen = make(600);
            const flick = page(screen);
            const pill = item(screen, "journey-cta");
            const bar = item(screen, "compact-bar");
            const tile = item(screen, "compact-points");
            // The bar in place first: its figures' place is known once it has slid in.
            scrollTo(screen, pill.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2);
            tryCompare(bar, "opacity", 1);
            tryVerify(() => bar.mapToItem(flick, 0, 0).y === 0, 1000, "the bar has slid in");
            scrollTo(screen, pill.mapToItem(flick.contentItem, 0, pill.height / 2).y - tile.mapToItem(flick, 0, tile.height / 2).y);
            verify(screen.compact);
            const point = pill.mapToItem(bar, pill.width / 2, pill.height / 2);
            verify(bar.contains(point), "the pill's middle lies under the bar");
            mouseClick(bar, point.x, point.y);
            compare(Router.location, "/");
        }
    }
}
