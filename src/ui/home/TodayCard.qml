pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// The top of the home page: today's Hebrew date and city, candle lighting on
// a Friday, the goal ring, four figures, the rank and, while there are new
// texts, a chip that shows the first of them.
Item {
    id: card

    // Shows a text on the home screen.
    signal showText(string textId)

    implicitHeight: content.implicitHeight + 36

    TodayFigures {
        id: today
    }

    NavySurface {
        anchors.fill: parent
        radius: 26
    }

    Column {
        id: content

        x: 18
        y: 18
        width: card.width - 36
        spacing: 14

        Item {
            width: content.width
            height: Math.max(dateColumn.implicitHeight, goalRing.height)

            Column {
                id: dateColumn

                anchors.left: parent.left
                anchors.right: goalRing.left
                anchors.rightMargin: 12
                spacing: 4

                Text {
                    objectName: "today-date"
                    width: dateColumn.width
                    text: today.hebrewDate
                    font: Theme.serif(Font.Bold, 26)
                    color: Theme.cream
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: today.hebrewDate
                }
                Text {
                    objectName: "today-city"
                    width: dateColumn.width
                    text: today.cityName
                    font: Theme.sans(14)
                    color: Theme.cream
                    opacity: 0.75
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                }
                Item {
                    width: 1
                    height: 4
                    visible: candleChip.visible
                }
                Rectangle {
                    id: candleChip

                    objectName: "candle-chip"
                    // A column does not mirror its children: the anchor does.
                    anchors.left: dateColumn.left
                    visible: today.candleLine !== ""
                    width: candleRow.implicitWidth + 20
                    height: 30
                    radius: 15
                    color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.16)
                    border.width: 1
                    border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.4)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: today.candleLine

                    Row {
                        id: candleRow

                        anchors.centerIn: parent
                        spacing: 6

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "flame"
                            size: 16
                            color: Theme.goldLight
                        }
                        Text {
                            objectName: "candle-text"
                            anchors.verticalCenter: parent.verticalCenter
                            text: today.candleLine
                            font: Theme.sans(13, Font.DemiBold)
                            color: Theme.cream
                        }
                    }
                }
            }

            GoalRing {
                id: goalRing

                objectName: "today-goal"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: today.goalFill
                iconName: today.goalIcon
                Accessible.role: Accessible.ProgressBar
                Accessible.name: today.restNow ? Strings.s.goalRest : today.goalLine
            }
        }

        Row {
            id: tiles

            readonly property real tileWidth: (content.width - 3 * tiles.spacing) / 4

            spacing: 8

            Pressable {
                objectName: "streak"
                width: tiles.tileWidth
                height: streakTile.implicitHeight
                label: Strings.s.streakLabel + ": " + today.streakDays
                focusRadius: 16
                onTapped: streakSheet.open()

                TodayTile {
                    id: streakTile

                    anchors.fill: parent
                    icon: "flame"
                    value: String(today.streakDays)
                    label: Strings.s.streakLabel
                }
            }
            TodayTile {
                objectName: "today-stars"
                width: tiles.tileWidth
                icon: "star"
                value: today.starsShown
                label: Strings.s.starsLabel
            }
            TodayTile {
                objectName: "today-points"
                width: tiles.tileWidth
                icon: "bolt"
                value: String(today.points)
                label: Strings.s.points
            }
            TodayTile {
                objectName: "today-passages"
                width: tiles.tileWidth
                icon: "book"
                value: today.passagesCard
                label: Strings.s.passagesDone
            }
        }

        TodayRankRow {
            width: content.width
            figures: today
            onOpenLadder: ladder.open()
        }

        Text {
            objectName: "goal-line"
            visible: today.goalLine !== ""
            width: content.width
            horizontalAlignment: Text.AlignHCenter
            text: today.goalLine
            font: Theme.sans(14, Font.DemiBold)
            color: Theme.cream
            opacity: 0.85
        }

        // The words the daily review brings back today, with the way to it;
        // nothing at all when none are due.
        Rectangle {
            id: reviewRow

            objectName: "review-row"
            visible: today.reviewDue > 0
            width: content.width
            height: reviewColumn.implicitHeight + 20
            radius: 16
            color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.12)
            border.width: 1
            border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.35)

            Column {
                id: reviewColumn

                x: 12
                y: 10
                width: reviewRow.width - 24
                spacing: 6

                Item {
                    width: reviewColumn.width
                    height: Math.max(reviewText.implicitHeight, reviewButton.height)

                    Icon {
                        id: reviewIcon

                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        name: "replay"
                        mirror: Strings.s.rightToLeft
                        size: 20
                        color: Theme.goldLight
                    }
                    Text {
                        id: reviewText

                        objectName: "review-due"
                        anchors.left: reviewIcon.right
                        anchors.leftMargin: 8
                        anchors.right: reviewButton.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: today.reviewLine
                        font: Theme.sans(15, Font.Bold)
                        color: Theme.cream
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Pressable {
                        id: reviewButton

                        objectName: "review-start"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: startText.implicitWidth + 32
                        height: 36
                        label: Strings.s.reviewStart + ": " + today.reviewLine
                        focusRadius: 18
                        onTapped: Router.go("/review")

                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            gradient: Gradient {
                                GradientStop {
                                    position: 0
                                    color: Theme.goldLight
                                }
                                GradientStop {
                                    position: 1
                                    color: Theme.gold
                                }
                            }
                        }
                        Text {
                            id: startText

                            anchors.centerIn: parent
                            text: Strings.s.reviewStart
                            font: Theme.sans(14, Font.Bold)
                            color: Theme.navyDeep
                        }
                    }
                }
                Text {
                    objectName: "review-welcome"
                    visible: today.reviewWelcome !== ""
                    width: reviewColumn.width
                    text: today.reviewWelcome
                    font: Theme.sans(13)
                    color: Theme.cream
                    opacity: 0.85
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
            }
        }

        Pressable {
            objectName: "new-sicha-chip"
            visible: today.newChipTextId !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(chipRow.implicitWidth + 28, content.width)
            height: 38
            label: today.newChipText
            focusRadius: 19
            onTapped: card.showText(today.newChipTextId)

            Rectangle {
                anchors.fill: parent
                radius: 19
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.goldLight
                    }
                    GradientStop {
                        position: 1
                        color: Theme.gold
                    }
                }
            }
            Row {
                id: chipRow

                anchors.centerIn: parent
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, content.width - 60)
                    text: today.newChipText
                    font: Theme.sans(14, Font.Bold)
                    color: Theme.navyDeep
                    elide: Text.ElideRight
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow-down"
                    size: 16
                    color: Theme.navyDeep
                }
            }
        }
    }

    RankLadderSheet {
        id: ladder

        points: TotalPoints.total
    }

    StreakCalendarSheet {
        id: streakSheet
    }
}
