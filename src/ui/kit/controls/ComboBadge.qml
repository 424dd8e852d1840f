import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The run of right answers in a row: a flame and the count on a glowing
// gold pill.
Item {
    id: root

    property int count

    implicitWidth: row.implicitWidth + 22
    implicitHeight: 32

    Accessible.role: Accessible.StaticText
    Accessible.name: String(root.count)

    SoftShadow {
        anchors.fill: pill
        color: Theme.gold
        strength: 0.45
        blur: 12
        radius: pill.radius
    }

    Rectangle {
        id: pill

        anchors.fill: parent
        radius: height / 2
        gradient: GoldGradient {}

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 4

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "flame"
                size: 17
                color: Theme.navyDeep
            }
            Text {
                objectName: "combo"
                anchors.verticalCenter: parent.verticalCenter
                text: root.count
                font: Theme.sans(15, Font.ExtraBold)
                color: Theme.navyDeep
            }
        }
    }
}
