pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The words of the round: the missed ones, or all of them, with the button
// that switches between the two. With nothing to list, only the button.
Item {
    id: root

    required property DecodeSummary summary

    implicitHeight: root.summary.words.length === 0 ? showAll.height : panel.implicitHeight

    // The text button that flips the list; keyed wherever it stands.
    component ToggleButton: Pressable {
        id: toggle

        required property DecodeSummary summary

        label: toggle.summary.wordsToggle
        onTapped: toggle.summary.toggleWords()

        Text {
            padding: 8
            text: toggle.summary.wordsToggle
            font: Theme.sans(14.5, Font.Bold)
            color: Theme.goldLight
        }
    }

    ToggleButton {
        id: showAll

        objectName: root.summary.words.length === 0 ? "decode-all-words" : ""
        summary: root.summary
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.summary.words.length === 0
    }

    Panel {
        id: panel

        objectName: "decode-round-words"
        width: root.width
        visible: root.summary.words.length > 0
        spacing: 8

        Text {
            objectName: "decode-words-heading"
            width: panel.width - 28
            horizontalAlignment: Text.AlignLeft
            text: root.summary.wordsHeading
            font: Theme.sans(15, Font.ExtraBold)
            color: Theme.goldLight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Repeater {
            model: root.summary.words

            delegate: WordResult {
                required property var modelData
                required property int index

                objectName: "word-result-" + index
                width: panel.width - 28
                word: modelData.word
                reading: modelData.reading
                gloss: modelData.gloss
                correct: modelData.right
            }
        }

        ToggleButton {
            objectName: root.summary.words.length > 0 ? "decode-all-words" : ""
            summary: root.summary
            // At the start side: a column does not mirror, anchors do.
            anchors.left: parent.left
        }
    }
}
