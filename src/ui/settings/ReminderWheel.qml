pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tirvanel.App

// One wheel of the time picker: two-digit numbers from 0 to model − 1.
Tumbler {
    id: wheel

    property string label

    width: 72
    height: 168
    visibleItemCount: 3
    activeFocusOnTab: true

    Accessible.role: Accessible.SpinBox
    Accessible.name: wheel.label
    Accessible.description: String(wheel.currentIndex).padStart(2, "0")

    Keys.onUpPressed: wheel.currentIndex = (wheel.currentIndex + wheel.count - 1) % wheel.count
    Keys.onDownPressed: wheel.currentIndex = (wheel.currentIndex + 1) % wheel.count

    background: Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 52
        radius: 12
        color: Theme.raised
        border.width: wheel.activeFocus ? 2 : 0
        border.color: Theme.gold
    }

    delegate: Text {
        required property int index

        text: String(index).padStart(2, "0")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.sans(26, Font.Bold)
        color: Theme.ink
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.2)
    }
}
