import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A setting that is on or off: its title and note, and a switch at the end
// of the row. The whole row toggles it, by tap, Space or Enter; the owner
// sets `checked` from the setting.
Item {
    id: row

    required property string text
    property string note
    property bool checked

    signal toggled(bool on)

    function toggle() {
        row.toggled(!row.checked);
    }

    width: parent ? parent.width : 360
    height: Math.max(60, texts.implicitHeight + 20)
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: row.text
    Accessible.description: row.note
    Accessible.checkable: true
    Accessible.checked: row.checked
    Accessible.focusable: true
    Accessible.onPressAction: row.toggle()
    Accessible.onToggleAction: row.toggle()

    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            row.toggle();
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: hover.hovered ? Theme.raised : "transparent"
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.gold
    }

    Column {
        id: texts

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: track.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: row.text
            font: Theme.sans(16, 600)
            color: Theme.ink
        }
        Text {
            width: parent.width
            visible: row.note !== ""
            wrapMode: Text.Wrap
            text: row.note
            font: Theme.sans(13.5)
            color: Theme.muted
        }
    }

    Rectangle {
        id: track

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 32
        radius: height / 2
        color: row.checked ? Theme.gold : Theme.raised
        border.width: row.checked ? 0 : 2
        border.color: Theme.line

        Rectangle {
            // On sits at the end of the row, in either direction.
            x: (row.checked !== row.LayoutMirroring.enabled) ? track.width - width - 4 : 4
            anchors.verticalCenter: parent.verticalCenter
            width: row.checked ? 24 : 18
            height: width
            radius: width / 2
            color: row.checked ? Theme.navyDeep : Theme.muted

            Behavior on x {
                enabled: !Theme.reduceMotion

                NumberAnimation {
                    duration: 120
                }
            }
        }
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: row.toggle()
    }
}
