import QtQuick
import Tirvanel.Kit

// Pointing signs, each drawn under or over a dotted circle standing for its
// letter, one 28 × 34 box per sign from right to left; read out as the signs
// themselves. The circle is muted and the sign in ink unless given.
Item {
    id: root

    property string signs
    property alias circleColor: painter.circleColor
    property alias signColor: painter.signColor

    implicitWidth: painter.implicitWidth
    implicitHeight: painter.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.signs

    NiqqudPainter {
        id: painter

        anchors.fill: parent
        signs: root.signs
    }
}
