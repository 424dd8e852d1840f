import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A progress ring of `size` with its content in the middle. `value` is held
// within 0 to 1; the ring grows to it over 900 ms when first shown (at once
// with reduced motion). The track is `trackColor`, the filled arc gold.
Item {
    id: root

    property real value
    property real size: 64
    property real strokeWidth: 6
    property color trackColor: Theme.line
    readonly property real fraction: arc.value
    default property alias content: middle.data

    property real grow

    implicitWidth: size
    implicitHeight: size

    RingArc {
        id: arc

        anchors.fill: parent
        value: root.value
        reveal: Theme.reduceMotion ? 1 : root.grow
        strokeWidth: root.strokeWidth
        trackColor: root.trackColor
    }

    Item {
        id: middle

        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    NumberAnimation on grow {
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.OutCubic
    }
}
