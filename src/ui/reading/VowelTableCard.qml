import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The way to the table of vowel letters: a table icon, what it holds, and a
// chevron forward.
Pressable {
    id: card

    objectName: "vowel-table"
    label: Strings.s.vowelTable + ", " + Strings.s.vowelTableHint
    haptic: true
    focusRadius: 20
    implicitHeight: Math.max(80, texts.implicitHeight + 32)

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.card
        border.width: 1
        border.color: Theme.line
    }
    Rectangle {
        id: disc

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.16)
        border.width: 1
        border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.45)

        Icon {
            anchors.centerIn: parent
            name: "table"
            size: 24
            color: Theme.goldDeep
        }
    }
    Column {
        id: texts

        anchors.left: disc.right
        anchors.leftMargin: 14
        anchors.right: chevron.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        Text {
            objectName: "vowel-table-title"
            width: texts.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: Strings.s.vowelTable
            font: Theme.sans(16, Font.Bold)
            color: Theme.ink
        }
        Text {
            objectName: "vowel-table-hint"
            width: texts.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: Strings.s.vowelTableHint
            font: Theme.sans(13)
            color: Theme.muted
        }
    }
    Icon {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron"
        mirror: Strings.s.rightToLeft
        size: 22
        color: Theme.goldDeep
    }
}
