import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One day of the streak calendar: the Hebrew day large, the civil day small
// beneath. Learnt days are gold with a flame, days of rest muted; today is
// framed, a light day not yet learnt lightly outlined, days ahead faded.
// A blank keeps the grid's place before the 1st and after the last day.
Item {
    id: cell

    required property string key
    required property string isoDate
    required property bool blank
    required property string hebrewDay
    required property string gregorianDay
    required property bool learnt
    required property bool rest
    required property bool light
    required property bool isToday
    required property bool future
    required property string label

    objectName: cell.key
    opacity: cell.future ? 0.45 : 1

    Accessible.role: Accessible.StaticText
    Accessible.name: cell.label
    Accessible.ignored: cell.blank

    SoftShadow {
        anchors.fill: face
        visible: cell.learnt
        color: Theme.goldDeep
        radius: face.radius
        strength: 0.3
        blur: 8
        offsetY: 2
    }

    Rectangle {
        id: face

        objectName: "face"
        anchors.fill: parent
        visible: !cell.blank
        radius: 10
        color: cell.learnt ? Theme.gold : cell.rest ? Qt.rgba(Theme.muted.r, Theme.muted.g, Theme.muted.b, 0.16) : "transparent"
        border.width: cell.isToday ? 2 : cell.light && !cell.learnt ? 1.2 : 0
        border.color: cell.isToday ? Theme.goldDeep : Qt.rgba(Theme.goldDeep.r, Theme.goldDeep.g, Theme.goldDeep.b, 0.45)
    }

    Column {
        anchors.centerIn: parent
        visible: !cell.blank

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: cell.hebrewDay
            font: Theme.sans(Math.max(11, cell.height * 0.3), cell.learnt ? Font.ExtraBold : Font.DemiBold)
            color: cell.learnt ? Theme.navyDeep : Theme.ink
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: cell.gregorianDay
            font: Theme.sans(Math.max(8, cell.height * 0.18), cell.learnt ? Font.Bold : Font.Normal)
            color: cell.learnt ? Theme.navyDeep : Theme.muted
        }
    }

    Icon {
        objectName: "flame"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 3
        visible: cell.learnt
        name: "flame"
        size: Math.max(9, cell.height * 0.2)
        color: Theme.navyDeep
    }

    // The day's second key, by its ISO date.
    Item {
        objectName: cell.blank ? "" : "day-" + cell.isoDate
        anchors.fill: parent
    }
}
