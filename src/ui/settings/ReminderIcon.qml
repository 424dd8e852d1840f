import QtQuick
import QtQuick.Shapes
import Tirvanel.App

// The reminder's own line icons, drawn like the kit's `Icon` (a 24×24 grid,
// round stroked ends): "bell", "bell-off" (crossed out), "clock" and "place"
// (a location mark). The kit has none of these.
Item {
    id: root

    property string name
    property color color: Theme.ink
    property real size: 24

    readonly property var paths: ({
            "bell": "M6 16.5 V11 A6 6 0 0 1 18 11 V16.5 L19.5 18.2 H4.5 Z M10 20.6 A2.1 2.1 0 0 0 14 20.6 M12 3.2 V5",
            "bell-off": "M6 16.5 V11 A6 6 0 0 1 18 11 V16.5 L19.5 18.2 H4.5 Z M10 20.6 A2.1 2.1 0 0 0 14 20.6 M12 3.2 V5 M3.5 3.5 L20.5 20.5",
            "clock": "M12 3 A9 9 0 1 1 11.99 3 Z M12 7 V12 L15.5 14.2",
            "place": "M12 21.2 C9 18 5.5 13.8 5.5 9.6 A6.5 6.5 0 0 1 18.5 9.6 C18.5 13.8 15 18 12 21.2 Z M12 7.2 A2.4 2.4 0 1 1 11.99 7.2 Z"
        })

    implicitWidth: size
    implicitHeight: size

    Accessible.ignored: true

    Shape {
        width: root.size
        height: root.size
        anchors.centerIn: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            scale: Qt.size(root.size / 24, root.size / 24)
            strokeWidth: root.size * 2.2 / 24
            strokeColor: root.color
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg {
                path: root.paths[root.name] ?? ""
            }
        }
    }
}
