import QtQuick
import Tirvanel.Kit

// Wraps its content and throws sparks out from the content's centre, over it
// and unclipped, whenever given a new trigger that is not undefined or null
// (being made with one does not count); never with reduced motion.
// The sparks fly `spread` far. Sized by its content.
Item {
    id: root

    property var trigger
    property real spread: 36
    readonly property bool running: burst.running
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        anchors.fill: parent
    }

    SparkleBurst {
        id: burst

        anchors.centerIn: parent
        trigger: root.trigger
        spread: root.spread
    }
}
