import QtQuick
import QtQuick.Shapes
import Tirvanel.App

// The study screen's own small line icons, on the kit's 24×24 grid: "tap"
// (a finger's touch with its ripples), "translate" (two speech cards) and
// "chevron-up".
Item {
    id: root

    property string name
    property color color: Theme.ink
    property real size: 24

    readonly property var paths: ({
            "tap": ["M12 9.6 A2.4 2.4 0 1 1 11.99 9.6 Z", "M7.2 12 A4.8 4.8 0 0 1 16.8 12 M3.8 12 A8.2 8.2 0 0 1 20.2 12 M12 14.4 V21"],
            "translate": ["", "M3.5 4 H13 V11.5 H8.5 L5.5 14 V11.5 H3.5 Z M11 12.5 V16 H16 L19 18.5 V16 H20.5 V8.5 H15 M6 7.8 H10.5 M15 11.2 H18"],
            "chevron-up": ["", "M5 15.5 L12 8.5 L19 15.5"]
        })
    readonly property list<string> glyph: root.paths[root.name] ?? ["", ""]

    implicitWidth: root.size
    implicitHeight: root.size

    Accessible.ignored: true

    Shape {
        width: root.size
        height: root.size
        anchors.centerIn: parent
        antialiasing: true

        ShapePath {
            scale: Qt.size(root.size / 24, root.size / 24)
            strokeWidth: -1
            fillColor: root.color

            PathSvg {
                path: root.glyph[0]
            }
        }
        ShapePath {
            scale: Qt.size(root.size / 24, root.size / 24)
            strokeWidth: root.size * 2 / 24
            strokeColor: root.color
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg {
                path: root.glyph[1]
            }
        }
    }
}
