pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// How one vowel rule went in the round: its letter, its sign and sound, a
// mark per answer, and, when an answer was wrong, the rule's name under the
// text. A tap opens the vowel table over the summary.
Pressable {
    id: root

    required property string ruleKey
    required property string glyph
    required property string line
    required property list<bool> results
    required property string name
    required property bool missed

    objectName: "vowel-result-" + root.ruleKey
    label: root.name === "" ? root.glyph + " " + root.line : root.glyph + " " + root.line + ", " + root.name
    implicitHeight: row.implicitHeight + 8

    Row {
        id: row

        y: 4
        width: root.width
        spacing: 10

        Text {
            objectName: "vowel-glyph"
            width: 44
            anchors.verticalCenter: texts.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.glyph
            // Letters read right to left, whatever the interface.
            LayoutMirroring.enabled: false
            font: Theme.serif(Font.Bold, 24)
            color: root.missed ? Theme.goldLight : Theme.cream
        }

        Column {
            id: texts

            width: row.width - 44 - marks.width - 2 * row.spacing
            spacing: 2

            Text {
                objectName: "vowel-line"
                width: parent.width
                text: root.line
                font: Theme.sans(15, Font.Bold)
                color: Theme.cream
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            Text {
                objectName: "vowel-name"
                width: parent.width
                visible: text !== ""
                text: root.name
                font: Theme.sans(13)
                color: Theme.cream
                opacity: 0.7
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
        }

        Row {
            id: marks

            anchors.verticalCenter: texts.verticalCenter
            spacing: 3

            Repeater {
                model: root.results

                delegate: DecodeMark {
                    required property bool modelData

                    mark: modelData ? 1 : 0
                    size: 16
                }
            }
        }
    }
}
