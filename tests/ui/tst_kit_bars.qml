import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Kit

TestCase {
    id: testCase

    name: "KitBars"
    width: 420
    height: 400
    visible: true
    when: windowShown

    Component {
        id: segmentedComponent
        SegmentedButtons {
            id: group

            objectName: "theme"
            width: 360
            value: "light"
            options: [{ value: "system", label: "System" }, { value: "light", label: "Light" },
                { value: "dark", label: "Dark" }]
            onChosen: value => group.value = value
        }
    }
    Component {
        id: messageComponent
        Item {
            width: 400
            height: 300
            property alias bar: messageBar

            MessageBar {
                id: messageBar

                duration: 200
            }
        }
    }

    // The arrow keys move the choice the way the row reads: in a right-to-left
    // layout the left arrow goes to the next option.
    function test_arrowsFollowTheReadingDirection_data() {
        return [
            { tag: "left to right", mirrored: false, key: Qt.Key_Right, expected: "dark" },
            { tag: "left to right, back", mirrored: false, key: Qt.Key_Left, expected: "system" },
            { tag: "right to left", mirrored: true, key: Qt.Key_Left, expected: "dark" },
            { tag: "right to left, back", mirrored: true, key: Qt.Key_Right, expected: "system" }
        ];
    }

    function test_arrowsFollowTheReadingDirection(data) {
        const group = createTemporaryObject(segmentedComponent, testCase, { x: 20, y: 20 });
        group.LayoutMirroring.enabled = data.mirrored;
        group.forceActiveFocus();
        keyClick(data.key);
        compare(group.value, data.expected);
        // At the end of the row the choice stays.
        keyClick(data.key);
        compare(group.value, data.expected);
    }

    function test_tappingASegmentChoosesIt() {
        const group = createTemporaryObject(segmentedComponent, testCase, { x: 20, y: 20 });
        const chosen = createTemporaryObject(spyComponent, testCase, { target: group, signalName: "chosen" });
        const dark = findChild(group, "theme-dark");
        verify(dark !== null);
        compare(dark.Accessible.checked, false);
        mouseClick(dark);
        compare(chosen.count, 1);
        compare(chosen.signalArguments[0][0], "dark");
        compare(dark.Accessible.checked, true);
        compare(findChild(group, "theme-light").Accessible.checked, false);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_messageShowsAndGoesAway() {
        const holder = createTemporaryObject(messageComponent, testCase);
        const text = findChild(holder, "message-bar-text");
        verify(!holder.bar.visible, "nothing shown before a message");
        holder.bar.show("Copied");
        tryCompare(holder.bar, "visible", true);
        compare(text.text, "Copied");
        holder.bar.show("Copied again");
        compare(text.text, "Copied again", "a new message replaces the one shown");
        tryCompare(holder.bar, "visible", false, 2000, "it goes after its time");
    }
}
