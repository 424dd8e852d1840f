import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One city of the picker: its name in a rounded pill; the chosen city's pill
// is gold and carries a check.
Pressable {
    id: pill

    required property string text
    required property bool checked

    label: pill.text
    focusRadius: height / 2
    width: face.implicitWidth
    height: 40

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: pill.checked

    Rectangle {
        id: face

        implicitWidth: content.implicitWidth + 32
        width: parent.width
        height: parent.height
        radius: height / 2
        color: pill.checked ? Theme.gold : hover.hovered ? Theme.raised : Theme.card
        border.width: pill.checked ? 0 : 1
        border.color: Theme.line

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

    HoverHandler {
        id: hover
    }
}
