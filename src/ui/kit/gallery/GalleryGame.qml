pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The game's controls: the option tile in each state, the feedback bar right
// and wrong, the score pill, the combo badge, the progress segments and the
// phase title.
Column {
    id: game

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "OptionTile"

        Column {
            width: game.width
            spacing: 10

            Repeater {
                model: [OptionTile.Idle, OptionTile.Correct, OptionTile.Revealed, OptionTile.Wrong,
                    OptionTile.Dimmed]

                delegate: OptionTile {
                    required property int modelData

                    objectName: "kit-option-" + index
                    width: game.width
                    optionState: modelData
                    text: ["לערנען — ללמוד", "to learn", "דער עולם — the world", "אמת", "a word"][index]
                    enabled: modelData === OptionTile.Idle
                }
            }
        }
    }

    GallerySection {
        title: "FeedbackBar"

        Item {
            width: game.width
            height: right.height

            FeedbackBar {
                id: right

                objectName: "kit-feedback-right"
                width: parent.width
                shown: true
                ok: true
                title: Strings.s.praise[0]
                points: 10
                run: Strings.s.combo(3)
                buttonLabel: Strings.s.tourNext
                buttonKey: "kit-feedback-continue"
            }
        }
        Item {
            width: game.width
            height: wrong.height

            FeedbackBar {
                id: wrong

                objectName: "kit-feedback-wrong"
                width: parent.width
                shown: true
                ok: false
                title: Strings.s.rightToLeft ? "התשובה הנכונה:" : "The right answer:"
                answer: "ללמוד"
                explanation: Strings.s.draftNote
                points: -2
                buttonLabel: Strings.s.tourNext
                buttonKey: "kit-feedback-wrong-continue"
            }
        }
    }

    GallerySection {
        title: "ScorePill · ComboBadge · PhaseTitle"

        ScorePill {
            objectName: "kit-score"
            score: 48
        }
        ComboBadge {
            objectName: "kit-combo"
            count: 5
        }
        PhaseTitle {
            objectName: "kit-phase"
            title: Strings.s.appName
            currentLabel: Strings.s.tourNext
            otherLabel: Strings.s.tourSkip
            currentFirst: false
        }
    }

    GallerySection {
        title: "SegmentedProgress"

        SegmentedProgress {
            objectName: "kit-progress"
            width: game.width
            results: [true, true, false, true]
            total: 12
            current: 4
        }
    }
}
