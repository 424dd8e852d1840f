pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Study

// One run of a paragraph: its chunks from right to left, one space apart,
// wrapping like the words of a line of text.
Flow {
    id: run

    required property PassageRunModel words

    signal wordTapped(string key)
    signal wordSelected(PassageWord word)

    layoutDirection: Qt.RightToLeft
    spacing: space.advanceWidth

    TextMetrics {
        id: space

        font: Theme.reading
        text: " "
    }

    Repeater {
        model: run.words

        delegate: PassageWord {
            id: word

            required property string text
            required property string key
            required property bool selected
            required lead
            required core
            required trail
            required glossed
            required draft
            required highlighted
            required shaded
            required spaceShaded

            objectName: word.key === "" ? "" : "word-" + word.key
            Accessible.role: word.glossed ? Accessible.Button : Accessible.StaticText
            Accessible.name: word.core
            Accessible.focusable: word.glossed
            Accessible.onPressAction: word.tapped()
            onTapped: run.wordTapped(word.key)
            onSelectedChanged: if (word.selected) run.wordSelected(word)

            Text {
                anchors.centerIn: parent
                text: word.text
                font: Theme.reading
                color: Theme.ink
            }
        }
    }
}
