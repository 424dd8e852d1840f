import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// The today card's figures in one band, for while the card is scrolled out
// of view: the home text's chip (opens the picker), the rank emblem (opens
// the ladder), the goal ring with its tooltip, and four plain figures.
Item {
    id: bar

    required property string homeTextId

    // Asks for the sicha picker.
    signal pickText

    objectName: "compact-bar"
    implicitHeight: 96

    TodayFigures {
        id: today

        homeTextId: bar.homeTextId
    }

    NavySurface {
        anchors.fill: parent
    }

    Column {
        x: 12
        y: 8
        width: bar.width - 24
        spacing: 8

        RowLayout {
            width: parent.width
            height: 38
            spacing: 10

            Pressable {
                objectName: "compact-chip"
                Layout.fillWidth: true
                // Sized by the layout, not by its content.
                implicitWidth: 120
                implicitHeight: 36
                label: today.compactText
                focusRadius: 18
                onTapped: bar.pickText()

                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: Qt.rgba(1, 1, 1, 0.09)
                    border.width: 1
                    border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.3)
                }
                Text {
                    objectName: "compact-text"
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: chevron.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    text: today.compactText
                    font: Theme.serif(Font.Bold, 16)
                    color: Theme.cream
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Icon {
                    id: chevron

                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: 18
                    color: Theme.gold
                }
            }

            Pressable {
                objectName: "compact-rank"
                implicitWidth: 34
                implicitHeight: 34
                label: today.rankName
                focusRadius: 17
                onTapped: ladder.open()

                RankEmblem {
                    anchors.centerIn: parent
                    rankId: today.rankId
                    size: 26
                }
            }

            Pressable {
                id: goal

                objectName: "compact-goal"
                implicitWidth: 34
                implicitHeight: 34
                label: today.goalTooltip
                focusRadius: 17
                onTapped: tip.open()

                GoalRing {
                    anchors.centerIn: parent
                    size: 30
                    strokeWidth: 3.5
                    value: today.goalFill
                    iconName: today.goalIcon
                }

                ToolTip {
                    id: tip

                    objectName: "compact-goal-tip"
                    y: goal.height + 6
                    x: (goal.width - tip.width) / 2
                    timeout: 3000
                    text: today.goalTooltip
                }
            }
        }

        Row {
            id: tiles

            readonly property real tileWidth: (parent.width - 3 * tiles.spacing) / 4

            spacing: 8

            TodayTile {
                objectName: "compact-streak"
                width: tiles.tileWidth
                compact: true
                icon: "flame"
                value: String(today.streakDays)
                label: Strings.s.streakLabel
            }
            TodayTile {
                objectName: "compact-stars"
                width: tiles.tileWidth
                compact: true
                icon: "star"
                value: today.starsShown
                label: Strings.s.starsLabel
            }
            TodayTile {
                objectName: "compact-points"
                width: tiles.tileWidth
                compact: true
                icon: "bolt"
                value: String(today.points)
                label: Strings.s.points
            }
            TodayTile {
                objectName: "compact-passages"
                width: tiles.tileWidth
                compact: true
                icon: "book"
                value: today.passagesBar
                label: Strings.s.passagesDone
            }
        }
    }

    RankLadderSheet {
        id: ladder

        points: TotalPoints.total
    }
}
