import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One time zone of the place form's list: its name with the area's slashes
// and underscores as the learner reads them, a check on the chosen one.
Item {
    id: row

    required property string zone
    required property bool chosen
    property bool current: false

    signal tapped

    objectName: "zone-" + row.zone
    height: 40

    Accessible.role: Accessible.RadioButton
    Accessible.name: row.zone.replace(/_/g, " ")
    Accessible.checkable: true
    Accessible.checked: row.chosen
    Accessible.onPressAction: row.tapped()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 10
        color: row.chosen ? Theme.gold : hover.hovered ? Theme.raised : "transparent"
        border.width: row.current ? 2 : 0
        border.color: Theme.gold
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chosen
            name: "check"
            size: 18
            color: Theme.navyDeep
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.zone.replace(/_/g, " ").replace(/\//g, " / ")
            font: Theme.sans(15, row.chosen ? 700 : 500)
            color: row.chosen ? Theme.navyDeep : Theme.ink
        }
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: row.tapped()
    }
}
