import QtQuick
import QtQuick.Shapes
import Tirvanel.App

// A surface in the navy gradient, from the top left to the bottom right
// corner (a Rectangle's gradient runs only straight down or across).
Shape {
    id: surface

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

        PathLine {
            x: surface.width
            y: 0
        }
        PathLine {
            x: surface.width
            y: surface.height
        }
        PathLine {
            x: 0
            y: surface.height
        }
        PathLine {
            x: 0
            y: 0
        }
    }
}
