import QtQuick
import Tirvanel.App

// One entry of the streak calendar's legend: a small day-shaped swatch and
// what it means.
Row {
    id: swatch

    property alias text: label.text
    property color fill
    property color outline: "transparent"

    spacing: 6

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 18
        radius: 5
        color: swatch.fill
        border.width: swatch.outline.a > 0 ? 1.2 : 0
        border.color: swatch.outline
    }
    Text {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        font: Theme.sans(13)
        color: Theme.ink
    }
}
