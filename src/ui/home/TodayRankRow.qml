import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The today card's rank row: the emblem and name of the rank held, what the
// next rank costs, and a bar of the way to it. Tapping asks for the ladder.
Pressable {
    id: row

    required property TodayFigures figures

    signal openLadder

    objectName: "rank"
    implicitHeight: rankColumn.implicitHeight + 20
    label: row.figures.rankName + ". " + row.figures.rankLine
    focusRadius: 16
    onTapped: row.openLadder()

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.06)
    }

    Column {
        id: rankColumn

        x: 12
        y: 10
        width: parent.width - 24
        spacing: 8

        Item {
            width: rankColumn.width
            height: 30

            RankEmblem {
                id: emblem

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                rankId: row.figures.rankId
                size: 30
            }
            Text {
                objectName: "rank-name"
                anchors.left: emblem.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.figures.rankName
                font: Theme.sans(16, Font.Bold)
                color: Theme.cream
            }
            Text {
                objectName: "rank-line"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width / 2)
                horizontalAlignment: Text.AlignRight
                text: row.figures.rankLine
                font: Theme.sans(12)
                color: Theme.cream
                opacity: 0.75
                elide: Text.ElideRight
            }
        }
        Rectangle {
            width: rankColumn.width
            height: 6
            radius: 3
            color: Qt.rgba(1, 1, 1, 0.14)

            Rectangle {
                objectName: "rank-progress"
                anchors.left: parent.left
                width: parent.width * Math.max(0, Math.min(1, row.figures.rankProgress))
                height: parent.height
                radius: 3
                color: Theme.gold
            }
        }
    }
}
