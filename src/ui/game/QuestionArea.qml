import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// The question on screen: a fresh view for each question (keyed "q{index}",
// "comp"), slid in from the end of the reading direction while it fades in;
// the nothing-to-ask text when there is no question at all.
Item {
    id: area

    required property GameController controller
    readonly property WordQuestion wordQuestion: loader.item as WordQuestion
    // The tour's targets on the first question.
    readonly property Item card: area.wordQuestion ? area.wordQuestion.card : null
    readonly property Item optionList: area.wordQuestion ? area.wordQuestion.optionList : null
    readonly property string key: area.controller.questionKey

    height: Math.max(loader.height, empty.visible ? empty.implicitHeight : 0)

    onKeyChanged: {
        loader.active = false;
        loader.active = true;
        if (!Theme.reduceMotion)
            slideIn.restart();
    }

    Loader {
        id: loader

        objectName: area.key
        width: area.width
        sourceComponent: area.key === "comp" ? comprehension : area.key.startsWith("q") ? word : null
    }

    Component {
        id: word

        WordQuestion {
            id: wordView

            width: area.width
            header: area.controller.header
            streak: area.controller.streak
            draft: area.controller.draft
            word: area.controller.word
            contextMarkup: area.controller.contextMarkup(wordView.markInk, wordView.markBack)
            options: area.controller.options
            optionStates: area.controller.optionStates
            canAnswer: area.controller.canAnswer
            onChose: index => area.controller.choose(index)
        }
    }
    Component {
        id: comprehension

        ComprehensionQuestion {
            width: area.width
            controller: area.controller
        }
    }

    Text {
        id: empty

        objectName: "game-nothing"
        width: area.width
        y: 80
        visible: area.key === "none"
        horizontalAlignment: Text.AlignHCenter
        text: Strings.s.noQuestions
        font: Theme.sans(17, Font.DemiBold)
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    ParallelAnimation {
        id: slideIn

        NumberAnimation {
            target: loader
            property: "x"
            from: (Strings.s.rightToLeft ? -1 : 1) * area.width / 4
            to: 0
            duration: 320
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: loader
            property: "opacity"
            from: 0
            to: 1
            duration: 320
        }
    }
}
