import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One answer as a mark: a check when right, a cross when wrong, an empty
// ring where there is no answer yet. `mark` is 1, 0 or -1.
Item {
    id: root

    property int mark: -1
    property real size: 18

    implicitWidth: root.size
    implicitHeight: root.size

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.mark === 1 ? Theme.success : root.mark === 0 ? Theme.danger : "transparent"
        border.width: root.mark < 0 ? 1.5 : 0
        border.color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.45)

        Icon {
            anchors.centerIn: parent
            name: root.mark === 1 ? "check" : "cross"
            size: root.size * 0.72
            color: Theme.cream
            visible: root.mark >= 0
        }
    }
}
