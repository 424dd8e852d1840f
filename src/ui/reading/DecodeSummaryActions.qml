import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The fixed foot of the summary: the main way on (the next stage, another
// round, or on to the text), then back to the reading home in stage
// practice, or another round and the path after a text's review.
Column {
    id: actions

    required property DecodeSummary summary

    function activateMain() {
        main.activate();
    }

    spacing: 6

    GoldButton {
        id: main

        objectName: actions.summary.primaryKey
        fill: true
        text: actions.summary.primaryLabel
        secondLine: actions.summary.primarySecondLine
        icon: actions.summary.primaryIcon
        iconMirrored: actions.LayoutMirroring.enabled
        onTapped: actions.summary.primary()
    }

    Pressable {
        objectName: actions.summary.stagePractice ? "decode-back-reading" : ""
        anchors.horizontalCenter: parent.horizontalCenter
        visible: actions.summary.stagePractice
        label: Strings.s.backToReading
        onTapped: actions.summary.backToReading()

        Text {
            padding: 10
            text: Strings.s.backToReading
            font: Theme.sans(15, Font.Bold)
            color: Theme.cream
            opacity: 0.85
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !actions.summary.stagePractice
        spacing: 4

        Pressable {
            // Keyed only in a review: in stage practice the main button may carry it.
            objectName: actions.summary.stagePractice ? "" : "decode-again"
            anchors.verticalCenter: parent.verticalCenter
            label: Strings.s.anotherRound
            onTapped: actions.summary.again()

            Text {
                padding: 10
                text: Strings.s.anotherRound
                font: Theme.sans(15, Font.Bold)
                color: Theme.goldLight
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "·"
            font: Theme.sans(15, Font.Bold)
            color: Theme.cream
            opacity: 0.5
        }
        Pressable {
            objectName: "decode-to-path"
            anchors.verticalCenter: parent.verticalCenter
            label: Strings.s.toJourney
            onTapped: actions.summary.toJourney()

            Text {
                padding: 10
                text: Strings.s.toJourney
                font: Theme.sans(15, Font.Bold)
                color: Theme.cream
                opacity: 0.85
            }
        }
    }
}
