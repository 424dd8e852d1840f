import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Shell

TestCase {
    id: testCase

    name: "Shell"
    when: windowShown

    Component {
        id: appComponent
        TirvanelApp {}
    }

    function openApp(width: int): var {
        const app = createTemporaryObject(appComponent, testCase, { width: width, height: 800 });
        verify(app !== null, "the shell opens");
        tryVerify(() => app.active || app.visible);
        return app;
    }

    function cleanup() {
        SettingsNotifier.setLang("he");
        SettingsNotifier.setTheme("system");
        Router.go("/");
    }

    function test_hebrewIsRightToLeft() {
        const app = openApp(420);
        compare(app.title, "טירוונל");
        verify(app.LayoutMirroring.enabled);
        compare(Qt.application.layoutDirection, Qt.RightToLeft);
        const home = findChild(app.contentItem, "home");
        verify(home !== null);
        compare(home.LayoutMirroring.enabled, true, "children inherit the mirroring");
        verify(!findChild(app.contentItem, "beta-banner").visible, "no tester ribbon in a shipped build");
    }

    function test_englishIsLeftToRightAndSwitchesLive() {
        const app = openApp(420);
        SettingsNotifier.setLang("en");
        compare(app.title, "Tirvanel");
        verify(!app.LayoutMirroring.enabled);
        compare(Qt.application.layoutDirection, Qt.LeftToRight);
        SettingsNotifier.setLang("he");
        compare(app.title, "טירוונל");
        verify(app.LayoutMirroring.enabled);
    }

    function test_themeFollowsTheSetting() {
        const app = openApp(420);
        SettingsNotifier.setTheme("dark");
        tryCompare(app, "color", Theme.background);
        verify(Theme.dark);
        verify(Qt.colorEqual(app.color, "#0A1024"), "the dark page background");
        SettingsNotifier.setTheme("light");
        tryVerify(() => Qt.colorEqual(app.color, "#F5EEDD"));
    }

    function test_wideFrame_data() {
        return [
            { tag: "wide", width: 1200, content: 840 },
            { tag: "narrow", width: 800, content: 800 },
            { tag: "exact", width: 840, content: 840 },
        ];
    }

    function test_wideFrame(data) {
        const app = openApp(data.width);
        const content = findChild(app.contentItem, "wide-frame-content");
        verify(content !== null);
        tryCompare(content, "width", data.content);
        const left = content.mapToItem(app.contentItem, 0, 0).x;
        compare(left, (data.width - data.content) / 2, "centred");
    }

    function test_homeShowsTheFirstTextsJourney() {
        const app = openApp(420);
        const path = findChild(app.contentItem, "path-tx_bereishis_5752");
        verify(path !== null, "the first text in listing order is the home text");
        verify(findChild(path, "node-reading") !== null);
        for (let n = 1; n <= 7; ++n)
            verify(findChild(path, "node-bereishis-5752/0" + n) !== null, "passage " + n);
        verify(findChild(app.contentItem, "picker-button").visible, "three texts: the picker is offered");
    }

    function test_routesBuildTheirPageStacks() {
        const app = openApp(420);
        Router.go("/read/bereishis-5752/01/game");
        compare(Router.pages.count, 3);
        const game = findChild(app.contentItem, "game-screen");
        verify(game !== null);
        tryVerify(() => game.visible);
        const study = findChild(app.contentItem, "study");
        verify(study !== null);
        verify(!study.visible);
        Router.back();
        compare(Router.location, "/read/bereishis-5752/01");
        // The study page under the game kept its state and shows again.
        compare(findChild(app.contentItem, "study"), study);
        verify(study.visible);
        Router.go("/no/such/place");
        verify(findChild(app.contentItem, "error-page") !== null);
        mouseClick(findChild(app.contentItem, "error-home"));
        compare(Router.location, "/");
    }
}
