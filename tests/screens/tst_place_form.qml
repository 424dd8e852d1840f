import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Settings

// The learner's own place, from the city picker's "Another place…": the
// form opens in the machine's zone, refuses what the calendar cannot use,
// lets the zone set the Land of Israel and that the candle minutes until the
// learner sets them, and a saved place is the chosen city at once.
Item {
    id: root

    width: 420
    height: 900

    Component {
        id: pickerComponent

        CityPicker {}
    }

    TestCase {
        name: "PlaceForm"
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
            return sheet;
        }

        // The picker's "Another place…" tapped: the picker closes, the form opens.
        function openForm(): Item {
            const picker = openPicker();
            tapIn(picker, "city-custom");
            tryCompare(picker, "visible", false);
            const form = findChild(picker, "place-form");
            verify(form);
            tryCompare(form, "opened", true);
            waitForRendering(form.contentItem);
            return form;
        }

        // Scrolled into sight first: the sheets are taller than the window.
        function tapIn(sheet: Item, key: string) {
            const target = findChild(sheet.contentItem, key);
            verify(target, key);
            const flick = findChild(sheet.contentItem, sheet.scrollKey);
            sheet.scrollTo(target.mapToItem(flick.contentItem, 0, 0).y - 60);
            waitForRendering(sheet.contentItem);
            mouseClick(target);
        }

        function item(form: Item, key: string): Item {
            const found = findChild(form.contentItem, key);
            verify(found, key);
            return found;
        }

        function type(form: Item, key: string, text: string) {
            const field = item(form, key);
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_Backspace);
            for (const ch of text)
                keyClick(ch);
        }

        function chooseZone(form: Item, search: string, zone: string) {
            type(form, "place-zone-search", search);
            const row = item(form, "zone-" + zone);
            mouseClick(row);
            compare(item(form, "place-zone").text, zone);
        }

        function test_opensEmptyInTheMachinesZone() {
            SettingsNotifier.setLang("en");
            const form = openForm();
            compare(item(form, "place-form-title").text, "Another place");
            compare(item(form, "place-zone").text, "UTC");  // the tests run with TZ=UTC
            compare(item(form, "place-name").text, "");
            compare(item(form, "place-elevation").text, "");
            compare(item(form, "place-elevation").placeholderText, "0");  // sea level when left empty
            verify(!item(form, "place-israel").checked);
            compare(item(form, "place-candles-value").text, "18 minutes");
            verify(!item(form, "place-save").enabled);
            verify(item(form, "place-name").activeFocus, "the name is typed first");
        }

        function test_valuesOutOfRangeSayWhyAndKeepSaveOff() {
            SettingsNotifier.setLang("en");
            const form = openForm();
            type(form, "place-name", "Cape Town");
            type(form, "place-latitude", "-91");
            type(form, "place-longitude", "18.42");
            compare(item(form, "place-latitude-error").text, "Latitude is a number from -90 to 90, like 31.77");
            verify(!item(form, "place-save").enabled);
            type(form, "place-latitude", "-33.92");
            verify(!findChild(form.contentItem, "place-latitude-error"), "the message goes with the fault");
            type(form, "place-longitude", "east");
            verify(item(form, "place-longitude-error").visible);
            type(form, "place-longitude", "18.42");
            type(form, "place-elevation", "10000");
            verify(item(form, "place-elevation-error").visible);
            verify(!item(form, "place-save").enabled);
            type(form, "place-elevation", "25");
            verify(item(form, "place-save").enabled);
        }

        function test_theZoneSetsIsraelAndIsraelTheMinutes() {
            const form = openForm();
            chooseZone(form, "jerus", "Asia/Jerusalem");
            verify(item(form, "place-israel").checked);
            compare(item(form, "place-candles-value").text, "30 דקות");
            tapIn(form, "place-israel");
            verify(!item(form, "place-israel").checked);
            compare(item(form, "place-candles-value").text, "18 דקות");
            tapIn(form, "place-candles-more");
            compare(item(form, "place-candles-value").text, "19 דקות");
            // Set by hand, both stay through another zone.
            chooseZone(form, "new york", "America/New_York");
            verify(!item(form, "place-israel").checked);
            compare(item(form, "place-candles-value").text, "19 דקות");
            item(form, "place-candles").forceActiveFocus();
            keyClick(Qt.Key_Up);
            compare(item(form, "place-candles-value").text, "20 דקות");
            type(form, "place-zone-search", "nowhere at all");
            verify(item(form, "place-no-zone").visible);
        }

        // Tab walks the form down to its buttons, each scrolled into sight.
        function test_keyboardReachesTheButtonsInSight() {
            const form = openForm();
            const cancel = item(form, "place-cancel");
            const order = [];
            for (let i = 0; i < 20 && !cancel.activeFocus; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = form.contentItem.Window.activeFocusItem;
                order.push(focused ? focused.objectName : "");
            }
            verify(cancel.activeFocus, "reached by Tab: " + order.join(", "));
            const top = cancel.mapToItem(form.contentItem, 0, 0).y;
            verify(top >= 0 && top + cancel.height <= form.height, "in sight: " + top);
            for (const key of ["place-latitude", "place-zone-search", "place-israel", "place-candles"])
                verify(order.indexOf(key) >= 0, key + " in " + order.join(", "));
            keyClick(Qt.Key_Space);
            tryCompare(form, "visible", false);
        }

        function test_savedPlaceIsTheChosenCityAtOnce() {
            const form = openForm();
            type(form, "place-name", "Cape Town");
            type(form, "place-latitude", "-33.924876543");
            type(form, "place-longitude", "18.4241");
            chooseZone(form, "johannes", "Africa/Johannesburg");
            verify(item(form, "place-save").enabled);
            tapIn(form, "place-save");
            tryCompare(form, "visible", false);
            compare(SettingsNotifier.cityId, "custom");
            compare(CalendarNode.cityId, "custom");
            verify(CalendarNode.diaspora);

            // The picker now offers the place by its name, marked as chosen,
            // and the form opens again with it.
            const picker = openPicker();
            const own = findChild(picker.contentItem, "city-custom-place");
            verify(own && own.visible);
            compare(own.text, "Cape Town");
            verify(own.checked);
            verify(!findChild(picker.contentItem, "city-brooklyn").checked);
            tapIn(picker, "city-london");
            compare(CalendarNode.cityId, "london");
            const again = openForm();
            compare(item(again, "place-name").text, "Cape Town");
            // Every digit typed comes back, so saving again moves nothing.
            compare(item(again, "place-latitude").text, "-33.924876543");
            compare(item(again, "place-zone").text, "Africa/Johannesburg");
            keyClick(Qt.Key_Escape);
            tryCompare(again, "visible", false);
            compare(SettingsNotifier.cityId, "london");
        }
    }
}
