pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Game

// One word question: what is asked (with the run so far), the word on its
// card with the sentence around it, and the four choices. A view only: the
// game and the daily review each bind it to their controller.
Column {
    id: view

    required property string header
    required property int streak
    required property bool draft
    required property string word
    // The sentence as styled text, built by the controller with the two
    // colours below.
    required property string contextMarkup
    required property list<string> options
    required property list<int> optionStates
    required property bool canAnswer
    readonly property color markInk: Theme.goldDeep
    readonly property color markBack: Qt.tint(Theme.card, Qt.rgba(Theme.goldLight.r, Theme.goldLight.g, Theme.goldLight.b, 0.35))
    // The tour points at these two.
    readonly property Item card: card
    readonly property Item optionList: optionList

    signal chose(int index)

    spacing: 14

    Item {
        width: view.width
        height: Math.max(header.implicitHeight, combo.implicitHeight)

        Text {
            id: header

            objectName: "question-header"
            anchors.left: parent.left
            anchors.right: combo.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: view.header
            font: Theme.sans(15, Font.ExtraBold)
            color: Theme.goldDeep
            elide: Text.ElideRight
        }
        ComboBadge {
            id: combo

            objectName: "combo-badge"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            count: view.streak
            scale: view.streak >= 2 ? 1 : 0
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
        objectName: "question-draft"
        visible: view.draft
    }

    Rectangle {
        id: card

        objectName: "word-card"
        width: view.width
        height: cardColumn.implicitHeight + 40
        radius: 24
        color: Theme.card
        border.width: 1
        border.color: Theme.line
        // The card reads right to left whatever the interface language.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Column {
            id: cardColumn

            x: 20
            y: 20
            width: card.width - 40
            spacing: 12

            Text {
                objectName: "game-word"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.word
                font: Theme.serif(Font.Bold, 40 * Theme.readingScale)
                color: Theme.ink
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Ornament {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 14
                color: Theme.gold
                opacity: 0.7
            }
            Text {
                objectName: "game-context"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.RichText
                text: view.contextMarkup
                font: Theme.serif(Font.Normal, 19 * Theme.readingScale)
                color: Theme.muted
                lineHeight: 1.7
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text.replace(/<[^>]*>/g, "")
            }
        }
    }

    Column {
        id: optionList

        objectName: "option-list"
        width: view.width
        spacing: 10

        Repeater {
            model: view.options

            delegate: OptionTile {
                required property string modelData

                objectName: "option-" + index
                width: optionList.width
                text: modelData
                textFont: Theme.sans(17 * Theme.readingScale, Font.DemiBold)
                optionState: view.optionStates[index] ?? OptionTile.Idle
                enabled: view.canAnswer
                onTapped: view.chose(index)
            }
        }
    }
}
