import QtQuick
import Tirvanel.App

// The heading over a group of the settings list.
Text {
    width: parent ? parent.width : 360
    topPadding: 18
    bottomPadding: 10
    leftPadding: 8
    rightPadding: 8
    wrapMode: Text.Wrap
    font: Theme.sans(14, 700)
    color: Theme.goldDeep

    Accessible.role: Accessible.Heading
    Accessible.name: text
}
