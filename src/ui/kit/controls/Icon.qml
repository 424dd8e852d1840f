import QtQuick
import QtQuick.Shapes
import Tirvanel.App

// A small line icon from the kit's own set, drawn as paths so it looks the
// same whatever fonts the platform has. `name` picks it: "check", "cross",
// "close", "bolt", "flame", "lock", "unlock", "home", "star", "arrow", "chevron",
// "chevron-up", "fast-forward", "play", "replay", "share", "book", "help",
// "speaker", "table", "tap" (a touch with its ripples), "translate" (two
// speech cards), "chevron-down", "arrow-up", "arrow-down", "moon", "trophy",
// "settings" (a gear), "update" (a download), "sun", "brightness-auto" (a disc
// half filled).
// Directional icons ("arrow", "chevron", "fast-forward", "play", "replay") point
// forward in a left-to-right layout; set `mirror` to turn them around.
Item {
    id: root

    property string name
    property color color: Theme.ink
    property real size: 24
    property bool mirror: false

    // Each icon on a 24×24 grid: the part that is filled, then the part that
    // is stroked with round ends.
    readonly property var paths: ({
            "check": ["", "M5 12.5 L10 17.5 L19 7"],
            "plus": ["", "M5 12 H19 M12 5 V19"],
            "minus": ["", "M5 12 H19"],
            "cross": ["", "M6.5 6.5 L17.5 17.5 M17.5 6.5 L6.5 17.5"],
            "close": ["", "M6 6 L18 18 M18 6 L6 18"],
            "bolt": ["M14 2 L5 13.5 H11.5 L10 22 L19 10.5 H12.5 Z", ""],
            "flame": ["M12.5 2 C13.5 6 18.5 8.5 18.5 14.5 A6.5 6.5 0 0 1 5.5 14.5 C5.5 11 8 9.2 8.6 6.2 C10.2 7.7 10.6 9.6 11 11 C12.8 8.8 13.3 5.2 12.5 2 Z", ""],
            "lock": ["M6.5 10.5 H17.5 A2 2 0 0 1 19.5 12.5 V19 A2 2 0 0 1 17.5 21 H6.5 A2 2 0 0 1 4.5 19 V12.5 A2 2 0 0 1 6.5 10.5 Z", "M8 10.5 V7.5 A4 4 0 0 1 16 7.5 V10.5"],
            "unlock": ["M6.5 10.5 H17.5 A2 2 0 0 1 19.5 12.5 V19 A2 2 0 0 1 17.5 21 H6.5 A2 2 0 0 1 4.5 19 V12.5 A2 2 0 0 1 6.5 10.5 Z", "M8 10.5 V7.5 A4 4 0 0 1 15.8 6.3"],
            "home": ["", "M3 11.5 L12 3.8 L21 11.5 M5.8 9.3 V20 H10 V14.5 H14 V20 H18.2 V9.3"],
            "star": ["M12 2.6 L14.41 9.28 L21.51 9.51 L15.9 13.87 L17.88 20.69 L12 16.7 L6.12 20.69 L8.1 13.87 L2.49 9.51 L9.59 9.28 Z", ""],
            "arrow": ["", "M4 12 H19.5 M13.5 6 L19.5 12 L13.5 18"],
            "chevron": ["", "M9 5 L16 12 L9 19"],
            "fast-forward": ["M3 6 L11.5 12 L3 18 Z M12 6 L20.5 12 L12 18 Z", ""],
            "play": ["M7 4.5 L19.5 12 L7 19.5 Z", ""],
            "replay": ["M2.5 3.5 L9 3.8 L3.2 9.6 Z", "M5.2 6.6 A8 8 0 1 1 4 13"],
            "share": ["M18 2.4 A2.6 2.6 0 1 1 17.99 2.4 Z M6 9.4 A2.6 2.6 0 1 1 5.99 9.4 Z M18 16.4 A2.6 2.6 0 1 1 17.99 16.4 Z", "M8.3 10.8 L15.7 6.3 M8.3 13.2 L15.7 17.7"],
            "book": ["", "M12 6.5 C10 5 7 4.5 3.5 5 V18.5 C7 18 10 18.5 12 20 C14 18.5 17 18 20.5 18.5 V5 C17 4.5 14 5 12 6.5 Z M12 6.5 V20"],
            "help": ["M12 16.3 A1.3 1.3 0 1 1 11.99 16.3 Z", "M12 2.8 A9.2 9.2 0 1 1 11.99 2.8 Z M9.3 9.4 A2.8 2.8 0 1 1 13.2 12 C12.4 12.4 12 13 12 13.9 V14.2"],
            "speaker": ["M9 3.6 A3.6 3.6 0 1 1 8.99 3.6 Z M2.5 20.5 C2.5 16 5.4 13.5 9 13.5 C12.6 13.5 15.5 16 15.5 20.5 Z", "M16.6 5.2 Q18.6 7.6 16.6 10 M19.2 2.8 Q23.4 7.6 19.2 12.4"],
            "chevron-up": ["", "M5 15.5 L12 8.5 L19 15.5"],
            "tap": ["M12 9.6 A2.4 2.4 0 1 1 11.99 9.6 Z", "M7.2 12 A4.8 4.8 0 0 1 16.8 12 M3.8 12 A8.2 8.2 0 0 1 20.2 12 M12 14.4 V21"],
            "translate": ["", "M3.5 4 H13 V11.5 H8.5 L5.5 14 V11.5 H3.5 Z M11 12.5 V16 H16 L19 18.5 V16 H20.5 V8.5 H15 M6 7.8 H10.5 M15 11.2 H18"],
            "chevron-down": ["", "M5 8.5 L12 15.5 L19 8.5"],
            "arrow-up": ["", "M12 20 V4.5 M6 10.5 L12 4.5 L18 10.5"],
            "arrow-down": ["", "M12 4 V19.5 M6 13.5 L12 19.5 L18 13.5"],
            "moon": ["M14.5 3 A9 9 0 1 0 21 14.5 A7 7 0 1 1 14.5 3 Z", ""],
            "sun": ["", "M12 7.5 A4.5 4.5 0 1 1 11.99 7.5 Z M12 2.5 V4.5 M12 19.5 V21.5 M2.5 12 H4.5 M19.5 12 H21.5 M5.3 5.3 L6.7 6.7 M17.3 17.3 L18.7 18.7 M5.3 18.7 L6.7 17.3 M17.3 6.7 L18.7 5.3"],
            "brightness-auto": ["M12 3.5 A8.5 8.5 0 0 1 12 20.5 Z", "M12 3.5 A8.5 8.5 0 1 1 11.99 3.5 Z"],
            "trophy": ["", "M7.5 4 H16.5 V10 A4.5 4.5 0 0 1 7.5 10 Z M7.5 6 H4 V7.5 A3.5 3.5 0 0 0 7.8 11 M16.5 6 H20 V7.5 A3.5 3.5 0 0 1 16.2 11 M12 14.5 V18 M8 20.5 H16 M9.5 18 H14.5 V20.5"],
            "settings": ["", "M12 9 A3 3 0 1 1 11.99 9 Z M12 5.5 A6.5 6.5 0 1 1 11.99 5.5 Z M12 2.5 V5.5 M12 18.5 V21.5 M2.5 12 H5.5 M18.5 12 H21.5 M5.3 5.3 L7.4 7.4 M16.6 16.6 L18.7 18.7 M5.3 18.7 L7.4 16.6 M16.6 7.4 L18.7 5.3"],
            "update": ["", "M12 3.5 V15 M7 10.5 L12 15.5 L17 10.5 M4.5 17 V20 H19.5 V17"],
            "table": ["", "M5 4 H19 A1.5 1.5 0 0 1 20.5 5.5 V18.5 A1.5 1.5 0 0 1 19 20 H5 A1.5 1.5 0 0 1 3.5 18.5 V5.5 A1.5 1.5 0 0 1 5 4 Z M3.5 9.3 H20.5 M3.5 14.6 H20.5 M9.5 9.3 V20 M15 9.3 V20"]
        })
    readonly property list<string> glyph: root.paths[root.name] ?? ["", ""]

    implicitWidth: size
    implicitHeight: size

    Accessible.ignored: true

    Shape {
        id: shape

        width: root.size
        height: root.size
        anchors.centerIn: parent
        antialiasing: true
        // Multisampled, so the edges stay smooth on the hardware renderer too.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        transform: Scale {
            origin.x: shape.width / 2
            xScale: root.mirror ? -1 : 1
        }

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
            strokeWidth: root.size * 2.2 / 24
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
