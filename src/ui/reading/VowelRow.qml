import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One rule of the vowel table in a rounded box: on the start side what the
// letter stands for (pointing signs drawn on a dotted circle, or text), an
// arrow down and the letter itself; beside it the pointing sign's name, the
// sound and an example, and under them the rule in words.
Rectangle {
    id: row

    required property string key
    // Pointing signs to draw, "" when the rule shows text or nothing.
    required property string signs
    required property string fromText
    required property string glyph
    // The glyph's signs when it is a sign on a dotted circle, drawn rather
    // than set in type.
    required property string glyphSigns
    required property string factLabel
    required property string nikud
    required property string sound
    required property string example
    required property string name

    readonly property bool hasFrom: row.signs !== "" || row.fromText !== ""

    objectName: "vowel-" + row.key
    implicitHeight: Math.max(start.implicitHeight, details.implicitHeight) + 28
    radius: 18
    color: Theme.card
    border.width: 1
    border.color: Theme.line

    Accessible.role: Accessible.Grouping
    Accessible.name: row.glyph

    Column {
        id: start

        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        spacing: 2

        NiqqudSigns {
            objectName: row.signs !== "" ? "vowel-from-" + row.key : ""
            anchors.horizontalCenter: parent.horizontalCenter
            visible: row.signs !== ""
            signs: row.signs
            signColor: Theme.goldDeep
        }
        Text {
            objectName: row.fromText !== "" ? "vowel-from-" + row.key : ""
            width: start.width
            visible: row.fromText !== ""
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: row.fromText
            font: Theme.serif(Font.Bold, 22)
            color: Theme.goldDeep
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: row.hasFrom
            name: "arrow-down"
            size: 16
            color: Theme.muted
        }
        // Drawn larger, to stand as tall as a letter.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: row.glyphSigns !== ""
            width: glyphSigns.width * glyphSigns.scale
            height: glyphSigns.height * glyphSigns.scale

            NiqqudSigns {
                id: glyphSigns

                objectName: "vowel-glyph-signs"
                transformOrigin: Item.TopLeft
                scale: 1.5
                signs: row.glyphSigns
                signColor: Theme.ink
            }
        }
        Text {
            objectName: "vowel-glyph"
            width: start.width
            visible: row.glyphSigns === ""
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: row.glyph
            font: Theme.serif(Font.Bold, 36)
            color: Theme.ink
        }
    }

    Column {
        id: details

        anchors.left: start.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Flow {
            width: details.width
            spacing: 14

            Fact {
                objectName: "vowel-nikud"
                label: row.factLabel
                value: row.nikud
            }
            Fact {
                objectName: "vowel-sound"
                label: Strings.s.vowelSound
                value: row.sound
            }
            Fact {
                objectName: "vowel-example"
                label: Strings.s.vowelExample
                value: row.example
                serif: true
            }
        }
        Text {
            objectName: "vowel-name"
            width: details.width
            visible: row.name !== ""
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: row.name
            font: Theme.sans(13.5)
            color: Theme.muted
        }
    }
}
