import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Test
import Tirvanel.Settings

// The settings screen over the real application: each row changes its
// setting at once, and what depends on it follows (the strings and the
// direction, the theme's colours, the sound gate, the rest status of the
// chosen city). Every case puts back what it changed.
Item {
    id: root

    width: 420
    height: 860
    // As the shell does: the layout follows the interface language.
    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: screenComponent

        SettingsScreen {
            width: root.width
            height: root.height
        }
    }
    SignalSpy {
        id: sounds

        target: Feedback
        signalName: "played"
    }

    TestCase {
        id: testCase

        name: "Settings"
        when: windowShown
        visible: true

        function cleanup() {
            SettingsNotifier.setLang("he");
            SettingsNotifier.setTheme("system");
            SettingsNotifier.setSound(true);
            SettingsNotifier.setCelebrations(true);
            SettingsNotifier.setCity("brooklyn");
            SettingsNotifier.setReadingSize("default");
            TestClock.reset();
            sounds.clear();
        }

        function make(): SettingsScreen {
            const screen = createTemporaryObject(screenComponent, root);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function item(parentItem: Item, key: string): Item {
            const found = findChild(parentItem, key);
            verify(found, key);
            return found;
        }

        // Scrolls the list so that `target` is in the middle, then taps it.
        function tap(screen: Item, key: string) {
            const target = item(screen, key);
            const flick = item(screen, "settings-page");
            const y = target.mapToItem(flick.contentItem, 0, target.height / 2).y - flick.height / 2;
            flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
            waitForRendering(screen);
            mouseClick(target);
        }

        function test_rowsInOrder() {
            const screen = make();
            const keys = ["setting-language", "theme-mode", "setting-reading-size", "setting-sound", "setting-celebrations", "city", "share-app", "about", "app-version"];
            const tops = keys.map(key => item(screen, key).mapToItem(screen, 0, 0).y);
            for (let i = 1; i < tops.length; ++i)
                verify(tops[i] > tops[i - 1], keys[i] + " comes after " + keys[i - 1]);
            // A test application never checks for updates: no row.
            verify(!item(screen, "update-check").visible);
            compare(item(screen, "city-subtitle").text, "ברוקלין");
        }

        // The whole interface turns at once: the strings, the direction and
        // this screen's own rows.
        function test_languageFlipsTheInterface() {
            const screen = make();
            const city = item(screen, "city");
            const icon = item(screen, "city-icon");
            compare(Strings.s.settings, "הגדרות");
            verify(icon.mapToItem(screen, 0, 0).x > screen.width / 2, "the icon stands on the right in Hebrew");

            tap(screen, "setting-language-en");
            compare(SettingsNotifier.lang, "en");
            compare(Strings.s.settings, "Settings");
            verify(!Strings.s.rightToLeft);
            verify(!city.LayoutMirroring.enabled);
            compare(city.text, "City — for Shabbos and Yom Tov times");
            compare(item(screen, "city-subtitle").text, "Brooklyn");
            waitForRendering(screen);
            verify(icon.mapToItem(screen, 0, 0).x < screen.width / 2, "the icon moves to the left in English");

            tap(screen, "setting-language-he");
            compare(Strings.s.settings, "הגדרות");
            verify(city.LayoutMirroring.enabled);
            compare(item(screen, "city-subtitle").text, "ברוקלין");
        }

        function test_themeSwitchesWithoutRestart_data() {
            return [
                { tag: "dark", key: "theme-mode-dark", background: "#0a1024", ink: "#f2ead8" },
                { tag: "light", key: "theme-mode-light", background: "#f5eedd", ink: "#1a1e2c" }
            ];
        }

        function test_themeSwitchesWithoutRestart(data) {
            const screen = make();
            tap(screen, data.key);
            compare(SettingsNotifier.theme, data.tag);
            tryCompare(Theme, "background", data.background);
            compare(Theme.ink, data.ink);
            compare(screen.color, data.background);
        }

        // A tap or the arrow keys choose the size; the sample and every
        // reading text follow at once. In Hebrew the sizes grow to the left.
        function test_readingSizeByTapAndKeys() {
            const screen = make();
            const group = item(screen, "setting-reading-size");
            const sample = item(screen, "reading-size-sample");
            compare(group.Accessible.name, "גודל טקסט הקריאה");
            compare(item(screen, "setting-reading-size-largest").Accessible.name, "הכי גדול");
            compare(sample.font.pixelSize, 24);
            verify(item(screen, "setting-reading-size-largest").mapToItem(screen, 0, 0).x < item(screen, "setting-reading-size-default").mapToItem(screen, 0, 0).x);

            tap(screen, "setting-reading-size-largest");
            compare(SettingsNotifier.readingSize, "largest");
            compare(Theme.readingScale, 1.5);
            compare(sample.font.pixelSize, 36);
            verify(item(screen, "setting-reading-size-largest").Accessible.checked);

            group.forceActiveFocus();
            keyClick(Qt.Key_Right);
            compare(SettingsNotifier.readingSize, "larger");
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right);
            compare(SettingsNotifier.readingSize, "default", "stops at the smallest");
            compare(sample.font.pixelSize, 24);
            keyClick(Qt.Key_Left);
            compare(SettingsNotifier.readingSize, "large");

            SettingsNotifier.setLang("en");
            compare(group.Accessible.name, "Reading text size");
            compare(item(screen, "setting-reading-size-larger").Accessible.name, "Larger");
            keyClick(Qt.Key_Right);
            compare(SettingsNotifier.readingSize, "larger", "in English the sizes grow to the right");
        }

        // Off closes the sound gate; Space on the focused row turns it back on.
        function test_soundSwitchClosesTheGate() {
            const screen = make();
            const row = item(screen, "setting-sound");
            verify(row.checked);
            tap(screen, "setting-sound");
            verify(!SettingsNotifier.sound);
            verify(!row.checked);
            Feedback.playTap();
            compare(sounds.count, 0);

            row.forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(SettingsNotifier.sound);
            Feedback.playTap();
            compare(sounds.count, 1);
        }

        function test_celebrationsSwitch() {
            const screen = make();
            const row = item(screen, "setting-celebrations");
            tap(screen, "setting-celebrations");
            verify(!SettingsNotifier.celebrations);
            verify(!row.checked);
            row.forceActiveFocus();
            keyClick(Qt.Key_Return);
            verify(SettingsNotifier.celebrations);
            verify(row.checked);
        }

        // Saturday 19:00 UTC: Shabbos still in New York (15:00), out in
        // Jerusalem (22:00). The city chosen in the picker decides.
        function test_cityDecidesTheRest() {
            TestClock.setIso("2025-06-14T19:00:00");
            const screen = make();
            const sheet = item(screen, "city-picker");
            const rows = [["city-newYork", true, "ניו יורק"], ["city-jerusalem", false, "ירושלים"]];
            for (const [key, rest, name] of rows) {
                tap(screen, "city");
                tryCompare(sheet, "opened", true);
                const pill = item(sheet.contentItem, key);
                waitForRendering(pill);
                mouseClick(pill);
                compare(SettingsNotifier.cityId, key.substring(5));
                tryCompare(sheet, "visible", false);
                // Nothing beneath the pill is tapped through the closing sheet.
                wait(50);
                verify(!sheet.visible, "the sheet stays closed");
                verify(SettingsNotifier.sound && SettingsNotifier.celebrations, "no switch beneath was toggled");
                compare(Feedback.inRest, rest, key);
                compare(item(screen, "city-subtitle").text, name);
            }
            Feedback.playTap();
            compare(sounds.count, 1, "out of Shabbos, sounds play");
        }

        // On a desktop the share text goes on the clipboard, and the bar says so.
        function test_shareSaysWhatItDid() {
            const screen = make();
            tap(screen, "share-app");
            const bar = item(screen, "message-bar-text");
            tryVerify(() => bar.text !== "");
            compare(bar.text, "הטקסט הועתק ללוח");
        }

        // Tab walks the rows in order; Enter opens the city picker and
        // Escape closes it again.
        function test_keyboardWalksTheRows() {
            const screen = make();
            item(screen, "setting-language").forceActiveFocus();
            const order = ["theme-mode", "setting-reading-size", "setting-sound", "setting-celebrations", "city", "setting-backup-save", "setting-backup-restore", "share-app", "about"];
            for (const key of order) {
                keyClick(Qt.Key_Tab);
                verify(item(screen, key).activeFocus, key + " has the focus");
            }
            for (let back = 0; back < 4; ++back)
                keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(item(screen, "city").activeFocus);
            const flick = item(screen, "settings-page");
            const city = item(screen, "city").mapToItem(flick, 0, 0).y;
            verify(city >= 0 && city < flick.height, "the focused row is in view");
            keyClick(Qt.Key_Return);
            const sheet = item(screen, "city-picker");
            tryCompare(sheet, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            compare(SettingsNotifier.cityId, "brooklyn");
        }

        function test_aboutOpensItsPage() {
            const screen = make();
            tap(screen, "about");
            compare(Router.location, "/settings/about");
            Router.go("/");
        }
    }
}
