import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home
import Tirvanel.Test

// The today card, the compact bar and the next-sicha card over the sample
// texts (7 passages): what they show on a Friday and a Tuesday, after a
// result, and where their taps lead. Hebrew interface, as the screen tests run.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: cardComponent

        TodayCard {
            width: 380
        }
    }

    Component {
        id: barComponent

        CompactBar {
            width: 420
            homeTextId: "tx_bereishis_5752"
        }
    }

    Component {
        id: nextComponent

        NextSichaCard {
            width: 380
        }
    }

    SignalSpy {
        id: goSpy

        signalName: "go"
    }

    TestCase {
        name: "Today"
        when: windowShown
        visible: true

        function cleanup() {
            TestClock.reset();
            SettingsNotifier.setCity("brooklyn");
        }

        function valueOf(parent: Item, key: string): string {
            return findChild(findChild(parent, key), "value").text;
        }

        function test_1_candleLightingOnFridayOnly() {
            SettingsNotifier.setCity("jerusalem");
            const card = createTemporaryObject(cardComponent, root);
            compare(findChild(card, "today-date").text, "י״ז סיון התשפ״ה");
            compare(findChild(card, "today-city").text, "ירושלים");
            const chip = findChild(card, "candle-chip");
            verify(chip.visible);
            compare(findChild(card, "candle-text").text, "הדלקת נרות: 19:09");

            TestClock.setIso("2025-06-17T12:00:00");
            verify(!chip.visible);
            compare(findChild(card, "today-date").text, "כ״א סיון התשפ״ה");
        }

        function test_2_figuresFollowAResult() {
            const card = createTemporaryObject(cardComponent, root);
            const bar = createTemporaryObject(barComponent, root, {
                y: 500
            });
            compare(valueOf(card, "today-stars"), "0/21");
            compare(valueOf(card, "today-passages"), "0/7");
            compare(findChild(bar, "compact-text").text, "ש\"פ בראשית  ·  0/3");

            ProgressNotifier.record("bereishis-5752/01", 120, 3);
            compare(valueOf(card, "today-stars"), "3/21");
            compare(valueOf(card, "today-points"), "120");
            compare(valueOf(card, "today-passages"), "1/7");
            compare(findChild(card, "rank-line").text, "עוד 480 נקודות לברונזה");
            compare(valueOf(bar, "compact-passages"), "1/7");
            compare(valueOf(bar, "compact-stars"), "3/21");
            compare(findChild(bar, "compact-text").text, "ש\"פ בראשית  ·  1/3");
        }

        function test_3_rankRowOpensTheLadderByTapAndKey() {
            const card = createTemporaryObject(cardComponent, root);
            const ladder = findChild(card, "rank-ladder");
            verify(ladder);
            const row = findChild(card, "rank");
            mouseClick(row);
            tryCompare(ladder, "opened", true);
            compare(findChild(ladder, "rank-ladder-content").points, TotalPoints.total);
            ladder.close();
            tryCompare(ladder, "visible", false);

            row.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(ladder, "opened", true);
            ladder.close();
            tryCompare(ladder, "visible", false);
        }

        function test_4_streakTileOpensTheCalendar() {
            const card = createTemporaryObject(cardComponent, root);
            const sheet = findChild(card, "streak-calendar");
            verify(sheet);
            verify(!sheet.opened);
            mouseClick(findChild(card, "streak"));
            tryCompare(sheet, "opened", true);
            sheet.close();
            tryCompare(sheet, "visible", false);
        }

        function test_5_compactGoalTooltip() {
            const bar = createTemporaryObject(barComponent, root);
            const tip = findChild(bar, "compact-goal-tip");
            verify(!tip.visible);
            const goal = findChild(bar, "compact-goal");
            mouseClick(goal);
            tryCompare(tip, "visible", true);
            compare(tip.text, "היעד להיום: קטע אחד");
            verify(tip.y >= goal.height);
            tip.close();

            // Saturday noon in Brooklyn: Shabbos is in force.
            TestClock.setIso("2025-06-14T16:00:00");
            compare(tip.text, "שבת ויום טוב: בלי יעד ובלי ספירה — הרצף נשמר");
        }

        function test_6_nextSichaCard() {
            const done = createTemporaryObject(nextComponent, root, {
                nextTextId: "",
                nextWork: "",
                finished: true
            });
            verify(findChild(done, "next-sicha-all-done").visible);
            verify(!findChild(done, "next-sicha-go").visible);

            const row = createTemporaryObject(nextComponent, root, {
                y: 400,
                nextTextId: "tx_lech_lecha_5752",
                nextWork: "לך לך",
                finished: false
            });
            goSpy.target = row;
            goSpy.clear();
            const go = findChild(row, "next-sicha-go");
            compare(findChild(row, "next-sicha-work").text, "לך לך");
            compare(findChild(row, "next-sicha-chevron").mirror, true);
            mouseClick(go);
            compare(goSpy.count, 1);
            go.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(goSpy.count, 2);
        }
    }
}
