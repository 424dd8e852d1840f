import QtQuick
import Tirvanel.App

// A whole number that counts up from 0 to `value` when shown (and from where
// it stands to a new value), easing out over 1.1 s. With reduced motion it
// shows the value at once. Style it as any Text (`font`, `color`).
Text {
    id: root

    property int value
    // The number on screen while counting.
    property real shown: 0

    text: Math.round(root.shown)

    Accessible.role: Accessible.StaticText
    Accessible.name: String(root.value)

    Component.onCompleted: root.shown = Qt.binding(() => root.value)

    Behavior on shown {
        enabled: !Theme.reduceMotion

        NumberAnimation {
            duration: 1100
            easing.type: Easing.Bezier
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }
}
