import QtQuick
import Tirvanel.App

// Wraps its content with a halo behind it: a disc of `color` that grows and
// fades every 1600 ms. With reduced motion the halo stands still halfway.
Item {
    id: root

    property color color: Theme.gold
    default property alias content: holder.data

    // 0 to 1 through a cycle, repeating.
    property real cycle
    readonly property real progress: Theme.reduceMotion ? 0.5 : cycle

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.centerIn: parent
        width: 88 * (1 + 0.28 * root.progress)
        height: width
        radius: width / 2
        color: root.color
        opacity: 0.28 * (1 - root.progress)
    }

    Item {
        id: holder

        anchors.fill: parent
    }

    NumberAnimation on cycle {
        from: 0
        to: 1
        duration: 1600
        loops: Animation.Infinite
        running: !Theme.reduceMotion
    }
}
