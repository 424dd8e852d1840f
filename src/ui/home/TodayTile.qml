import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One figure of the today card or the compact bar: an icon over (or, in
// the compact band, beside) a figure, with a small label when given.
Rectangle {
    id: tile

    required property string icon
    required property string value
    property string label
    property bool compact: false

    implicitHeight: tile.compact ? 34 : 78
    radius: tile.compact ? 12 : 16
    color: Qt.rgba(1, 1, 1, 0.07)
    border.width: 1
    border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.22)

    Accessible.role: Accessible.StaticText
    Accessible.name: tile.label === "" ? tile.value : tile.label + ": " + tile.value

    Row {
        visible: tile.compact
        anchors.centerIn: parent
        spacing: 5

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: tile.icon
            size: 16
            color: Theme.gold
        }
        Text {
            objectName: tile.compact ? "value" : ""
            anchors.verticalCenter: parent.verticalCenter
            text: tile.value
            font: Theme.sans(14, Font.ExtraBold)
            color: Theme.cream
        }
    }

    Column {
        visible: !tile.compact
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 1

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: tile.icon
            size: 20
            color: Theme.gold
        }
        Text {
            objectName: tile.compact ? "" : "value"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.value
            font: Theme.sans(19, Font.ExtraBold)
            color: Theme.cream
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.label
            font: Theme.sans(11)
            color: Theme.cream
            opacity: 0.7
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
        }
    }
}
