import QtQuick
import Tirvanel.Kit

// The emblem of a rank (`rankId`, as in the rank table) on a square of
// `size`: a round medal for the metals, a cut gem for the stones. Its shadow
// spills below the square.
Item {
    id: root

    property string rankId: "copper"
    property real size: 36

    implicitWidth: size
    implicitHeight: size

    RankEmblemPainter {
        anchors.centerIn: parent
        rankId: root.rankId
        emblemSize: root.size
    }
}
