import QtQuick
import Tirvanel.App

// Keeps pages at a readable width: on a window wider than 840 the content is
// laid out 840 wide, centred, on the page background.
Item {
    id: frame

    readonly property real maxContentWidth: 840
    default property alias content: column.data

    objectName: "wide-frame"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: column

        objectName: "wide-frame-content"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(frame.width, frame.maxContentWidth)
        height: frame.height
        clip: frame.width > frame.maxContentWidth
    }
}
