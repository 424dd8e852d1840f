pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// The end of a practice round, on navy: the stars popping in with their
// chimes, the round's figures, a stage it opened, the progress in the stage,
// the rules that need work and those that sit well, the words of the round;
// below, fixed, the ways on. Everything shown was decided when the round
// ended (`summary`). Enter takes the main button.
FocusScope {
    id: view

    required property DecodeSummary summary

    // Keyboard focus moving to something scrolled away brings it into view.
    function reveal(item: Item) {
        let inside = item;
        while (inside !== null && inside !== column)
            inside = inside.parent;
        if (inside === null || !view.visible)
            return;
        const top = item.mapToItem(scroller.contentItem, 0, 0).y;
        const bottom = Math.max(0, scroller.contentHeight - scroller.height);
        if (top - scroller.contentY < 8)
            scroller.contentY = Math.max(0, top - 8);
        else if (top + item.height - scroller.contentY > scroller.height - 8)
            scroller.contentY = Math.min(bottom, top + item.height - scroller.height + 8);
    }

    objectName: "decode-summary-view"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: view.summary.title

    NavySurface {
        anchors.fill: parent
    }

    // The chimes, the closing sound with the confetti, and the unlock sound.
    ResultsTimeline {
        stars: view.summary.stars
        unlocked: view.summary.openedStage > 0
        rankGained: false
        onCelebrate: confetti.trigger = "decode-summary"
    }

    Flickable {
        id: scroller

        objectName: "decode-summary-scroll"
        anchors.top: parent.top
        anchors.bottom: actions.top
        anchors.bottomMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: (scroller.width - width) / 2
            y: 16
            width: Math.min(scroller.width - 40, 520)
            spacing: 16

            DecodeSummaryHeader {
                width: parent.width
                summary: view.summary
            }
            DecodeStagePanel {
                width: parent.width
                summary: view.summary
                visible: view.summary.stagePractice
            }
            DecodeVowelPanel {
                width: parent.width
                summary: view.summary
                visible: view.summary.practiseHeading !== "" || view.summary.solidHeading !== ""
            }
            DecodeWordsPanel {
                width: parent.width
                summary: view.summary
            }
        }
    }

    Connections {
        target: view.Window.window

        function onActiveFocusItemChanged() {
            view.reveal(view.Window.activeFocusItem);
        }
    }

    DecodeSummaryActions {
        id: actions

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, 520)
        summary: view.summary
    }

    Confetti {
        id: confetti

        objectName: "decode-summary-confetti"
        anchors.fill: parent
        originX: 0
        originY: -0.7
        size: view.summary.confettiSize
    }

    // Enter, wherever the focus is not on a button of its own, takes the
    // main way on.
    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            actions.activateMain();
        }
    }
}
