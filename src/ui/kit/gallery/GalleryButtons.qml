import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Buttons and the small controls: every tone of the gold button, raised,
// with a second line, with an icon and disabled; the pressable, the outline
// button, the counting number and the ring.
Column {
    id: buttons

    property int taps: 0

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "GoldButton"

        GoldButton {
            objectName: "kit-gold"
            text: Strings.s.tourNext
            icon: "arrow"
            iconMirrored: buttons.LayoutMirroring.enabled
            onTapped: buttons.taps += 1
        }
        Text {
            objectName: "kit-gold-tapped"
            visible: buttons.taps > 0
            text: "× " + buttons.taps
            font: Theme.titleMedium
            color: Theme.success
        }
        GoldButton {
            objectName: "kit-gold-navy"
            text: Strings.s.tourDone
            tone: GoldButton.Navy
            onTapped: buttons.taps += 1
        }
        GoldButton {
            objectName: "kit-gold-ok"
            text: Strings.s.tourNext
            tone: GoldButton.Ok
            icon: "check"
            onTapped: buttons.taps += 1
        }
        GoldButton {
            objectName: "kit-gold-no"
            text: Strings.s.tourNext
            tone: GoldButton.No
            icon: "cross"
            onTapped: buttons.taps += 1
        }
        GoldButton {
            objectName: "kit-gold-ghost"
            text: Strings.s.tourSkip
            tone: GoldButton.Ghost
            onTapped: buttons.taps += 1
        }
        GoldButton {
            objectName: "kit-gold-disabled"
            text: Strings.s.tourNext
            enabled: false
        }
        GoldButton {
            objectName: "kit-gold-two-lines"
            width: buttons.width
            fill: true
            text: Strings.s.tourDone
            secondLine: Strings.s.rankToNext(120, "bronze")
            icon: "fast-forward"
            iconMirrored: buttons.LayoutMirroring.enabled
            onTapped: buttons.taps += 1
        }
    }

    GallerySection {
        title: "Pressable · CountUp · Ring"

        Pressable {
            objectName: "kit-pressable"
            label: Strings.s.ladderTitle
            haptic: true
            onTapped: buttons.taps += 1

            Rectangle {
                width: 120
                height: 56
                radius: 14
                color: Theme.card
                border.color: Theme.line

                Text {
                    anchors.centerIn: parent
                    text: Strings.s.ladderTitle
                    font: Theme.titleMedium
                    color: Theme.ink
                }
            }
        }
        Pressable {
            objectName: "kit-pressable-disabled"
            label: Strings.s.ladderTitle
            enabled: false

            Rectangle {
                width: 120
                height: 56
                radius: 14
                color: Theme.raised

                Text {
                    anchors.centerIn: parent
                    text: Strings.s.ladderTitle
                    font: Theme.titleMedium
                    color: Theme.muted
                }
            }
        }
        CountUp {
            objectName: "kit-count-up"
            value: 1234
            font: Theme.sans(40, Font.ExtraBold)
            color: Theme.ink
        }
        Repeater {
            model: [0, 0.35, 1.4]

            delegate: Ring {
                id: ring

                required property real modelData
                required property int index

                objectName: "kit-ring-" + index
                value: modelData
                size: 72
                strokeWidth: 8

                Text {
                    text: Math.round(Math.min(1, ring.modelData) * 100) + "%"
                    font: Theme.labelLarge
                    color: Theme.ink
                }
            }
        }
    }

    GallerySection {
        title: "OutlineGoldButton"

        NavySurface {
            width: buttons.width
            height: outline.height + 32

            OutlineGoldButton {
                id: outline

                objectName: "kit-outline"
                x: 16
                y: 16
                width: parent.width - 32
                text: Strings.s.tourNext
                icon: "replay"
                onTapped: buttons.taps += 1
            }
        }
    }
}
