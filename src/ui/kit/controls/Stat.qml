import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A figure of the decoding game on its navy header: an icon and a short
// text on a faint pill. Always laid out left to right, as numbers read.
Item {
    id: root

    property string icon
    property color iconColor: Theme.gold
    property string text

    // The pill's fill is white at 8 % whatever the theme: it sits on navy.
    readonly property color pillColor: Qt.rgba(1, 1, 1, 0.08)

    implicitWidth: row.implicitWidth + 24 + 10
    implicitHeight: row.implicitHeight + 12
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Rectangle {
        x: 5
        width: parent.width - 10
        height: parent.height
        radius: height / 2
        color: root.pillColor

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 5

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 19
                color: root.iconColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Theme.sans(17, Font.ExtraBold)
                color: Theme.cream
            }
        }
    }
}
