pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// The comprehension question on the whole passage: its card on navy, then
// its choices.
Column {
    id: view

    required property GameController controller

    spacing: 14

    Rectangle {
        id: card

        objectName: "comp-card"
        width: view.width
        height: cardColumn.implicitHeight + 40
        radius: 24
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.navy
            }
            GradientStop {
                position: 1
                color: Theme.navyDeep
            }
        }

        Column {
            id: cardColumn

            x: 20
            y: 20
            width: card.width - 40
            spacing: 12

            Row {
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "book"
                    size: 20
                    color: Theme.goldLight
                }
                Text {
                    objectName: "comp-header"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.controller.header
                    font: Theme.sans(14, Font.Bold)
                    color: Theme.goldLight
                }
            }
            Text {
                objectName: "comp-question"
                width: parent.width
                text: view.controller.questionText
                font: Theme.serif(Font.Bold, 22 * Theme.readingScale)
                color: Theme.cream
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            DraftTag {
                objectName: "comp-draft"
                color: Theme.goldLight
                visible: view.controller.draft
            }
        }
    }

    Column {
        id: optionList

        objectName: "option-list"
        width: view.width
        spacing: 10

        Repeater {
            model: view.controller.options

            delegate: OptionTile {
                required property string modelData

                objectName: "option-" + index
                width: optionList.width
                text: modelData
                textFont: Theme.sans(17 * Theme.readingScale, Font.DemiBold)
                optionState: view.controller.optionStates[index] ?? OptionTile.Idle
                enabled: view.controller.canAnswer
                onTapped: view.controller.choose(index)
            }
        }
    }
}
