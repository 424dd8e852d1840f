import QtQuick
import Tirvanel.Kit

// Three stars in a low arc, 100 × 36, the first `stars` of them gold from
// the start edge; read out as "{stars} / 3". Mirror it in right-to-left layouts.
Item {
    id: root

    property int stars
    property bool mirrored

    implicitWidth: painter.implicitWidth
    implicitHeight: painter.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: "%1 / 3".arg(root.stars)

    StarArcPainter {
        id: painter

        anchors.fill: parent
        stars: root.stars
        mirrored: root.mirrored
    }
}
