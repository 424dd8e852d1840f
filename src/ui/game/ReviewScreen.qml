import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// The daily review: the due words one by one, each as the game asks it (the
// word in the sentence where it was met, four choices), then a short result.
// The game's keys: 1-4 choose, Enter and Space go on, Escape asks first.
FocusScope {
    id: screen

    // A new card on screen restarts its view and its slide.
    readonly property string shownKey: controller.questionKey

    objectName: "review-screen"
    focus: true
    Component.onCompleted: screen.forceActiveFocus()

    Accessible.role: Accessible.Pane
    Accessible.name: Strings.s.reviewTitle

    ReviewController {
        id: controller

        objectName: "review-controller"
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: play

        anchors.fill: parent
        visible: controller.phase === ReviewController.Asking

        AppBar {
            id: bar

            width: parent.width
            title: Strings.s.reviewTitle
            leading: [
                IconButton {
                    objectName: "review-exit"
                    icon: "close"
                    toolTip: Strings.s.tourExitTitle
                    onTapped: controller.exit()
                }
            ]
            actions: [
                Text {
                    objectName: "review-count"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    rightPadding: 8
                    leftPadding: 8
                    text: controller.progressLabel
                    font: Theme.sans(14, Font.DemiBold)
                    color: Theme.muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            ]
        }

        SegmentedProgress {
            id: progress

            objectName: "review-progress"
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
            contentHeight: content.height + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content

                x: (body.width - width) / 2
                width: Math.min(body.width - 40, 560)
                spacing: 14

                Rectangle {
                    objectName: "review-welcome"
                    visible: controller.welcome !== ""
                    width: content.width
                    height: welcomeText.implicitHeight + 24
                    radius: 16
                    color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.14)
                    border.width: 1
                    border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.45)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: controller.welcome

                    Text {
                        id: welcomeText

                        x: 14
                        y: 12
                        width: parent.width - 28
                        text: controller.welcome
                        font: Theme.sans(15, Font.DemiBold)
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }
                }

                Item {
                    id: slot

                    width: content.width
                    height: question.height

                    // A fresh view for each card, slid in from the end of the
                    // reading direction as the game's are.
                    Loader {
                        id: question

                        objectName: controller.questionKey
                        width: slot.width
                        sourceComponent: controller.phase === ReviewController.Asking ? wordView : null
                    }
                }
            }
        }

        FeedbackBar {
            id: feedback

            objectName: "review-feedback"
            anchors.bottom: parent.bottom
            width: parent.width
            shown: controller.feedbackShown
            ok: controller.feedbackOk
            title: controller.feedbackTitle
            answer: controller.feedbackAnswer
            run: controller.feedbackRun
            buttonLabel: controller.feedbackButton
            buttonKey: "feedback-continue"
            onButtonTapped: controller.proceed()
        }
    }

    Component {
        id: wordView

        WordQuestion {
            id: view

            width: slot.width
            header: controller.header
            streak: controller.streak
            draft: controller.draft
            word: controller.word
            contextMarkup: controller.contextMarkup(view.markInk, view.markBack)
            options: controller.options
            optionStates: controller.optionStates
            canAnswer: controller.canAnswer
            onChose: index => controller.choose(index)
        }
    }

    onShownKeyChanged: {
        question.active = false;
        question.active = true;
        if (!Theme.reduceMotion)
            slideIn.restart();
    }

    ParallelAnimation {
        id: slideIn

        NumberAnimation {
            target: question
            property: "x"
            from: (Strings.s.rightToLeft ? -1 : 1) * slot.width / 4
            to: 0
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

    Confetti {
        objectName: "review-confetti"
        anchors.fill: parent
        size: Confetti.Small
        originX: 0
        originY: -0.9
        trigger: controller.celebrations > 0 ? controller.celebrations : null
    }

    // Nothing due: what the review is for, and the way home.
    Item {
        objectName: "review-empty"
        anchors.fill: parent
        visible: controller.phase === ReviewController.Empty

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 16

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "book"
                size: 52
                color: Theme.gold
            }
            Text {
                objectName: "review-empty-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.reviewNothing
                font: Theme.titleMedium
                color: Theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "review-empty-detail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.reviewNothingDetail
                font: Theme.sans(15)
                color: Theme.muted
            }
            GoldButton {
                objectName: "review-empty-home"
                anchors.horizontalCenter: parent.horizontalCenter
                tone: GoldButton.Ghost
                icon: "home"
                text: Strings.s.home
                onTapped: controller.exit()
            }
        }
    }

    Loader {
        objectName: "review-results-host"
        anchors.fill: parent
        active: controller.phase === ReviewController.Results
        visible: active
        focus: active
        sourceComponent: ReviewResults {
            remembered: controller.remembered
            toSeeAgain: controller.toSeeAgain
            nextLine: controller.nextLine
            canReviewMore: controller.canReviewMore
            onMore: controller.again()
            onHome: controller.exit()
        }
        onActiveChanged: if (!active) screen.forceActiveFocus()
    }

    Loader {
        id: exitConfirm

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

    Keys.onPressed: event => event.accepted = !event.isAutoRepeat && play.visible && controller.pressKey(event.key)
    Keys.onEscapePressed: exitConfirm.active = play.visible
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && play.visible
}
