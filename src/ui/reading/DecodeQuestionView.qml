pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One reading question: what is asked (with the run so far), the word on its
// card, its readings to choose from, and after a first miss the hint of the
// rule that the wrong reading broke.
Column {
    id: view

    required property DecodeGameController controller

    spacing: 14

    Item {
        width: view.width
        height: Math.max(prompt.implicitHeight, combo.implicitHeight)

        Text {
            id: prompt

            objectName: "decode-prompt"
            anchors.left: parent.left
            anchors.right: combo.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: view.controller.prompt
            font: Theme.sans(15, Font.ExtraBold)
            color: Theme.goldDeep
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ComboBadge {
            id: combo

            objectName: "decode-combo"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            count: view.controller.combo
            scale: view.controller.combo >= 2 ? 1 : 0
            visible: scale > 0

            Behavior on scale {
                enabled: !Theme.reduceMotion

                NumberAnimation {
                    duration: 250
                    easing.type: Easing.OutBack
                }
            }
        }
    }

    DraftTag {
        objectName: "decode-draft"
        visible: view.controller.draft
        note: Strings.s.draftReadingNote
    }

    DecodeWordCard {
        width: view.width
        controller: view.controller
    }

    Column {
        id: optionList

        objectName: "decode-options"
        width: view.width
        spacing: 10

        Repeater {
            model: view.controller.options

            delegate: OptionTile {
                required property string modelData

                objectName: "decode-option-" + index
                width: optionList.width
                text: modelData
                textFont: Theme.serif(Font.Bold, 26 * Theme.readingScale)
                optionState: view.controller.optionStates[index] ?? OptionTile.Idle
                // `canChoose` is a call: reading the state first makes the
                // binding follow every change of the question.
                enabled: optionState >= 0 && view.controller.canChoose(index)
                onTapped: view.controller.choose(index)
            }
        }
    }

    DecodeHint {
        width: view.width
        visible: view.controller.hintShown
        rule: view.controller.hint
    }
}
