import QtQuick
import Tirvanel.App

// A small outlined label naming what a word is (Yiddish, an abbreviation,
// ...), for navy surfaces.
Item {
    id: root

    property string text

    objectName: "kind"
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.cream
        opacity: 0.45
    }

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        font: Theme.sans(12, Font.Bold)
        color: Theme.cream
    }
}
