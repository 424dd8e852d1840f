import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A guided tour laid over a whole screen: everything is dimmed but a hole
// around the current step's target, and a card beside the hole explains it.
// Tapping anywhere outside the card, the hole included, goes on like the next
// button; nothing under the tour can be operated while it is shown. The tour
// never hides itself: its screen removes it on `done` (finished or skipped).
// Escape is left to the screen. Give `steps` by binding: Qt 6.4 turns a list
// handed to createObject() as an initial property into a single null.
FocusScope {
    id: tour

    required property list<CoachStep> steps
    property string nextLabel
    property string skipLabel
    property string doneLabel
    // The system's insets at the top and bottom of the screen.
    property real topInset: 0
    property real bottomInset: 0
    readonly property int index: progress.index
    readonly property CoachStep step: progress.index < tour.steps.length ? tour.steps[progress.index] : null
    // The hole is measured again this long after a step is entered, so it
    // follows targets that appear or move with an animation.
    readonly property int settleMilliseconds: 350

    signal done

    anchors.fill: parent
    focus: true

    function enter(): void {
        if (tour.step)
            tour.step.enter();
        geometry.reveal(!Theme.reduceMotion);
        settle.restart();
    }

    Component.onCompleted: {
        tour.enter();
        tour.forceActiveFocus();
    }

    CoachProgress {
        id: progress

        count: tour.steps.length
        onAdvanced: tour.enter()
        onDone: tour.done()
    }

    CoachGeometry {
        id: geometry

        overlay: tour
        target: tour.step ? tour.step.target : null
        topInset: tour.topInset
        bottomInset: tour.bottomInset
    }

    Timer {
        id: settle

        interval: tour.settleMilliseconds
        onTriggered: geometry.refresh()
    }

    CoachDim {
        objectName: "coach-dim"
        anchors.fill: parent
        hole: geometry.hole
        outlineColor: Theme.goldLight
    }

    // Takes every press, hover and wheel turn, so the screen below stays
    // untouched.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                progress.next();
        }
        onWheel: wheel => wheel.accepted = true
    }

    CoachCard {
        id: card

        objectName: "coach-card"
        x: 16
        width: tour.width - 32
        height: Math.min(card.implicitHeight, geometry.cardMaxHeight)
        y: geometry.cardFromTop ? geometry.cardEdge : geometry.cardEdge - card.height
        focus: true
        title: tour.step ? tour.step.title : ""
        body: tour.step ? tour.step.body : ""
        count: progress.count
        current: progress.index
        last: progress.last
        nextLabel: tour.nextLabel
        skipLabel: tour.skipLabel
        doneLabel: tour.doneLabel
        onNext: progress.next()
        onSkip: progress.skip()
    }
}
