import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The effects, each with a button that fires it again: confetti (through the
// celebration gate, as screens do), sparkles, a shake, a pulse, a number
// floating up and a pop-in.
Column {
    id: effects

    property int fired: 0

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "Confetti · Sparkles · Shake · FloatUp · PopIn"

        GoldButton {
            objectName: "kit-fire"
            text: "▶ " + effects.fired
            tone: GoldButton.Navy
            onTapped: {
                effects.fired += 1;
                if (Feedback.celebrate())
                    confetti.trigger = effects.fired;
            }
        }
        Sparkles {
            objectName: "kit-sparkles"
            trigger: effects.fired > 0 ? effects.fired : undefined
            spread: 70

            BigStar {
                filled: true
                size: 56
            }
        }
        Shake {
            objectName: "kit-shake"
            trigger: effects.fired > 0 ? effects.fired : undefined

            OptionTile {
                width: 150
                index: 3
                text: "אמת"
                optionState: OptionTile.Wrong
            }
        }
        Item {
            width: 72
            height: 56

            FloatUp {
                objectName: "kit-float-up"
                anchors.centerIn: parent
                text: effects.fired > 0 ? "+" + 10 * effects.fired : ""
                color: Theme.goldDeep
            }
        }
        PopIn {
            id: popIn

            objectName: "kit-pop-in"
            delay: 250

            ScorePill {
                score: 30
            }
        }
    }

    GallerySection {
        title: "Pulse"

        Item {
            width: 120
            height: 120

            Pulse {
                objectName: "kit-pulse"
                anchors.centerIn: parent
                color: Theme.gold

                Rectangle {
                    width: 56
                    height: 56
                    radius: 28
                    color: Theme.navy

                    Text {
                        anchors.centerIn: parent
                        text: "3"
                        font: Theme.titleLarge
                        color: Theme.cream
                    }
                }
            }
        }
    }

    Confetti {
        id: confetti

        objectName: "kit-confetti"
        parent: effects.Window.contentItem
        anchors.fill: parent
        size: Confetti.Large
        originY: -0.62
        z: 100
    }
}
