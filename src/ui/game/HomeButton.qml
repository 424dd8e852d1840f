import QtQuick
import QtQuick.Shapes
import Tirvanel.App
import Tirvanel.Kit

// The round home button of a navy screen: the kit's icon button in cream,
// holding a house (drawn here, on the icons' 24 × 24 grid, as the kit's
// set has none).
IconButton {
    id: root

    toolTip: Strings.s.home
    color: Theme.cream

    Shape {
        anchors.centerIn: parent
        width: 24
        height: 24
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 2.2
            strokeColor: root.color
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg {
                path: "M3 11.5 L12 3.8 L21 11.5 M5.8 9.3 V20 H10 V14.5 H14 V20 H18.2 V9.3"
            }
        }
    }
}
