pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Where the learner stands in the stage: the words met so far with a bar,
// the last six answers when they decide the next stage, and another round
// when the main button leads on to the next stage.
Panel {
    id: panel

    required property DecodeSummary summary

    objectName: "decode-stage-progress"
    spacing: 10

    Text {
        objectName: "decode-met"
        width: panel.width - 28
        text: panel.summary.metLine
        font: Theme.sans(14, Font.DemiBold)
        color: Theme.cream
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "decode-met-bar"
        width: panel.width - 28
        height: 8
        radius: 4
        color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.12)

        Accessible.role: Accessible.ProgressBar
        Accessible.name: panel.summary.metLine

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, panel.summary.metFraction))
            height: parent.height
            radius: parent.radius
            gradient: GoldGradient {
                orientation: Gradient.Horizontal
            }
        }
    }

    Column {
        objectName: "decode-recent"
        width: panel.width - 28
        spacing: 6
        visible: panel.summary.showRecent

        Accessible.role: Accessible.StaticText
        Accessible.name: panel.summary.recentLine

        Row {
            spacing: 6

            Repeater {
                model: panel.summary.recentMarks

                delegate: DecodeMark {
                    required property int modelData

                    mark: modelData
                    size: 20
                }
            }
        }
        Text {
            objectName: "decode-recent-line"
            width: parent.width
            text: panel.summary.recentLine
            font: Theme.sans(13, Font.DemiBold)
            color: Theme.cream
            opacity: 0.8
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }
    }

    OutlineGoldButton {
        // Keyed only when offered: the main button has the key otherwise.
        objectName: panel.summary.nextStage > 0 ? "decode-again" : ""
        width: panel.width - 28
        visible: panel.summary.nextStage > 0
        text: panel.summary.againLabel
        icon: "replay"
        iconMirrored: panel.LayoutMirroring.enabled
        onTapped: panel.summary.again()
    }
}
