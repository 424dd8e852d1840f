import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Wraps its content and shakes it sideways, three swings dying out over
// 420 ms, whenever given a new trigger that is not undefined or null (being
// made with one does not count); never with reduced motion.
Item {
    id: root

    property var trigger
    readonly property bool running: swing.running
    default property alias content: holder.data

    // 0 to 1 through a shake.
    property real progress: 1

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        anchors.fill: parent
        transform: Translate {
            x: Math.sin(6 * Math.PI * root.progress) * 9 * (1 - root.progress)
        }
    }

    EffectTrigger {
        value: root.trigger
        enabled: !Theme.reduceMotion
        onFired: swing.restart()
    }

    NumberAnimation {
        id: swing

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 420
    }
}
