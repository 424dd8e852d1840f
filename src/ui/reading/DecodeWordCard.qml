pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The word to read, large, or its sentence with the word marked; once the
// question is settled, what the word means and where it appears.
Rectangle {
    id: card

    required property DecodeGameController controller

    objectName: "decode-card"
    height: column.implicitHeight + 40
    radius: 24
    color: Theme.card
    border.width: 1
    border.color: Theme.line
    // The card reads right to left whatever the interface language.
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    Column {
        id: column

        x: 20
        y: 20
        width: card.width - 40
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: lkLabel.implicitWidth + 20
            height: lkLabel.implicitHeight + 6
            radius: height / 2
            color: Theme.raised
            visible: card.controller.lk

            Text {
                id: lkLabel

                objectName: "decode-lk"
                anchors.centerIn: parent
                text: Strings.s.lkWord
                font: Theme.sans(12.5, Font.ExtraBold)
                color: Theme.goldDeep
            }
        }

        Text {
            objectName: card.controller.hasSentence ? "" : "decode-word"
            width: parent.width
            visible: !card.controller.hasSentence
            horizontalAlignment: Text.AlignHCenter
            text: card.controller.word
            font: Theme.serif(Font.Bold, 44 * Theme.readingScale)
            color: Theme.ink
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        DecodeSentence {
            width: parent.width
            visible: card.controller.hasSentence
            pieces: card.controller.sentence
        }

        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 14
            color: Theme.gold
            opacity: 0.7
            visible: gloss.visible || sources.visible
        }

        Text {
            id: gloss

            objectName: "decode-gloss"
            width: parent.width
            visible: card.controller.settled && text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: card.controller.gloss
            font: Theme.sans(18, Font.Bold)
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        Text {
            id: sources

            objectName: "decode-sources"
            width: parent.width
            visible: card.controller.settled && text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: card.controller.sources
            font: Theme.sans(13)
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }
}
