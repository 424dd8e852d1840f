import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// How much of the passage has been asked, as a text and a bar; when the
// next passage is the main way on, the other round (or play again) is
// offered here.
Panel {
    id: panel

    required property RoundResults results

    signal again
    signal anotherRound

    objectName: "coverage-panel"
    spacing: 10

    Text {
        objectName: "coverage"
        width: panel.width - 28
        text: Strings.s.coverage(panel.results.covered, panel.results.total)
        font: Theme.sans(14, Font.DemiBold)
        color: Theme.cream
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "coverage-bar"
        width: panel.width - 28
        height: 8
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.12)

        Accessible.role: Accessible.ProgressBar
        Accessible.name: panel.results.covered + " / " + panel.results.total

        Rectangle {
            width: panel.results.total > 0 ? parent.width * Math.min(1, panel.results.covered / panel.results.total) : 0
            height: parent.height
            radius: parent.radius
            gradient: GoldGradient {
                orientation: Gradient.Horizontal
            }
        }
    }

    OutlineGoldButton {
        // Keyed only when offered: the main button then has the other key.
        objectName: !panel.results.nextPassage ? "" : panel.results.anotherRound ? "next-round" : "play-again"
        width: panel.width - 28
        visible: panel.results.nextPassage
        text: panel.results.anotherRound ? panel.results.anotherRoundText : Strings.s.playAgain
        icon: panel.results.anotherRound ? "fast-forward" : "replay"
        iconMirrored: panel.LayoutMirroring.enabled
        onTapped: panel.results.anotherRound ? panel.anotherRound() : panel.again()
    }
}
