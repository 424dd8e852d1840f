pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A row of the reminder block: an icon, a title with an optional note, and at
// its end a value or a switch. Disabled, it is muted and does not react.
Pressable {
    id: row

    property string icon
    property string title
    property string note
    property string value
    property bool checkable: false
    property bool checked: false

    height: Math.max(56, texts.implicitHeight + 20)
    label: row.note === "" ? row.title : row.title + ", " + row.note
    focusRadius: 12
    opacity: row.enabled ? 1 : 0.45

    Accessible.role: row.checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.checkable: row.checkable
    Accessible.checked: row.checked
    Accessible.description: row.value

    Item {
        anchors.fill: parent

        ReminderIcon {
            id: glyph

            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon
            size: 22
            color: Theme.goldDeep
        }

        Column {
            id: texts

            anchors.left: glyph.right
            anchors.leftMargin: 14
            anchors.right: end.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: row.title
                font: Theme.sans(16, Font.DemiBold)
                color: Theme.ink
            }
            Text {
                objectName: "note"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                visible: row.note !== ""
                text: row.note
                font: Theme.sans(13)
                color: Theme.muted
            }
        }

        Item {
            id: end

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: row.checkable ? track.width : valueText.implicitWidth
            height: 32

            Text {
                id: valueText

                objectName: "value"
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.checkable
                text: row.value
                font: Theme.sans(16, Font.Bold)
                color: Theme.ink
            }

            // The switch, drawn here: the style's own is not drawn by every renderer.
            Rectangle {
                id: track

                objectName: "switch"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.checkable
                width: 52
                height: 32
                radius: 16
                color: row.checked ? Theme.gold : Theme.raised
                border.width: row.checked ? 0 : 2
                border.color: Theme.line

                // On, the knob stands at the end side: right, or left in Hebrew.
                Rectangle {
                    readonly property real margin: row.checked ? 4 : 8
                    readonly property bool onRight: row.checked !== row.LayoutMirroring.enabled

                    width: row.checked ? 24 : 16
                    height: width
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    x: onRight ? parent.width - width - margin : margin
                    color: row.checked ? Theme.navyDeep : Theme.muted
                }
            }
        }
    }
}
