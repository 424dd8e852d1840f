import QtQuick
import Tirvanel.App

// Wraps its content and brings it in once made: hidden for `delay` ms, then
// over 520 ms it grows from `startScale` with an elastic overshoot and fades
// in over the first third. With reduced motion the content is shown at once.
Item {
    id: root

    property int delay: 0
    property real startScale: 0.4
    readonly property bool running: entrance.running
    default property alias content: holder.data

    property real popScale: startScale
    property real popOpacity: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        anchors.fill: parent
        scale: Theme.reduceMotion ? 1 : root.popScale
        opacity: Theme.reduceMotion ? 1 : root.popOpacity
    }

    Component.onCompleted: if (!Theme.reduceMotion) entrance.start()

    SequentialAnimation {
        id: entrance

        PauseAnimation {
            duration: root.delay
        }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "popScale"
                from: root.startScale
                to: 1
                duration: 520
                easing.type: Easing.OutElastic
                easing.amplitude: 1
                easing.period: 0.4
            }
            NumberAnimation {
                target: root
                property: "popOpacity"
                from: 0
                to: 1
                duration: 520 / 3
            }
        }
    }
}
