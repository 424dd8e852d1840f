import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A link of the about screen: a text button with an outward arrow at the
// start of the line, standing at the start side; it opens `url` in the
// platform's browser.
Pressable {
    id: link

    property string text
    property url url

    label: link.text
    focusRadius: 10
    width: row.implicitWidth + 16
    height: 40
    onTapped: UrlOpener.open(link.url)

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: hover.hovered || link.down ? Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.14) : "transparent"
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        x: 8
        spacing: 8

        // The kit has no "open in new" sign: its arrow turned to point up
        // and out, towards the end side.
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow"
            mirror: Strings.s.rightToLeft
            rotation: Strings.s.rightToLeft ? 45 : -45
            size: 18
            color: Theme.goldDeep
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            font: Theme.sans(15, Font.DemiBold)
            color: Theme.goldDeep
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
}
