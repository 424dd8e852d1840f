pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Study

// The study step of a passage: the passage in Yiddish with tappable words,
// the card of the tapped word, sentence translations on demand, and the way
// on to the game. On first use a guided tour explains it.
Rectangle {
    id: screen

    required property string passageId

    objectName: "study"
    color: Theme.background
    focus: true

    Keys.onEscapePressed: screen.controller.tourShown ? screen.controller.endTour() : screen.controller.closeCard()

    readonly property StudyController controller: StudyController {
        passageId: screen.passageId
    }

    AppBar {
        id: bar

        width: parent.width
        visible: screen.controller.valid
        leading: [
            IconButton {
                id: exitButton

                objectName: "study-exit"
                icon: "close"
                toolTip: Strings.s.tourExitTitle
                onTapped: screen.controller.exit()
            }
        ]
        titleContent: [
            PhaseTitle {
                id: phase

                objectName: "study-phase"
                title: screen.controller.phaseTitle
                currentLabel: Strings.s.study
                otherLabel: Strings.s.game
                currentFirst: true
            }
        ]
        actions: [
            IconButton {
                id: helpButton

                objectName: "study-help"
                icon: "help"
                toolTip: Strings.s.tourHelp
                onTapped: screen.controller.showTour()
            }
        ]
    }

    Flickable {
        id: list

        objectName: "study-list"
        anchors.top: bar.bottom
        anchors.bottom: cardArea.top
        width: parent.width
        visible: screen.controller.valid
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: list.width
            spacing: 14
            topPadding: 4
            bottomPadding: 16

            Rectangle {
                objectName: "study-hint"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(hint.implicitWidth + 32, column.width - 32)
                height: 34
                radius: 17
                color: Theme.raised
                border.color: Theme.line

                Row {
                    id: hint

                    anchors.centerIn: parent
                    spacing: 6

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "tap"
                        size: 18
                        color: Theme.goldDeep
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, column.width - 90)
                        text: Strings.s.studyShort
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.sans(13.5, Font.Medium)
                        color: Theme.muted
                    }
                }
            }

            Rectangle {
                id: passageCard

                objectName: "study-passage"
                x: 12
                width: column.width - 24
                height: passageText.implicitHeight + 36
                radius: 20
                color: Theme.card
                border.color: Theme.line

                PassageText {
                    id: passageText

                    x: 18
                    y: 18
                    width: parent.width - 36
                    layout: screen.controller.layout
                    revealSerial: screen.controller.revealSerial
                    selectedKey: screen.controller.selectedKey
                    firstSentenceKey: screen.controller.firstSentenceKey
                    flickable: list
                    onWordTapped: key => screen.controller.tapWord(key)
                    onSentenceToggled: key => screen.controller.toggleSentence(key)
                }
            }
        }
    }

    GlossCardArea {
        id: cardArea

        anchors.bottom: footer.top
        width: parent.width
        shown: screen.controller.hasGloss
        gloss: screen.controller.gloss
        maxHeight: screen.height / 2
        onClosed: screen.controller.closeCard()
        onVowelsRequested: screen.controller.openVowelTable()
    }

    StudyBottom {
        id: footer

        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        visible: screen.controller.valid
        markedLine: screen.controller.markedLine
        onReadyTapped: screen.controller.ready()
    }

    // The error page, in place of the screen, when the passage cannot be shown.
    Repeater {
        model: screen.controller.valid ? 0 : 1

        delegate: MessagePage {
            objectName: "study-error"
            width: screen.width
            height: screen.height
            title: Strings.s.passageUnavailable
            detail: screen.controller.error
            homeKey: "study-error-home"
        }
    }

    // The tour, above everything, while it is shown.
    Repeater {
        model: screen.controller.tourShown ? 1 : 0

        delegate: StudyTour {
            z: 100
            controller: screen.controller
            phaseTarget: phase
            textTarget: passageCard
            cardTarget: cardArea.card
            sentenceTarget: passageText.firstSentenceToggle
            readyTarget: footer.readyButton
            exitTarget: exitButton
            helpTarget: helpButton
        }
    }
}
