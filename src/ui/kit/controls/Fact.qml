import QtQuick
import Tirvanel.App

// One line of a decoding explanation: "{label}: " and its value in bold,
// in the reading face when `serif`.
Row {
    id: root

    property string label
    property string value
    property bool serif: false

    spacing: 0

    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ": " + root.value

    Text {
        id: labelText

        text: root.label + ": "
        font: Theme.sans(12.5)
        color: Theme.muted
    }
    Text {
        anchors.baseline: labelText.baseline
        text: root.value
        font: root.serif ? Theme.serif(Font.Bold, 16) : Theme.sans(13.5, Font.Bold)
        color: Theme.ink
    }
}
