import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A tappable row of the settings list: an icon, a title, an optional second
// line and, for rows that lead elsewhere, an arrow pointing onward.
Pressable {
    id: row

    required property string icon
    required property string text
    property string subtitle
    property bool arrow: false

    label: row.subtitle === "" ? row.text : row.text + ", " + row.subtitle
    focusRadius: 12
    width: parent ? parent.width : 360
    height: Math.max(56, texts.implicitHeight + 20)

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: hover.hovered ? Theme.raised : "transparent"

        Icon {
            id: glyph

            objectName: row.objectName + "-icon"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon
            size: 24
            color: Theme.goldDeep
        }

        Column {
            id: texts

            anchors.left: glyph.right
            anchors.leftMargin: 14
            anchors.right: onward.visible ? onward.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: row.text
                font: Theme.sans(16, 600)
                color: Theme.ink
            }
            Text {
                objectName: row.objectName + "-subtitle"
                width: parent.width
                visible: row.subtitle !== ""
                wrapMode: Text.Wrap
                text: row.subtitle
                font: Theme.sans(13.5)
                color: Theme.muted
            }
        }

        Icon {
            id: onward

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: row.arrow
            name: "chevron"
            // Onward is the reading direction.
            mirror: row.LayoutMirroring.enabled
            size: 20
            color: Theme.muted
        }
    }

    HoverHandler {
        id: hover
    }
}
