import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit

TestCase {
    id: testCase

    name: "KitGameControls"
    width: 420
    height: 600
    // A TestCase is hidden by default; the controls under test must be seen and touched.
    visible: true
    when: windowShown

    Component {
        id: tileComponent
        OptionTile {
            width: 380
            index: 1
            text: "a house"
        }
    }
    Component {
        id: barComponent
        FeedbackBar {
            width: 400
            title: "Right!"
            buttonLabel: "Continue"
            buttonKey: "feedback-continue"
        }
    }
    Component {
        id: progressComponent
        SegmentedProgress {
            width: 300
        }
    }
    Component {
        id: phaseComponent
        PhaseTitle {
            title: "Now — the game"
            currentLabel: "Game"
            otherLabel: "Study"
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    SignalSpy {
        id: haptics

        target: Haptics
        signalName: "requested"
    }

    function initTestCase() {
        SettingsNotifier.setLang("en");
        SettingsNotifier.setTheme("light");
        tryVerify(() => Qt.colorEqual(Theme.card, "#FFFBF2"), 1000, "the light palette");
    }

    function cleanupTestCase() {
        SettingsNotifier.setLang("he");
        SettingsNotifier.setTheme("system");
    }

    function init() {
        haptics.clear();
    }

    function spyOn(target: QtObject, signalName: string): SignalSpy {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function test_optionTile_data() {
        return [
            { tag: "idle", state: OptionTile.Idle, enabled: true, fill: "#FFFBF2", border: "#E3D6B8", badge: "#EFE5CF", mark: "", letter: "#8A661C", ink: "#1A1E2C", opacity: 1, taps: 1 },
            { tag: "right", state: OptionTile.Correct, enabled: false, fill: "#DCF0E3", border: "#1C7A4B", badge: "#1C7A4B", mark: "check", letter: "", ink: "#1A1E2C", opacity: 1, taps: 0 },
            { tag: "revealed", state: OptionTile.Revealed, enabled: false, fill: "#DCF0E3", border: "#1C7A4B", badge: "#1C7A4B", mark: "check", letter: "", ink: "#1A1E2C", opacity: 1, taps: 0 },
            { tag: "wrong", state: OptionTile.Wrong, enabled: false, fill: "#F6DEDA", border: "#B0383A", badge: "#B0383A", mark: "cross", letter: "", ink: "#1A1E2C", opacity: 1, taps: 0 },
            { tag: "dimmed", state: OptionTile.Dimmed, enabled: false, fill: "#FFFBF2", border: "#E3D6B8", badge: "#EFE5CF", mark: "", letter: "#626677", ink: "#626677", opacity: 0.55, taps: 0 },
            { tag: "idle without an action", state: OptionTile.Idle, enabled: false, fill: "#FFFBF2", border: "#E3D6B8", badge: "#EFE5CF", mark: "", letter: "#8A661C", ink: "#1A1E2C", opacity: 1, taps: 0 },
        ];
    }

    function test_optionTile(data) {
        const tile = createTemporaryObject(tileComponent, testCase, { optionState: data.state, enabled: data.enabled, x: 10, y: 10 });
        verify(tile !== null);
        const tapped = spyOn(tile, "tapped");
        const face = findChild(tile, "tile");
        verify(Qt.colorEqual(face.color, data.fill), "fill " + face.color);
        verify(Qt.colorEqual(face.border.color, data.border), "border " + face.border.color);
        compare(face.border.width, 2);
        verify(Qt.colorEqual(findChild(tile, "badge").color, data.badge), "badge " + findChild(tile, "badge").color);
        verify(Qt.colorEqual(findChild(tile, "text").color, data.ink), "text " + findChild(tile, "text").color);
        compare(findChild(tile, "text").text, "a house");
        compare(tile.opacity, data.opacity);

        const letter = findChild(tile, "letter");
        const mark = findChild(tile, "mark");
        compare(letter.visible, data.mark === "");
        compare(mark.visible, data.mark !== "");
        if (data.mark === "") {
            compare(letter.text, "ב");
            verify(Qt.colorEqual(letter.color, data.letter), "letter " + letter.color);
        } else {
            compare(mark.name, data.mark);
            verify(Qt.colorEqual(mark.color, "#FFFFFF"), "a white mark");
        }

        compare(tile.Accessible.role, Accessible.Button);
        compare(tile.Accessible.name, "a house");
        mouseClick(tile);
        compare(tapped.count, data.taps);
        compare(haptics.count, 0, "options give no haptic feedback");
    }

    function test_optionTileLetters() {
        const letters = ["א", "ב", "ג", "ד", "ה"];
        for (let i = 0; i < letters.length; ++i) {
            const tile = createTemporaryObject(tileComponent, testCase, { index: i });
            compare(findChild(tile, "letter").text, letters[i]);
        }
    }

    function test_segmentedProgress() {
        const progress = createTemporaryObject(progressComponent, testCase, { total: 4, current: 2 });
        // Set after creation: Qt 6.4 drops a list of bools given as an initial property.
        progress.results = [true, false];
        compare(progress.Accessible.role, Accessible.ProgressBar);
        compare(progress.Accessible.name, "2 / 4");
        const expected = [
            { top: "#E9C876", bottom: "#C39436", height: 8, border: 0 },
            { top: "#B0383A", bottom: "#B0383A", height: 8, border: 0 },
            { top: "#E3D6B8", bottom: "#E3D6B8", height: 10, border: 1.5 },
            { top: "#E3D6B8", bottom: "#E3D6B8", height: 8, border: 0 },
        ];
        let lastRight = -1;
        for (let i = 0; i < expected.length; ++i) {
            const segment = findChild(progress, "segment-" + i);
            verify(segment !== null, "segment " + i);
            const bar = findChild(segment, "bar");
            verify(Qt.colorEqual(segment.topColor, expected[i].top), "segment " + i + " top " + segment.topColor);
            verify(Qt.colorEqual(segment.bottomColor, expected[i].bottom), "segment " + i + " bottom " + segment.bottomColor);
            tryCompare(bar, "height", expected[i].height);
            compare(bar.border.width, expected[i].border);
            verify(Qt.colorEqual(bar.border.color, "#C39436"));
            compare(bar.radius, 6);
            verify(segment.x > lastRight, "side by side, apart");
            lastRight = segment.x + segment.width;
        }
        compare(lastRight, 300, "the segments fill the width");

        progress.results = [true, false, true];
        progress.current = 3;
        compare(progress.Accessible.name, "3 / 4");
        verify(Qt.colorEqual(findChild(progress, "segment-2").topColor, "#E9C876"));
        tryCompare(findChild(findChild(progress, "segment-2"), "bar"), "height", 8);
        tryCompare(findChild(findChild(progress, "segment-3"), "bar"), "height", 10);
    }

    function test_feedbackBarHiddenTakesNoRoom() {
        const bar = createTemporaryObject(barComponent, testCase, { shown: false });
        compare(bar.height, 0);
        verify(!findChild(bar, "feedback-band").visible);
    }

    function test_feedbackBarShown_data() {
        return [
            { tag: "right", ok: true, points: 10, band: "#DCF0E3", ink: "#1C7A4B", tone: GoldButton.Ok, floating: "+10", floatColour: "#8A661C" },
            { tag: "wrong", ok: false, points: -2, band: "#F6DEDA", ink: "#B0383A", tone: GoldButton.No, floating: "\u22122", floatColour: "#B0383A" },
        ];
    }

    function test_feedbackBarShown(data) {
        const bar = createTemporaryObject(barComponent, testCase, { ok: data.ok, points: data.points, answer: "a house", run: "3 in a row" });
        const pressed = spyOn(bar, "buttonTapped");
        bar.shown = true;
        const band = findChild(bar, "feedback-band");
        verify(band.visible);
        verify(bar.height > 100, "shown it takes its height: " + bar.height);
        tryCompare(band, "y", 0);
        tryCompare(band, "opacity", 1);
        verify(Qt.colorEqual(band.color, data.band), "band " + band.color);
        verify(Qt.colorEqual(findChild(bar, "feedback-disc").color, data.ink));

        const title = findChild(bar, "feedback-title");
        compare(title.text, "Right!");
        verify(Qt.colorEqual(title.color, data.ink), "title " + title.color);
        compare(findChild(bar, "feedback-answer").text, "a house");
        verify(!findChild(bar, "feedback-explanation").visible, "no explanation given");
        compare(findChild(bar, "feedback-run").text, "3 in a row");

        const points = findChild(bar, "feedback-points");
        compare(points.text, data.floating);
        verify(Qt.colorEqual(points.color, data.floatColour));

        const button = findChild(bar, "feedback-continue");
        verify(button !== null, "the button carries the given key");
        compare(button.tone, data.tone);
        compare(button.text, "Continue");
        compare(button.width, band.width - 32, "full width");
        mouseClick(button);
        compare(pressed.count, 1);

        bar.shown = false;
        compare(bar.height, 0);
    }

    function test_feedbackBarWithoutPointsFloatsNothing() {
        const bar = createTemporaryObject(barComponent, testCase, { ok: false, points: 0, shown: true });
        compare(findChild(bar, "feedback-points").text, "", "nothing floats");
        verify(!findChild(bar, "feedback-answer").visible);
        verify(!findChild(bar, "feedback-run").visible);
    }

    function test_phaseTitle_data() {
        return [
            { tag: "study is current", currentFirst: true },
            { tag: "game is current", currentFirst: false },
        ];
    }

    function test_phaseTitle(data) {
        const phase = createTemporaryObject(phaseComponent, testCase, { currentFirst: data.currentFirst });
        compare(findChild(phase, "phase-title").text, "Now — the game");
        const current = findChild(phase, "phase-current");
        const other = findChild(phase, "phase-other");
        compare(current.x < other.x, data.currentFirst, "the first step's chip comes first");
        const currentLabel = findChild(current, "chip-label");
        const otherLabel = findChild(other, "chip-label");
        compare(currentLabel.text, "Game");
        compare(otherLabel.text, "Study");
        verify(Qt.colorEqual(currentLabel.color, "#0A1633"));
        verify(Qt.colorEqual(otherLabel.color, "#626677"));
        verify(findChild(current, "chip-fill").visible, "the current step is filled");
        verify(!findChild(other, "chip-fill").visible);
    }
}
