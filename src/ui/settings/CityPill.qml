import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One city of the picker: its name in a rounded pill; the chosen city's pill
// is gold and carries a check. Like the kit's Pressable, but its tap takes
// the press for itself: the sheet closes on the tap, and a press shared with
// what lies beneath the sheet would be taken there as a tap too.
Item {
    id: pill

    required property string text
    required property bool checked

    signal tapped

    width: face.implicitWidth
    height: 40
    activeFocusOnTab: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: pill.text
    Accessible.checkable: true
    Accessible.checked: pill.checked
    Accessible.focusable: true
    Accessible.onPressAction: pill.tapped()

    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            pill.tapped();
        }
    }

    Rectangle {
        id: face

        implicitWidth: content.implicitWidth + 32
        width: parent.width
        height: parent.height
        radius: height / 2
        scale: tap.pressed ? 0.96 : 1
        color: pill.checked ? Theme.gold : hover.hovered ? Theme.raised : Theme.card
        border.width: pill.checked ? 0 : 1
        border.color: Theme.line

        Behavior on scale {
            NumberAnimation {
                duration: 90
                easing.type: Easing.OutQuad
            }
        }

        Row {
            id: content

            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.checked
                name: "check"
                size: 18
                color: Theme.navyDeep
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                font: Theme.sans(15, pill.checked ? 700 : 500)
                color: pill.checked ? Theme.navyDeep : Theme.ink
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
        visible: pill.activeFocus
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        id: tap

        gesturePolicy: TapHandler.WithinBounds
        onTapped: pill.tapped()
    }
}
