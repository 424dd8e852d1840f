pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The vowel rules of the round: those to practise, most missed first, each
// leading to the vowel table; then the letters that sat well, as chips.
Panel {
    id: panel

    required property DecodeSummary summary

    objectName: "decode-by-vowel"
    spacing: 8

    Text {
        objectName: "decode-practise-heading"
        width: panel.width - 28
        horizontalAlignment: Text.AlignLeft
        visible: text !== ""
        text: panel.summary.practiseHeading
        font: Theme.sans(15, Font.ExtraBold)
        color: Theme.goldLight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Repeater {
        model: panel.summary.practise

        delegate: VowelResult {
            required property var modelData

            width: panel.width - 28
            ruleKey: modelData.key
            glyph: modelData.glyph
            line: modelData.line
            results: modelData.results
            name: modelData.name
            missed: modelData.missed
            onTapped: panel.summary.openVowels()
        }
    }

    Text {
        objectName: "decode-solid-heading"
        width: panel.width - 28
        horizontalAlignment: Text.AlignLeft
        visible: text !== ""
        text: panel.summary.solidHeading
        font: Theme.sans(14, Font.Bold)
        color: Theme.cream
        opacity: 0.85
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flow {
        objectName: "decode-solid"
        width: panel.width - 28
        spacing: 6
        visible: panel.summary.solid.length > 0

        Repeater {
            model: panel.summary.solid

            delegate: Rectangle {
                id: chip

                required property var modelData

                objectName: "vowel-solid-" + chip.modelData.key
                width: glyphText.implicitWidth + 22
                height: 36
                radius: 12
                color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.1)
                border.width: 1
                border.color: Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.6)

                Accessible.role: Accessible.StaticText
                Accessible.name: glyphText.text

                Text {
                    id: glyphText

                    anchors.centerIn: parent
                    text: chip.modelData.glyph
                    font: Theme.serif(Font.Bold, 18)
                    color: Theme.cream
                }
            }
        }
    }
}
