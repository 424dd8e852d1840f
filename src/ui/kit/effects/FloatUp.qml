import QtQuick
import Tirvanel.App

// A short text (a number won) that rises 28 over 900 ms and fades out over
// the last 30 % of that time; it starts again whenever the text changes.
// With reduced motion it takes no time, so it is not seen.
Item {
    id: root

    property string text
    property color color: Theme.gold
    readonly property bool running: rise.running
    readonly property int duration: Theme.reduceMotion ? 0 : 900

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    onTextChanged: rise.restart()

    Text {
        id: label

        property real lift: 0

        y: -lift
        opacity: 0
        visible: opacity > 0 && !Theme.reduceMotion
        text: root.text
        color: root.color
        font: Theme.sans(22, Font.ExtraBold)
    }

    ParallelAnimation {
        id: rise

        running: true

        NumberAnimation {
            target: label
            property: "lift"
            from: 0
            to: 28
            duration: root.duration
            easing.type: Easing.OutCubic
        }
        SequentialAnimation {
            PropertyAction {
                target: label
                property: "opacity"
                value: 1
            }
            PauseAnimation {
                duration: root.duration * 0.7
            }
            NumberAnimation {
                target: label
                property: "opacity"
                to: 0
                duration: root.duration * 0.3
            }
        }
    }
}
