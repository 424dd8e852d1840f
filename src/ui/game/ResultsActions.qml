import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The fixed foot of the results: the main way on (the next passage, else
// another round, else play again), then share (from one star) and back to
// study as text buttons.
Column {
    id: actions

    required property RoundResults results

    signal nextPassage
    signal again
    signal anotherRound
    signal study
    signal share

    function activateMain() {
        main.activate();
    }

    spacing: 6

    GoldButton {
        id: main

        objectName: actions.results.nextPassage ? "next-passage" : actions.results.anotherRound ? "next-round" : "play-again"
        fill: true
        text: actions.results.nextPassage ? Strings.s.nextPassage : actions.results.anotherRound ? actions.results.anotherRoundText : Strings.s.playAgain
        secondLine: actions.results.nextPassage ? actions.results.nextLabel : ""
        icon: actions.results.nextPassage ? "arrow" : actions.results.anotherRound ? "fast-forward" : "replay"
        iconMirrored: actions.LayoutMirroring.enabled
        onTapped: actions.results.nextPassage ? actions.nextPassage() : actions.results.anotherRound ? actions.anotherRound() : actions.again()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Pressable {
            objectName: "share-result"
            anchors.verticalCenter: parent.verticalCenter
            visible: actions.results.stars >= 1
            label: Strings.s.share
            onTapped: actions.share()

            Row {
                padding: 10
                spacing: 6

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "share"
                    size: 18
                    color: Theme.goldLight
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.s.share
                    font: Theme.sans(15, Font.Bold)
                    color: Theme.goldLight
                }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: actions.results.stars >= 1
            text: "·"
            font: Theme.sans(15, Font.Bold)
            color: Theme.cream
            opacity: 0.5
        }
        Pressable {
            objectName: "back-to-study"
            anchors.verticalCenter: parent.verticalCenter
            label: Strings.s.backToStudy
            onTapped: actions.study()

            Text {
                padding: 10
                text: Strings.s.backToStudy
                font: Theme.sans(15, Font.Bold)
                color: Theme.cream
                opacity: 0.85
            }
        }
    }
}
