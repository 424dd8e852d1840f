pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Four tiles: accuracy, words right, the comprehension question's result
// (a check, a cross, or a dash when there was none) and the best run.
Row {
    id: stats

    required property RoundResults results

    readonly property real tileWidth: (width - 3 * spacing) / 4

    spacing: 8

    component Tile: Rectangle {
        id: tile

        property string label
        property string value
        // The value is drawn by the tile's own figure instead of as text.
        property bool drawn: false
        default property alias figure: figureSlot.data

        width: stats.tileWidth
        height: 76
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.07)
        border.width: 1
        border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.25)

        Accessible.role: Accessible.StaticText
        Accessible.name: tile.label + ": " + tile.value

        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 2

            Item {
                id: figureSlot

                width: parent.width
                height: 30

                Text {
                    objectName: "value"
                    anchors.centerIn: parent
                    text: tile.value
                    font: Theme.sans(22, Font.ExtraBold)
                    color: Theme.cream
                    visible: !tile.drawn
                }
            }
            Text {
                width: parent.width
                text: tile.label
                font: Theme.sans(12)
                color: Theme.cream
                opacity: 0.7
                horizontalAlignment: Text.AlignHCenter
                // A long one-word label ("comprehension") shrinks to fit a
                // phone's tile rather than losing its end.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                elide: Text.ElideRight
            }
        }
    }

    Tile {
        objectName: "stat-accuracy"
        label: Strings.s.accuracy
        value: stats.results.accuracy + "%"
    }
    Tile {
        objectName: "stat-words"
        label: Strings.s.wordsRight
        // Digits left to right in either language.
        value: "\u2066" + stats.results.correct + "/" + stats.results.answered + "\u2069"
    }
    Tile {
        objectName: "stat-comprehension"
        label: Strings.s.comprehensionLabel
        value: stats.results.comprehension === 1 ? Strings.s.correct : stats.results.comprehension === 0 ? Strings.s.notQuite : "–"
        drawn: true

        Icon {
            objectName: "comprehension-right"
            anchors.centerIn: parent
            name: "check"
            size: 28
            color: Theme.success
            visible: stats.results.comprehension === 1
        }
        Icon {
            objectName: "comprehension-wrong"
            anchors.centerIn: parent
            name: "cross"
            size: 28
            color: Theme.danger
            visible: stats.results.comprehension === 0
        }
        Rectangle {
            objectName: "comprehension-none"
            anchors.centerIn: parent
            width: 18
            height: 3
            radius: 1.5
            color: Theme.cream
            opacity: 0.5
            visible: stats.results.comprehension < 0
        }
    }
    Tile {
        objectName: "stat-best-run"
        label: Strings.s.bestCombo
        value: String(stats.results.bestStreak)
    }
}
