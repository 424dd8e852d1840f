import QtQuick
import Tirvanel.Kit

// A star of `size`: filled, in the gold gradient on a gold glow that spills
// beyond its box; empty, faint white.
Item {
    id: root

    property bool filled
    property real size: 48

    implicitWidth: size
    implicitHeight: size

    BigStarPainter {
        anchors.centerIn: parent
        filled: root.filled
        starSize: root.size
    }
}
