import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One word of the round: right or wrong at the first try, the word, how it
// reads, and at the end what it means, cut to one line.
Item {
    id: root

    required property string word
    required property string reading
    required property string gloss
    required property bool correct

    implicitHeight: Math.max(wordText.implicitHeight, 30)

    Accessible.role: Accessible.StaticText
    Accessible.name: root.word + " " + root.reading + (root.gloss === "" ? "" : ", " + root.gloss)

    DecodeMark {
        id: mark

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        mark: root.correct ? 1 : 0
        size: 18
    }

    Row {
        id: reads

        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            id: wordText

            objectName: "word-result-word"
            anchors.verticalCenter: parent.verticalCenter
            text: root.word
            font: Theme.serif(Font.Bold, 20)
            color: Theme.cream
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow"
            size: 14
            color: Theme.cream
            opacity: 0.55
            mirror: root.LayoutMirroring.enabled
        }
        Text {
            objectName: "word-result-reading"
            anchors.verticalCenter: parent.verticalCenter
            text: root.reading
            font: Theme.serif(Font.Normal, 18)
            color: Theme.goldLight
        }
    }

    Text {
        objectName: "word-result-gloss"
        anchors.left: reads.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.gloss
        font: Theme.sans(13.5)
        color: Theme.cream
        opacity: 0.7
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
