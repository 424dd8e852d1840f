pragma ComponentBehavior: Bound
import QtQuick

// A soft shadow or glow under a rounded shape, made of a few stacked
// translucent rounded rectangles, each a little smaller than the one before:
// their edges fade out over `blur` around the shape's own outline. Cheap on
// every renderer (no shader effect needed). Fill it over the shape it
// belongs to and put it underneath.
Item {
    id: root

    property color color
    // Opacity in the middle, where every layer overlaps.
    property real strength: 0.35
    property real radius: 0
    property real blur: 14
    property real offsetX: 0
    property real offsetY: 0

    readonly property int layers: 5
    // The opacity of one layer such that all of them together give `strength`.
    readonly property real layerOpacity: 1 - Math.pow(1 - root.strength, 1 / root.layers)

    Repeater {
        model: root.layers

        Rectangle {
            id: layer

            required property int index

            // Layers spread from half the blur outside the outline to half inside.
            readonly property real spread: root.blur / 2 - layer.index * root.blur / (root.layers - 1)

            x: root.offsetX - layer.spread
            y: root.offsetY - layer.spread
            width: Math.max(0, root.width + 2 * layer.spread)
            height: Math.max(0, root.height + 2 * layer.spread)
            radius: Math.max(0, root.radius + layer.spread)
            color: root.color
            opacity: root.layerOpacity
            antialiasing: true
        }
    }
}
