pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// The learning days of one Hebrew month: the streak, the month with its
// paging buttons, the grid of days from Sunday, how many days were learnt,
// a legend and the note on the days that never break a streak.
Column {
    id: root

    required property StreakMonth month

    // Seven cells across, each 0.9 as wide as it is high, capped on wide windows.
    readonly property real gap: 4
    readonly property real cellWidth: Math.min((root.width - 6 * root.gap) / 7, 60)
    readonly property real cellHeight: root.cellWidth / 0.9
    readonly property real gridWidth: 7 * root.cellWidth + 6 * root.gap

    spacing: 12

    Text {
        objectName: "cal-heading"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: Strings.s.calendarTitle
        font: Theme.serif(Font.Bold, 24)
        color: Theme.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "flame"
            size: 22
            color: Theme.gold
        }
        Text {
            objectName: "cal-streak"
            anchors.verticalCenter: parent.verticalCenter
            text: root.month.streakLine
            font: Theme.sans(17, Font.Bold)
            color: Theme.goldDeep
        }
    }

    Ornament {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
    }

    // Previous month at the start, next at the end; the chevrons point
    // outwards in either direction.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.gridWidth
        height: 48

        Item {
            objectName: "month-prev"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            enabled: root.month.canPrev

            IconButton {
                objectName: "cal-prev"
                anchors.fill: parent
                icon: "chevron"
                iconMirrored: !Strings.s.rightToLeft
                toolTip: Strings.s.prevMonth
                onTapped: root.month.prev()
            }
        }
        Text {
            objectName: "cal-title"
            anchors.centerIn: parent
            text: root.month.title
            font: Theme.sans(19, Font.ExtraBold)
            color: Theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item {
            objectName: "month-next"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            enabled: root.month.canNext

            IconButton {
                objectName: "cal-next"
                anchors.fill: parent
                icon: "chevron"
                iconMirrored: Strings.s.rightToLeft
                toolTip: Strings.s.nextMonth
                onTapped: root.month.next()
            }
        }
    }

    Row {
        objectName: "cal-weekdays"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root.gap

        Repeater {
            model: root.month.weekdays

            Text {
                required property string modelData

                width: root.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font: Theme.sans(13, Font.Bold)
                color: Theme.muted
            }
        }
    }

    Grid {
        objectName: "cal-grid"
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 7
        spacing: root.gap

        Repeater {
            model: root.month

            DayCell {
                width: root.cellWidth
                height: root.cellHeight
            }
        }
    }

    Text {
        objectName: "cal-month-count"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.month.monthCountLine
        font: Theme.sans(15, Font.DemiBold)
        color: Theme.ink
    }

    Flow {
        objectName: "cal-legend"
        width: root.width
        spacing: 14

        CalendarSwatch {
            objectName: "legend-learnt"
            text: Strings.s.calendarLearned
            fill: Theme.gold
        }
        CalendarSwatch {
            objectName: "legend-rest"
            text: Strings.s.calendarRest
            fill: Qt.rgba(Theme.muted.r, Theme.muted.g, Theme.muted.b, 0.16)
        }
        CalendarSwatch {
            objectName: "legend-light"
            text: Strings.s.calendarLight
            fill: "transparent"
            outline: Qt.rgba(Theme.goldDeep.r, Theme.goldDeep.g, Theme.goldDeep.b, 0.45)
        }
    }

    Text {
        objectName: "cal-note"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: Strings.s.calendarNote
        font: Theme.sans(13)
        color: Theme.muted
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
}
