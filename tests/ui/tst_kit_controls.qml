import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit

TestCase {
    id: testCase

    name: "KitControls"
    width: 420
    height: 400
    // A TestCase is hidden by default; the controls under test must be seen and touched.
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        GoldButton {
            text: "Continue"
        }
    }
    Component {
        id: pressableComponent
        Pressable {
            width: 120
            height: 60
            label: "Tile"

            Rectangle {
                anchors.fill: parent
                color: Theme.card
            }
        }
    }
    Component {
        id: countComponent
        CountUp {}
    }
    Component {
        id: draftComponent
        DraftTag {}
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
    SignalSpy {
        id: sounds

        target: Feedback
        signalName: "played"
    }

    function initTestCase() {
        SettingsNotifier.setTheme("light");
        tryVerify(() => Qt.colorEqual(Theme.card, "#FFFBF2"), 1000, "the light palette");
    }

    function init() {
        SettingsNotifier.setLang("en");
        haptics.clear();
        sounds.clear();
    }

    function cleanupTestCase() {
        SettingsNotifier.setLang("he");
        SettingsNotifier.setTheme("system");
    }

    function spyOn(target: QtObject, signalName: string): SignalSpy {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    // Colours mixed in the scene may round a channel differently.
    function near(actual: color, expected: color): bool {
        const e = Qt.color(expected);
        return Math.abs(actual.r - e.r) < 0.01 && Math.abs(actual.g - e.g) < 0.01 && Math.abs(actual.b - e.b) < 0.01;
    }

    function makeButton(properties: var): GoldButton {
        const button = createTemporaryObject(buttonComponent, testCase, properties);
        verify(button !== null);
        return button;
    }

    function test_disabledButtonIsFlatAndIgnoresClicks() {
        const button = makeButton({ enabled: false, x: 20, y: 20 });
        const tapped = spyOn(button, "tapped");
        const face = findChild(button, "face");
        compare(face.y, 4, "the face sits down on the lip");
        verify(Qt.colorEqual(findChild(button, "lip").color, "#E3D6B8"), "lip in line");
        verify(Qt.colorEqual(findChild(button, "label").color, "#626677"), "muted label");
        verify(Qt.colorEqual(button.faceTop, "#EFE5CF") && Qt.colorEqual(button.faceBottom, "#EFE5CF"), "raised face");
        verify(!findChild(button, "shadow").visible);

        mouseClick(button);
        mousePress(button);
        compare(face.y, 4);
        mouseRelease(button);
        compare(tapped.count, 0);
        compare(haptics.count, 0, "no haptic feedback");
        compare(sounds.count, 0, "no tap sound");
        button.forceActiveFocus();
        keyClick(Qt.Key_Space);
        compare(tapped.count, 0, "keys do nothing either");
    }

    function test_enabledButtonSinksWhilePressedAndTapsOnce() {
        const button = makeButton({ x: 20, y: 20 });
        const tapped = spyOn(button, "tapped");
        const face = findChild(button, "face");
        compare(face.y, 0, "raised");
        verify(findChild(button, "shadow").visible);

        mousePress(button);
        tryCompare(face, "y", 4);
        compare(tapped.count, 0, "nothing before the release");
        mouseRelease(button);
        compare(tapped.count, 1);
        tryCompare(face, "y", 0);
        compare(haptics.count, 1);
        compare(haptics.signalArguments[0][0], Haptics.Medium);
        compare(sounds.count, 1);
        compare(sounds.signalArguments[0][0], "tap");

        mouseClick(button);
        compare(tapped.count, 2, "once per tap");
        compare(sounds.count, 2, "one tap sound per tap");
    }

    function test_keyboardActivates_data() {
        return [
            { tag: "space", key: Qt.Key_Space },
            { tag: "return", key: Qt.Key_Return },
            { tag: "enter", key: Qt.Key_Enter },
        ];
    }

    function test_keyboardActivates(data) {
        const button = makeButton({});
        const tapped = spyOn(button, "tapped");
        verify(button.activeFocusOnTab);
        button.forceActiveFocus();
        verify(button.activeFocus);
        keyClick(data.key);
        compare(tapped.count, 1);
        compare(haptics.count, 1);
    }

    function test_tones_data() {
        return [
            { tag: "gold", tone: GoldButton.Gold, top: "#E9C876", bottom: "#C39436", lip: "#8A661C", ink: "#0A1633", shadow: true },
            { tag: "navy", tone: GoldButton.Navy, top: "#14264C", bottom: "#0A1633", lip: "#050B1C", ink: "#F7EFDC", shadow: true },
            { tag: "ok", tone: GoldButton.Ok, top: "#1C7A4B", bottom: "#196B42", lip: "#124F31", ink: "#FFFFFF", shadow: true },
            { tag: "no", tone: GoldButton.No, top: "#B0383A", bottom: "#9B3133", lip: "#722426", ink: "#FFFFFF", shadow: true },
            { tag: "ghost", tone: GoldButton.Ghost, top: "#FFFBF2", bottom: "#FFFBF2", lip: "#E3D6B8", ink: "#1A1E2C", shadow: false },
        ];
    }

    function test_tones(data) {
        const button = makeButton({ tone: data.tone });
        verify(near(button.faceTop, data.top), "face top " + button.faceTop);
        verify(near(button.faceBottom, data.bottom), "face bottom " + button.faceBottom);
        verify(near(findChild(button, "lip").color, data.lip), "lip " + findChild(button, "lip").color);
        verify(near(findChild(button, "label").color, data.ink), "text " + findChild(button, "label").color);
        compare(findChild(button, "shadow").visible, data.shadow);
        compare(findChild(button, "face").border.width, data.tone === GoldButton.Ghost ? 2 : 0);
    }

    function test_secondLine_data() {
        return [
            { tag: "one line", second: "", height: 59, name: "Start" },
            { tag: "two lines", second: "12 words", height: 69, name: "Start, 12 words" },
        ];
    }

    function test_secondLine(data) {
        const button = makeButton({ text: "Start", secondLine: data.second });
        compare(button.height, data.height, "face and lip");
        compare(button.Accessible.role, Accessible.Button);
        compare(button.Accessible.name, data.name);
        compare(findChild(button, "second-line").visible, data.second !== "");
    }

    function test_widthFillsOrWraps() {
        const wrapped = makeButton({ text: "Go" });
        verify(wrapped.width < 120, "as wide as its content: " + wrapped.width);
        const wide = makeButton({ text: "A label much too long to fit in the narrow space it is given", fill: true });
        compare(wide.width, testCase.width, "fills its parent");
        wide.fill = false;
        wide.width = 160;
        const label = findChild(wide, "label");
        verify(label.truncated, "cut with an ellipsis");
        verify(label.width <= 160 - 44);
    }

    function test_pressable_data() {
        return [
            { tag: "enabled", enabled: true, haptic: false, taps: 1, shrinks: true, haptics: 0 },
            { tag: "enabled with haptics", enabled: true, haptic: true, taps: 1, shrinks: true, haptics: 1 },
            { tag: "no action", enabled: false, haptic: true, taps: 0, shrinks: false, haptics: 0 },
        ];
    }

    function test_pressable(data) {
        const pressable = createTemporaryObject(pressableComponent, testCase, { enabled: data.enabled, haptic: data.haptic });
        const tapped = spyOn(pressable, "tapped");
        const content = findChild(pressable, "pressable-content");
        compare(pressable.Accessible.role, Accessible.Button, "a button, enabled or not");
        compare(pressable.Accessible.name, "Tile");

        mousePress(pressable);
        if (data.shrinks)
            tryCompare(content, "scale", 0.96);
        else
            compare(content.scale, 1);
        mouseRelease(pressable);
        tryCompare(content, "scale", 1);
        compare(tapped.count, data.taps);
        compare(haptics.count, data.haptics);
        if (data.haptics > 0)
            compare(haptics.signalArguments[0][0], Haptics.Light);
    }

    function test_countUpShowsTheValueAtOnceWithReducedMotion() {
        verify(Theme.reduceMotion);
        const count = createTemporaryObject(countComponent, testCase, { value: 1234 });
        compare(count.text, "1234");
        count.value = 40;
        compare(count.text, "40");
    }

    function test_draftTag_data() {
        return [
            { tag: "en, own note", lang: "en", note: "Checked by no one", text: "draft · Checked by no one" },
            { tag: "en, no note", lang: "en", note: "", text: "draft · Automatic translation, not yet reviewed" },
            { tag: "he, no note", lang: "he", note: "", text: "טיוטה · תרגום אוטומטי שטרם נבדק" },
        ];
    }

    function test_draftTag(data) {
        SettingsNotifier.setLang(data.lang);
        const tag = createTemporaryObject(draftComponent, testCase, { note: data.note, color: Theme.goldLight });
        const label = findChild(tag, "draft-text");
        compare(label.text, data.text);
        verify(Qt.colorEqual(label.color, "#E9C876"), "in the given colour");
    }
}
