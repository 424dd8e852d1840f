pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import Tirvanel.Kit

// The coach tour over a small screen: a button at the top, a target near the
// bottom, a panel that appears late, and a scrolling list with a target far
// down. The test window is 400 x 800 and motion is reduced.
TestCase {
    id: testCase

    name: "KitCoach"
    // The steps of the next tour opened. Bound, not handed to createObject:
    // Qt 6.4 turns a list given there into a single null.
    property list<CoachStep> steps

    width: 400
    height: 800
    // Hidden items are neither measured nor clicked.
    visible: true
    when: windowShown

    component TestScreen: Item {
        id: screen

        property int presses: 0
        readonly property Button topButton: topButton
        readonly property Rectangle lowTarget: lowTarget
        readonly property Rectangle panel: panel
        readonly property Flickable list: list
        readonly property Rectangle farTarget: farTarget

        function showPanelLater(): void {
            panelTimer.start();
        }

        width: 400
        height: 800

        Flickable {
            id: list

            y: 200
            width: 400
            height: 400
            contentHeight: 2000

            Rectangle {
                id: farTarget

                x: 20
                y: 1500
                width: 200
                height: 60
            }
        }

        Button {
            id: topButton

            x: 20
            y: 40
            width: 160
            height: 48
            text: "Press"
            onClicked: screen.presses += 1
        }

        Rectangle {
            id: lowTarget

            x: 40
            y: 700
            width: 120
            height: 50
        }

        Rectangle {
            id: panel

            x: 30
            y: 300
            width: 300
            height: 120
            visible: false
        }

        Timer {
            id: panelTimer

            interval: 150
            onTriggered: panel.visible = true
        }
    }

    Component {
        id: screenComponent

        TestScreen {}
    }

    Component {
        id: stepComponent

        CoachStep {}
    }

    Component {
        id: tourComponent

        CoachTour {
            steps: testCase.steps
            nextLabel: "Next"
            skipLabel: "Skip"
            doneLabel: "Let's start"
        }
    }

    SignalSpy {
        id: doneSpy

        signalName: "done"
    }

    function openScreen(): TestScreen {
        return createTemporaryObject(screenComponent, testCase);
    }

    // A tour over `screen` with a step per target (null for none), titled
    // "1", "2", ...
    function openTour(screen: TestScreen, targets): CoachTour {
        testCase.steps = targets.map((target, i) => createTemporaryObject(stepComponent, testCase, {
                    target: target,
                    title: String(i + 1),
                    body: "Body " + (i + 1)
                }));
        const tour = createTemporaryObject(tourComponent, screen);
        compare(tour.steps.length, targets.length);
        verify(tour !== null, "the tour opens");
        doneSpy.clear();
        doneSpy.target = tour;
        return tour;
    }

    function part(tour: Item, key: string): Item {
        const item = findChild(tour, key);
        verify(item !== null, key);
        return item;
    }

    function grown(item: Item): rect {
        const at = item.mapToItem(testCase, 0, 0);
        return Qt.rect(at.x - 6, at.y - 6, item.width + 12, item.height + 12);
    }

    function compareRect(actual: rect, expected: rect, message: string) {
        verify(Math.abs(actual.x - expected.x) < 0.5 && Math.abs(actual.y - expected.y) < 0.5
               && Math.abs(actual.width - expected.width) < 0.5
               && Math.abs(actual.height - expected.height) < 0.5,
               `${message}: ${actual} is not ${expected}`);
    }

    function test_cardPlacement_data() {
        return [
            { tag: "no target: a third down, all dimmed", target: "" },
            { tag: "a target at the top: the card under it", target: "topButton" },
            { tag: "a target near the bottom: the card over it", target: "lowTarget" },
        ];
    }

    function test_cardPlacement(data) {
        const screen = openScreen();
        const target = data.target === "" ? null : screen[data.target];
        const tour = openTour(screen, [target, null]);
        const card = part(tour, "coach-card");
        const dim = part(tour, "coach-dim");
        compare(card.x, 16);
        compare(card.width, 400 - 32);
        if (target === null) {
            verify(dim.hole.width === 0 && dim.hole.height === 0, "no hole");
            fuzzyCompare(card.y, 800 / 3, 0.5);
            return;
        }
        const hole = grown(target);
        compareRect(dim.hole, hole, "the hole");
        if (data.target === "topButton")
            fuzzyCompare(card.y, hole.y + hole.height + 12, 0.5);
        else
            fuzzyCompare(card.y + card.height, hole.y - 12, 0.5);
    }

    function test_tapOnTheDimmedLayerGoesOn_data() {
        return [
            { tag: "outside the hole", x: 300, y: 20 },
            { tag: "inside the hole, on the target", x: 100, y: 64 },
        ];
    }

    function test_tapOnTheDimmedLayerGoesOn(data) {
        const screen = openScreen();
        const tour = openTour(screen, [screen.topButton, null]);
        mouseClick(tour, data.x, data.y);
        compare(tour.index, 1);
        compare(part(tour, "coach-card").title, "2");
        compare(screen.presses, 0, "the button under the tour is not pressed");
        compare(doneSpy.count, 0);
        mouseClick(tour, data.x, data.y);
        compare(doneSpy.count, 1, "a tap on the last step ends the tour");
        compare(screen.presses, 0);
    }

    function test_lastStepEndsOnce() {
        const screen = openScreen();
        const tour = openTour(screen, [null, screen.lowTarget]);
        const next = part(tour, "coach-next") as GoldButton;
        const skip = part(tour, "coach-skip");
        compare(next.text, "Next");
        verify(skip.visible);
        mouseClick(next);
        compare(tour.index, 1);
        verify(!skip.visible, "no skipping on the last step");
        compare(next.text, "Let's start");
        compare(doneSpy.count, 0);
        mouseClick(next);
        compare(doneSpy.count, 1);
        verify(tour.visible, "the screen, not the tour, removes it");
        mouseClick(next);
        mouseClick(tour, 300, 20);
        compare(doneSpy.count, 1, "done only once");
    }

    function test_skipEndsAtOnce() {
        const screen = openScreen();
        const tour = openTour(screen, [null, null, null]);
        mouseClick(part(tour, "coach-skip"));
        compare(doneSpy.count, 1);
        compare(tour.index, 0);
        mouseClick(part(tour, "coach-next"));
        compare(doneSpy.count, 1, "done only once");
    }

    function test_keyboardGoesOn() {
        const screen = openScreen();
        const tour = openTour(screen, [null, null]);
        const next = part(tour, "coach-next") as GoldButton;
        tryVerify(() => next.activeFocus, 1000, "the next button has the focus");
        keyClick(Qt.Key_Return);
        compare(tour.index, 1);
        keyClick(Qt.Key_Space);
        compare(doneSpy.count, 1);
    }

    function test_holeFollowsAPanelShownLate() {
        const screen = openScreen();
        const tour = openTour(screen, [null, screen.panel]);
        tour.steps[1].enter.connect(screen.showPanelLater);
        const dim = part(tour, "coach-dim");
        mouseClick(part(tour, "coach-next"));
        verify(dim.hole.width === 0, "no hole while the panel is hidden");
        tryVerify(() => screen.panel.visible, 1000);
        tryVerify(() => dim.hole.width > 0, 1000, "the hole comes once the panel shows");
        compareRect(dim.hole, grown(screen.panel), "the hole around the panel");
    }

    function test_scrollsTheTargetIntoView() {
        const screen = openScreen();
        const tour = openTour(screen, [screen.farTarget]);
        // 15 % of the room the target leaves in the list: (400 - 60) * 0.15 = 51.
        tryCompare(screen.list, "contentY", 1500 - 51);
        const dim = part(tour, "coach-dim");
        tryVerify(() => Math.abs(dim.hole.y - (200 + 51 - 6)) < 0.5, 1000, "the hole follows the scroll");
    }

    function test_rightToLeftMirrorsTheRow() {
        const screen = openScreen();
        screen.LayoutMirroring.enabled = true;
        screen.LayoutMirroring.childrenInherit = true;
        const tour = openTour(screen, [null, null]);
        const next = part(tour, "coach-next") as GoldButton;
        const skip = part(tour, "coach-skip");
        verify(next.mapToItem(tour, 0, 0).x < skip.mapToItem(tour, 0, 0).x,
               "next comes first from the left");
    }
}
