import QtQuick

// A faint card on a navy surface holding a column of content.
Item {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing

    // White at 7 % with a white border at 10 %, whatever the theme: it sits
    // on navy.
    readonly property color fillColor: Qt.rgba(1, 1, 1, 0.07)
    readonly property color borderColor: Qt.rgba(1, 1, 1, 0.1)

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: root.fillColor
        border.width: 1
        border.color: root.borderColor
    }

    Column {
        id: column

        x: 14
        y: 14
        width: root.width - 28
        spacing: 8
    }
}
