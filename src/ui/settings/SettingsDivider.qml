import QtQuick
import Tirvanel.App

// A hairline between the groups of the settings list.
Item {
    width: parent ? parent.width : 360
    height: 25

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Theme.line
    }
}
