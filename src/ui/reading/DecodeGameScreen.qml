import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// Not a bound component file: in Qt 6.4 its loaders cannot create bound
// inline views ("Cannot instantiate bound component outside its creation
// context").
//
// A reading-practice round: ten words to read, one by one, each with its
// readings to choose from, a second try with a hint after a first miss, and
// the verdict at the bottom; then the round's summary in place of the
// questions. In stage practice `stage` is the stage and `textSlug` is "";
// in a text's review `stage` is 0.
FocusScope {
    id: screen

    required property int stage
    required property string textSlug

    objectName: "decode-screen"
    focus: true
    // The keys are the screen's from its first frame, whatever held them before.
    Component.onCompleted: screen.forceActiveFocus()

    Accessible.role: Accessible.Pane
    Accessible.name: game.title

    DecodeGameController {
        id: game

        objectName: "decode-controller"
        stage: screen.stage
        textSlug: screen.textSlug
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // A round with nothing to ask: the bar alone, with nothing of its own.
    AppBar {
        objectName: "decode-empty-bar"
        width: parent.width
        visible: game.empty
    }

    Item {
        id: play

        anchors.fill: parent
        visible: !game.empty && !game.finished

        AppBar {
            id: bar

            width: parent.width
            title: game.title
            leading: [
                IconButton {
                    objectName: "decode-exit"
                    icon: "close"
                    toolTip: Strings.s.tourExitTitle
                    onTapped: game.exit()
                }
            ]
            actions: [
                ScorePill {
                    objectName: "decode-points"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    score: game.roundPoints
                }
            ]
        }

        SegmentedProgress {
            id: progress

            objectName: "decode-progress"
            anchors.top: bar.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 40, 560)
            results: game.results
            total: game.totalQuestions
            current: game.progressCurrent
        }

        Flickable {
            id: body

            anchors.top: progress.bottom
            anchors.topMargin: 16
            anchors.bottom: feedback.top
            anchors.left: parent.left
            anchors.right: parent.right
            contentHeight: question.height + 32
            boundsBehavior: Flickable.StopAtBounds
            // The feedback takes its room from below: the answers, which end
            // the question, stay in view above it (large reading sizes).
            onHeightChanged: if (feedback.shown) contentY = Math.max(0, contentHeight - height)
            clip: true

            // A fresh view for every question, slid in from the end of the
            // reading direction while it fades in.
            Loader {
                id: question

                readonly property int shownIndex: game.questionIndex

                objectName: "decode-q" + question.shownIndex
                x: (body.width - width) / 2
                width: Math.min(body.width - 40, 560)
                sourceComponent: DecodeQuestionView {
                    controller: game
                }
                onShownIndexChanged: {
                    question.active = false;
                    question.active = true;
                    if (!Theme.reduceMotion)
                        slideIn.restart();
                }
            }
        }

        FeedbackBar {
            id: feedback

            objectName: game.settled ? "decode-explain" : "decode-feedback"
            anchors.bottom: parent.bottom
            width: parent.width
            shown: game.settled
            ok: game.feedbackOk
            title: game.feedbackTitle
            answer: game.feedbackAnswer
            explanation: game.feedbackExplain
            points: game.feedbackPoints
            run: game.feedbackRun
            buttonLabel: game.feedbackButton
            buttonKey: "decode-next"
            onButtonTapped: game.next()
        }
    }

    ParallelAnimation {
        id: slideIn

        NumberAnimation {
            target: question
            property: "x"
            from: (body.width - question.width) / 2 + (Strings.s.rightToLeft ? -1 : 1) * body.width / 4
            to: (body.width - question.width) / 2
            duration: 320
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: question
            property: "opacity"
            from: 0
            to: 1
            duration: 320
        }
    }

    // Bursts from near the top centre at every combo celebration.
    Confetti {
        objectName: "decode-confetti"
        anchors.fill: parent
        size: Confetti.Small
        originX: 0
        originY: -0.9
        trigger: game.celebrations > 0 ? game.celebrations : null
    }

    // A fresh summary for every round.
    Loader {
        objectName: "decode-summary-host"
        anchors.fill: parent
        active: game.finished && game.summary !== null
        visible: active
        focus: active
        sourceComponent: DecodeSummaryView {
            summary: game.summary
        }
        onActiveChanged: if (!active) screen.forceActiveFocus()
    }

    Loader {
        id: exitConfirm

        objectName: "decode-exit-confirm-host"
        anchors.fill: parent
        active: false
        focus: active
        z: 20
        sourceComponent: ExitConfirm {
            focus: true
            onStay: exitConfirm.active = false
            onLeave: game.exit()
        }
        onActiveChanged: if (!active) screen.forceActiveFocus()
    }

    // Digits choose, Enter and Space go on; Escape asks first.
    Keys.onPressed: event => event.accepted = !event.isAutoRepeat && play.visible && game.pressKey(event.key)
    Keys.onEscapePressed: exitConfirm.active = play.visible
    // Escape is the shell's "back" elsewhere; here it asks first.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && play.visible
}
