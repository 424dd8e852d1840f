import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The top bar of a page: transparent, flat, the title centred in the app
// bar's style; buttons at the start (`leading`) and at the end (`actions`).
// The rows follow the reading direction.
Item {
    id: bar

    property string title
    // Replaces the plain title (a phase title with chips, for instance).
    property alias titleContent: titleSlot.data
    property alias leading: leadingRow.data
    property alias actions: actionsRow.data

    implicitHeight: 64
    implicitWidth: parent ? parent.width : 360

    Accessible.role: Accessible.ToolBar
    Accessible.name: bar.title

    Row {
        id: leadingRow

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Text {
        anchors.centerIn: parent
        width: Math.max(0, bar.width - 2 * Math.max(leadingRow.width, actionsRow.width) - 24)
        visible: titleSlot.children.length === 0
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        font: Theme.appBarTitle
        color: Theme.ink
        Accessible.role: Accessible.Heading
        Accessible.name: bar.title
    }

    Item {
        id: titleSlot

        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    Row {
        id: actionsRow

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}
