import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Settings

// The city picker on its own, as the settings screen and the reminder
// invitation open it: its regions in the table's order, the chosen mark (none
// for a stored city the table lacks), and how a choice or Escape closes it.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: pickerComponent

        CityPicker {}
    }

    TestCase {
        name: "CityPicker"
        when: windowShown
        visible: true

        function cleanup() {
            SettingsNotifier.setCity("brooklyn");
            SettingsNotifier.setLang("he");
        }

        function openPicker(): CityPicker {
            const sheet = createTemporaryObject(pickerComponent, root);
            verify(sheet);
            sheet.open();
            tryCompare(sheet, "opened", true);
            waitForRendering(sheet.contentItem);
            return sheet;
        }

        function item(sheet: CityPicker, key: string): Item {
            const found = findChild(sheet.contentItem, key);
            verify(found, key);
            return found;
        }

        function topOf(sheet: CityPicker, key: string): real {
            return item(sheet, key).mapToItem(sheet.contentItem, 0, 0).y;
        }

        // The cities of the table, by region, with their names in English.
        function test_regionsInTableOrder() {
            SettingsNotifier.setLang("en");
            const sheet = openPicker();
            compare(item(sheet, "city-picker-title").text, "Which city?");
            verify(sheet.height <= root.height * 0.8 + 0.5, "at most 80% of the window: " + sheet.height);
            const regions = ["israel", "usa", "europe", "australia"];
            const headings = regions.map(region => item(sheet, "region-heading-" + region).text);
            compare(headings, ["Eretz Yisroel", "United States", "Europe", "Australia"]);
            for (let i = 1; i < regions.length; ++i)
                verify(topOf(sheet, "region-" + regions[i]) > topOf(sheet, "region-" + regions[i - 1]), regions[i]);
            const usa = item(sheet, "region-usa");
            compare(["city-newYork", "city-brooklyn", "city-miami"].map(key => findChild(usa, key).text), ["New York", "Brooklyn", "Miami"]);
            verify(findChild(item(sheet, "region-australia"), "city-melbourne"));
            verify(item(sheet, "city-brooklyn").checked);
            verify(!item(sheet, "city-newYork").checked);
        }

        function test_anUnknownStoredCityMarksNothing() {
            SettingsNotifier.setCity("atlantis");
            const sheet = openPicker();
            const ids = ["jerusalem", "telAviv", "haifa", "safed", "beitShemesh", "modiin", "maalehAdumim", "beerSheva", "eilat", "kiryatMalachi", "newYork", "brooklyn", "miami", "paris", "sarcelles", "london", "melbourne"];
            compare(ids.filter(id => item(sheet, "city-" + id).checked), []);
            compare(item(sheet, "city-jerusalem").text, "ירושלים");
        }

        function test_tappingAPillChoosesAndCloses() {
            const sheet = openPicker();
            mouseClick(item(sheet, "city-london"));
            compare(SettingsNotifier.cityId, "london");
            tryCompare(sheet, "visible", false);
        }

        // The chosen city chosen again: the sheet closes and the choice stays.
        function test_choosingTheChosenCityCloses() {
            const sheet = openPicker();
            mouseClick(item(sheet, "city-brooklyn"));
            compare(SettingsNotifier.cityId, "brooklyn");
            tryCompare(sheet, "visible", false);
        }

        function test_keyboard() {
            const sheet = openPicker();
            const pill = item(sheet, "city-paris");
            pill.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(SettingsNotifier.cityId, "paris");
            tryCompare(sheet, "visible", false);

            sheet.open();
            tryCompare(sheet, "opened", true);
            verify(item(sheet, "city-paris").checked);
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            compare(SettingsNotifier.cityId, "paris");
        }
    }
}
