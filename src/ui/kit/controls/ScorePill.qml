import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The points of the current game: a bolt and the number on a rounded pill.
// A new number scales in.
Rectangle {
    id: root

    property int score

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 36
    radius: 20
    color: Theme.raised

    Accessible.role: Accessible.StaticText
    Accessible.name: String(root.score)

    onScoreChanged: if (!Theme.reduceMotion) scaleIn.restart()

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "bolt"
            size: 18
            color: Theme.gold
        }
        Text {
            id: number

            objectName: "score"
            anchors.verticalCenter: parent.verticalCenter
            text: root.score
            font: Theme.sans(16, Font.ExtraBold)
            color: Theme.ink
        }
    }

    NumberAnimation {
        id: scaleIn

        target: number
        property: "scale"
        from: 0
        to: 1
        duration: 250
        easing.type: Easing.OutBack
    }
}
