pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// The ladder of ranks for a point total, from the highest down: the ranks
// passed carry a check, those ahead a lock and are faded, and the rank held
// is framed.
Column {
    id: root

    property int points

    spacing: 10

    RanksModel {
        id: ranks

        points: root.points
    }

    Text {
        objectName: "ladder-title"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: Strings.s.ladderTitle
        font: Theme.serif(Font.Bold, 24)
        color: Theme.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        objectName: "ladder-note"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: Strings.s.ladderNote(root.points)
        font: Theme.sans(14)
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    Ornament {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
    }

    Column {
        width: root.width
        spacing: 6

        Repeater {
            model: ranks

            delegate: Rectangle {
                id: row

                required property string rankId
                required property int minPoints
                required property int standing
                readonly property bool held: row.standing === RanksModel.Current

                objectName: "rank-" + row.rankId
                width: root.width
                height: 60
                radius: 16
                color: row.held ? Theme.card : "transparent"
                border.width: row.held ? 1.5 : 0
                border.color: Theme.gold
                opacity: row.standing === RanksModel.Above ? 0.45 : 1

                Accessible.role: Accessible.ListItem
                Accessible.name: name.text + ", " + row.minPoints

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 14
                    spacing: 12

                    RankEmblem {
                        rankId: row.rankId
                        size: 36
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                    }
                    Text {
                        id: name

                        objectName: "name"
                        Layout.fillWidth: true
                        text: Strings.s.rankName(row.rankId)
                        font: Theme.sans(17, row.held ? Font.ExtraBold : Font.DemiBold)
                        color: Theme.ink
                        elide: Text.ElideRight
                    }
                    Icon {
                        objectName: "mark"
                        name: row.standing === RanksModel.Below ? "check" : row.standing === RanksModel.Above ? "lock" : ""
                        color: row.standing === RanksModel.Below ? Theme.success : Theme.muted
                        size: 18
                        visible: row.standing !== RanksModel.Current
                    }
                    Text {
                        objectName: "points"
                        text: row.minPoints
                        font: Theme.sans(14, Font.Bold)
                        color: Theme.goldDeep
                    }
                    Icon {
                        name: "bolt"
                        color: Theme.gold
                        size: 16
                    }
                }
            }
        }
    }
}
