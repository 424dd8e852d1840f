import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A section's label in a gold disc, then a thin rule to the end of the row.
Item {
    id: header

    required property string label

    implicitHeight: 56

    Rectangle {
        id: disc

        objectName: "section-label"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        gradient: GoldGradient {}

        Accessible.role: Accessible.Heading
        Accessible.name: header.label

        Text {
            anchors.centerIn: parent
            text: header.label
            font: Theme.serif(800, 20)
            color: Theme.navyDeep
        }
    }

    Rectangle {
        anchors.right: disc.left
        anchors.rightMargin: 12
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Theme.line
    }
}
