import QtQuick
import Tirvanel.App

// Marks a text as a draft: "draft · {note}", outlined in `color`. Without a
// note it says the translation is automatic and not yet reviewed.
Item {
    id: root

    property color color: Theme.draftInk
    property string note

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: root.color
    }

    Text {
        id: label

        objectName: "draft-text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        text: Strings.s.draft + " · " + (root.note !== "" ? root.note : Strings.s.draftNote)
        font: Theme.sans(12, Font.Bold)
        color: root.color
        elide: Text.ElideRight
    }
}
