pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// The end of a round: stars, title and score celebrated as the view appears,
// the round's figures, the words going to review and the passage's coverage,
// then the ways on (next passage, another round, play again, study, home,
// share). Everything shown was decided when the round ended (`results`).
// Enter takes the main button.
FocusScope {
    id: view

    required property RoundResults results

    signal again
    signal anotherRound

    function goNextPassage() {
        Router.go("/read/" + view.results.nextPassageId);
    }
    function goStudy() {
        Router.go("/read/" + view.results.passageId);
    }

    objectName: "results-view"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: Strings.s.resultTitle(view.results.stars)

    NavySurface {
        anchors.fill: parent
    }

    ResultsTimeline {
        id: timeline

        stars: view.results.stars
        unlocked: view.results.unlockedNumber > 0
        rankGained: view.results.newRankId !== ""
        onCelebrate: confetti.trigger = "results-" + view.results.round
    }

    Flickable {
        id: scroller

        objectName: "results-scroll"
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
            spacing: 18

            ResultsHeader {
                width: parent.width
                results: view.results
            }
            ResultsScore {
                width: parent.width
                results: view.results
            }
            ResultsStats {
                width: parent.width
                results: view.results
            }
            ReviewList {
                width: parent.width
                missed: view.results.missed
                visible: view.results.missed.length > 0
            }
            CoveragePanel {
                width: parent.width
                results: view.results
                visible: view.results.total > 0
                onAgain: view.again()
                onAnotherRound: view.anotherRound()
            }
            Text {
                objectName: "stars-rule"
                width: parent.width
                text: Strings.s.starsRule
                font: Theme.sans(12)
                color: Theme.cream
                opacity: 0.55
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    ResultsActions {
        id: actions

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, 520)
        results: view.results
        onNextPassage: view.goNextPassage()
        onAgain: view.again()
        onAnotherRound: view.anotherRound()
        onStudy: view.goStudy()
        onShare: ShareCards.share(view.results, sharer)
    }

    HomeButton {
        objectName: "results-home"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 6
        onTapped: Router.go("/")
    }

    Confetti {
        id: confetti

        objectName: "results-confetti"
        anchors.fill: parent
        originX: 0
        originY: -0.62
        size: view.results.stars === 3 ? Confetti.Large : view.results.stars === 2 ? Confetti.Medium : Confetti.Small
    }

    Sharer {
        id: sharer

        onTold: message => bar.show(message)
    }
    SaveImageDialogs {
        sharer: sharer
    }
    MessageBar {
        id: bar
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
