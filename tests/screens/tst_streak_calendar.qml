import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home
import Tirvanel.Test

// The streak calendar sheet over the real stores: today is Friday 13 June
// 2025, 17 Sivan 5785, in Brooklyn (Shavuos on 2 and 3 June); learning days
// are earned by playing perfect rounds with the clock moved to them.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: sheetComponent

        StreakCalendarSheet {}
    }

    Component {
        id: gameComponent

        GameController {
            tapped: []
        }
    }

    TestCase {
        name: "StreakCalendar"
        when: windowShown
        visible: true

        function openSheet(): StreakCalendarSheet {
            const sheet = createTemporaryObject(sheetComponent, root);
            verify(sheet);
            shown(sheet);
            return sheet;
        }

        // Opens the sheet and waits until its content is laid out, so that
        // clicks land on the buttons.
        function shown(sheet: StreakCalendarSheet) {
            sheet.open();
            tryCompare(sheet, "opened", true);
            tryVerify(() => sheet.height > 400);
        }

        function item(sheet: StreakCalendarSheet, key: string): Item {
            const found = findChild(sheet.contentItem, key);
            verify(found, key);
            return found;
        }

        function texts(sheet: StreakCalendarSheet): list<string> {
            return [item(sheet, "cal-title").text, item(sheet, "cal-streak").text, item(sheet, "cal-month-count").text];
        }

        // A perfect round at this local time earns the day.
        function learnOn(iso: string) {
            TestClock.setIso(iso);
            const game = createTemporaryObject(gameComponent, root, {
                passageId: "bereishis-5752/01"
            });
            verify(game);
            if (game.showTour)
                game.endTour();
            while (game.phase === GameController.Words || game.phase === GameController.Comprehension) {
                game.choose(game.answerIndex);
                game.proceed();
            }
            compare(game.phase, GameController.Results);
        }

        function test_1_todaysMonthWithNoLearningDays() {
            const sheet = openSheet();
            compare(sheet.objectName, "streak-calendar");
            compare(texts(sheet), ["סיון תשפ״ה", "0 ימים ברצף", "למדת 0 ימים בחודש הזה"]);
            verify(!item(sheet, "month-prev").enabled);
            verify(!item(sheet, "month-next").enabled);
            compare(item(sheet, "cal-prev").Accessible.name, "החודש הקודם");
            compare(item(sheet, "cal-next").Accessible.name, "החודש הבא");

            // 1 to 30 Sivan run from 28 May to 26 June.
            verify(findChild(sheet.contentItem, "cal-2025-5-27") === null);
            verify(findChild(sheet.contentItem, "cal-2025-6-27") === null);
            compare(item(sheet, "cal-2025-5-28").hebrewDay, "א׳");
            compare(item(sheet, "cal-2025-6-1").gregorianDay, "1");
            compare(item(sheet, "cal-2025-6-11").hebrewDay, "ט״ו");
            verify(item(sheet, "day-2025-06-26"));

            // Shabbos and both days of Shavuos rest; the eve of Shavuos is light.
            const rest = ["cal-2025-5-31", "cal-2025-6-2", "cal-2025-6-3", "cal-2025-6-7"];
            for (const key of rest)
                verify(item(sheet, key).rest, key);
            verify(!item(sheet, "cal-2025-6-1").rest);
            verify(item(sheet, "cal-2025-6-1").light);
            verify(item(sheet, "cal-2025-6-13").isToday);
            compare(item(sheet, "cal-2025-6-13").opacity, 1);
            compare(item(sheet, "cal-2025-6-14").opacity, 0.45);
        }

        function test_2_learntDaysAndPaging() {
            learnOn("2025-04-10T12:00:00");  // 12 Nisan
            learnOn("2025-06-12T12:00:00");
            TestClock.reset();
            const sheet = openSheet();
            compare(texts(sheet), ["סיון תשפ״ה", "יום אחד ברצף", "למדת יום אחד בחודש הזה"]);
            verify(item(sheet, "cal-2025-6-12").learnt);
            verify(findChild(item(sheet, "cal-2025-6-12"), "flame").visible);
            verify(!findChild(item(sheet, "cal-2025-6-13"), "flame").visible);
            verify(item(sheet, "month-prev").enabled);
            verify(!item(sheet, "month-next").enabled);

            mouseClick(item(sheet, "month-prev"));
            compare(texts(sheet)[0], "אייר תשפ״ה");
            compare(item(sheet, "cal-month-count").text, "למדת 0 ימים בחודש הזה");
            verify(item(sheet, "month-prev").enabled);
            verify(item(sheet, "month-next").enabled);
            verify(item(sheet, "cal-2025-5-27"));  // 29 Iyyar, its last day

            // From the keyboard, the same button steps back to the first month.
            item(sheet, "cal-prev").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(texts(sheet)[0], "ניסן תשפ״ה");
            compare(item(sheet, "cal-month-count").text, "למדת יום אחד בחודש הזה");
            verify(item(sheet, "cal-2025-4-10").learnt);
            verify(!item(sheet, "month-prev").enabled);
            mouseClick(item(sheet, "month-prev"));
            compare(texts(sheet)[0], "ניסן תשפ״ה");

            mouseClick(item(sheet, "month-next"));
            compare(texts(sheet)[0], "אייר תשפ״ה");

            // A new opening starts at the current month again.
            sheet.close();
            tryCompare(sheet, "visible", false);
            shown(sheet);
            compare(texts(sheet)[0], "סיון תשפ״ה");
            verify(!item(sheet, "month-next").enabled);
        }

        function test_3_landOfIsraelKeepsOneDayOfShavuos() {
            const sheet = openSheet();
            SettingsNotifier.setCity("jerusalem");
            verify(item(sheet, "cal-2025-6-2").rest);
            verify(!item(sheet, "cal-2025-6-3").rest);
            verify(item(sheet, "cal-2025-6-3").light);
            SettingsNotifier.setCity("brooklyn");
            verify(item(sheet, "cal-2025-6-3").rest);
        }
    }
}
