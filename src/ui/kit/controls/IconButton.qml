import QtQuick
import QtQuick.Controls.Material
import Tirvanel.App
import Tirvanel.Kit

// A round button holding one kit icon, for the app bars: exit, help, home.
// Its tooltip (shown on hover and on a long press) is also its accessible
// name. Without an action it is `enabled: false`.
Pressable {
    id: root

    property string icon
    property bool iconMirrored: false
    property string toolTip
    property color color: Theme.ink

    label: root.toolTip
    focusRadius: 22
    width: 44
    height: 44

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.down || hover.hovered ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0.1) : "transparent"

        Icon {
            anchors.centerIn: parent
            name: root.icon
            mirror: root.iconMirrored
            size: 24
            color: root.enabled ? root.color : Theme.muted
        }
    }

    HoverHandler {
        id: hover
    }

    ToolTip.text: root.toolTip
    ToolTip.visible: root.toolTip !== "" && (hover.hovered || root.down)
    ToolTip.delay: 600
}
