pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App

// The words answered wrongly, in answer order: the word as written in
// Yiddish, right to left in its own face, and its meaning.
Column {
    id: review

    // [{word, meaning}]
    required property var missed

    objectName: "review-list"
    spacing: 8

    Text {
        objectName: "review-heading"
        width: parent.width
        text: Strings.s.forReview
        font: Theme.sans(15, Font.Bold)
        color: Theme.goldLight
    }

    Repeater {
        model: review.missed

        delegate: Rectangle {
            id: row

            required property int index
            required property var modelData

            objectName: "review-" + index
            width: review.width
            height: Math.max(word.implicitHeight, meaning.implicitHeight) + 16
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.05)

            Accessible.role: Accessible.StaticText
            Accessible.name: row.modelData.word + ": " + row.modelData.meaning

            Text {
                id: word

                objectName: "review-word"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.word
                textFormat: Text.PlainText
                font: Theme.serif(Font.Bold, 20)
                color: Theme.cream
            }
            Text {
                id: meaning

                objectName: "review-meaning"
                anchors.left: word.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.meaning
                textFormat: Text.PlainText
                font: Theme.sans(15)
                color: Theme.cream
                opacity: 0.85
                wrapMode: Text.Wrap
            }
        }
    }
}
