import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// Not a bound component file: in Qt 6.4 its loaders could not create the
// inline views that refer to the controller.
//
// The game step of a passage: the word questions one by one, then the
// comprehension question, then the results of the round.
FocusScope {
    id: screen

    required property string passageId
    required property list<string> tapped

    objectName: "game-screen"
    focus: true
    // The keys are the screen's from its first frame, whatever held them before.
    Component.onCompleted: screen.forceActiveFocus()

    Accessible.role: Accessible.Pane
    Accessible.name: controller.title

    GameController {
        id: controller

        objectName: "game-controller"
        passageId: screen.passageId
        tapped: screen.tapped
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: play

        anchors.fill: parent
        visible: controller.phase !== GameController.Results && controller.error === ""

        AppBar {
            id: bar

            width: parent.width
            title: controller.title
            leading: [
                IconButton {
                    id: exitButton

                    objectName: "game-exit"
                    icon: "close"
                    toolTip: Strings.s.tourExitTitle
                    onTapped: controller.exit()
                }
            ]
            titleContent: [
                PhaseTitle {
                    id: phaseTitle

                    objectName: "game-phase"
                    title: controller.title
                    currentLabel: Strings.s.game
                    otherLabel: Strings.s.study
                    currentFirst: false
                }
            ]
            actions: [
                IconButton {
                    id: helpButton

                    objectName: "game-help"
                    icon: "help"
                    toolTip: Strings.s.tourHelp
                    visible: controller.totalQuestions > 0
                    onTapped: controller.openTour()
                },
                ScorePill {
                    id: scorePill

                    objectName: "score-pill"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    score: controller.score
                }
            ]
        }

        SegmentedProgress {
            id: progress

            objectName: "game-progress"
            anchors.top: bar.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 40, 560)
            visible: controller.totalQuestions > 1
            results: controller.answers
            total: controller.totalQuestions
            current: controller.progressCurrent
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
            clip: true
            // The feedback takes its room from below: the answers, which end
            // the question, stay in view above it (large reading sizes).
            onHeightChanged: if (feedback.shown) contentY = Math.max(0, contentHeight - height)

            QuestionArea {
                id: question

                x: (body.width - width) / 2
                width: Math.min(body.width - 40, 560)
                controller: controller
            }
        }

        FeedbackBar {
            id: feedback

            objectName: "game-feedback"
            anchors.bottom: parent.bottom
            width: parent.width
            shown: controller.feedbackShown
            ok: controller.feedbackOk
            title: controller.feedbackTitle
            answer: controller.feedbackAnswer
            points: controller.feedbackPoints
            run: controller.feedbackRun
            buttonLabel: controller.feedbackButton
            buttonKey: "feedback-continue"
            onButtonTapped: controller.proceed()
        }
    }

    // Bursts from near the top centre at every combo celebration.
    Confetti {
        objectName: "game-confetti"
        anchors.fill: parent
        size: Confetti.Small
        originX: 0
        originY: -0.9
        trigger: controller.celebrations > 0 ? controller.celebrations : null
    }

    MessagePage {
        objectName: "game-error"
        anchors.fill: parent
        visible: controller.error !== ""
        title: Strings.s.passageUnavailable
        detail: controller.error
        homeKey: "game-error-home"
    }

    // A fresh view for every round's results.
    Loader {
        objectName: "results-" + controller.round
        anchors.fill: parent
        active: controller.phase === GameController.Results && controller.results !== null
        visible: active
        focus: active
        sourceComponent: ResultsView {
            results: controller.results
            onAgain: controller.again()
            onAnotherRound: controller.nextRound()
        }
        onActiveChanged: if (!active) screen.forceActiveFocus()
    }

    Loader {
        id: tour

        anchors.fill: parent
        active: controller.showTour && play.visible
        focus: active
        z: 10
        sourceComponent: GameTour {
            phaseTarget: phaseTitle
            cardTarget: controller.questionIndex === 0 ? question.card : null
            optionsTarget: controller.questionIndex === 0 ? question.optionList : null
            progressTarget: progress.visible ? progress : null
            scoreTarget: scorePill
            exitTarget: exitButton
            helpTarget: helpButton
            onDone: controller.endTour()
            Keys.onEscapePressed: controller.endTour()
        }
        onActiveChanged: if (!active) screen.forceActiveFocus()
    }

    Loader {
        id: exitConfirm

        objectName: "game-exit-confirm-host"
        anchors.fill: parent
        active: false
        focus: active
        z: 20
        sourceComponent: ExitConfirm {
            focus: true
            onStay: exitConfirm.active = false
            onLeave: controller.exit()
        }
        onActiveChanged: if (!active) screen.forceActiveFocus()
    }

    // Digits choose, Enter and Space go on; Escape asks first.
    Keys.onPressed: event => event.accepted = !event.isAutoRepeat && play.visible && controller.pressKey(event.key)
    Keys.onEscapePressed: exitConfirm.active = play.visible
    // Escape is the shell's "back" elsewhere; here it asks first.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && play.visible
}
