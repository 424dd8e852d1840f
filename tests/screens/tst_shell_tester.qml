import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Shell

// The shell of a tester build (these screen tests run with tester mode on):
// the ribbon in the bottom end corner, and the run's first event.
TestCase {
    id: testCase

    name: "ShellTester"
    when: windowShown

    Component {
        id: appComponent
        TirvanelApp {}
    }

    function cleanup() {
        SettingsNotifier.setLang("he");
    }

    function lastEvent(): var {
        const events = JSON.parse(Telemetry.exportDocument()).events;
        return events[events.length - 1];
    }

    function test_ribbonAndAppOpen() {
        const before = Telemetry.count;
        const app = createTemporaryObject(appComponent, testCase, { width: 420, height: 800 });
        verify(app !== null);
        compare(Telemetry.count, before + 1, "one event when the shell starts");
        compare(lastEvent().e, "app_open");
        compare(Object.keys(lastEvent()), ["t", "s", "e"], "no fields of its own");

        const banner = findChild(app.contentItem, "beta-banner");
        verify(banner.visible);
        compare(findChild(banner, "beta-banner-text").text, "גרסת בדיקה");
        const corner = banner.mapToItem(app.contentItem, 0, 0);
        compare(corner.x, 0, "Hebrew: the end corner is the left one");
        compare(corner.y + banner.height, app.contentItem.height);

        SettingsNotifier.setLang("en");
        tryCompare(findChild(banner, "beta-banner-text"), "text", "Test version");
        tryCompare(banner.mapToItem(app.contentItem, 0, 0), "x", app.contentItem.width - banner.width);
    }
}
