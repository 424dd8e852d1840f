import QtQuick
import QtQuick.Shapes
import Tirvanel.App

// A surface in the navy gradient, from the top left to the bottom right
// corner (a Rectangle's gradient runs only straight down or across), with
// corners rounded by `radius`.
Shape {
    id: surface

    property real radius: 0
    readonly property real corner: Math.max(0, Math.min(surface.radius, surface.width / 2, surface.height / 2))

    antialiasing: true

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: surface.width
            y2: surface.height

            GradientStop {
                position: 0
                color: Theme.navy
            }
            GradientStop {
                position: 1
                color: Theme.navyDeep
            }
        }

        startX: surface.corner
        startY: 0

        PathLine {
            x: surface.width - surface.corner
            y: 0
        }
        PathArc {
            x: surface.width
            y: surface.corner
            radiusX: surface.corner
            radiusY: surface.corner
        }
        PathLine {
            x: surface.width
            y: surface.height - surface.corner
        }
        PathArc {
            x: surface.width - surface.corner
            y: surface.height
            radiusX: surface.corner
            radiusY: surface.corner
        }
        PathLine {
            x: surface.corner
            y: surface.height
        }
        PathArc {
            x: 0
            y: surface.height - surface.corner
            radiusX: surface.corner
            radiusY: surface.corner
        }
        PathLine {
            x: 0
            y: surface.corner
        }
        PathArc {
            x: surface.corner
            y: 0
            radiusX: surface.corner
            radiusY: surface.corner
        }
    }
}
