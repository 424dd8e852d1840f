pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Settings

// The tester section, first in the settings while tester mode is on: what is
// recorded, the tester's code, how many events there are, and the ways to
// hand them over or delete them. Hidden, it takes no space. `message` asks
// the settings screen's message bar to say something (0: its own duration).
Item {
    id: section

    // Hands the log over; its `savePath` skips the save dialog.
    readonly property BetaSender sender: BetaSender {
        onTold: text => section.message(text, 0)
    }

    signal message(string text, int duration)

    objectName: "beta-section"
    visible: Telemetry.enabled
    implicitHeight: Telemetry.enabled ? card.height : 0
    height: implicitHeight

    BetaDialogs {
        sender: section.sender
    }

    Rectangle {
        id: card

        width: parent.width
        height: column.implicitHeight + 32
        radius: 18
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        Column {
            id: column

            x: 16
            y: 16
            width: parent.width - 32
            // Under the open question nothing here takes a tap: the kit's
            // buttons see taps that land on the question above them.
            enabled: !clearConfirm.opened
            spacing: 12

            Row {
                spacing: 10

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    // The kit has no flask: a bolt for an experiment.
                    name: "bolt"
                    size: 22
                    color: Theme.goldDeep
                }
                Text {
                    objectName: "beta-title"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.s.betaTitle
                    font: Theme.sans(17, Font.Bold)
                    color: Theme.ink
                    Accessible.role: Accessible.Heading
                    Accessible.name: Strings.s.betaTitle
                }
            }
            Text {
                objectName: "beta-note"
                width: parent.width
                wrapMode: Text.Wrap
                text: Strings.s.betaNote
                font: Theme.sans(14)
                lineHeight: 1.3
                color: Theme.muted
            }
            Text {
                id: codeLabel

                width: parent.width
                text: Strings.s.betaCode
                font: Theme.sans(13.5, Font.DemiBold)
                color: Theme.ink
            }
            TextField {
                id: codeField

                objectName: "tester-code"
                width: parent.width
                placeholderText: "T01"
                font: Theme.sans(16)
                color: Theme.ink
                placeholderTextColor: Theme.muted
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: Strings.s.betaCode
                // Filled once: the field keeps what is typed (blanks
                // included) while the store keeps it trimmed.
                Component.onCompleted: codeField.text = Telemetry.testerCode
                onTextEdited: Telemetry.testerCode = codeField.text
            }
            Text {
                objectName: "beta-count"
                width: parent.width
                text: Strings.s.betaEvents(Telemetry.count)
                font: Theme.sans(14.5, Font.DemiBold)
                color: Theme.ink
            }
            GoldButton {
                objectName: "beta-send"
                fill: true
                icon: "share"
                text: Strings.s.betaSend
                enabled: !section.sender.waiting
                onTapped: section.sender.send()
            }
            GoldButton {
                objectName: "beta-copy"
                fill: true
                tone: GoldButton.Navy
                icon: "translate"
                text: Strings.s.betaCopy
                onTapped: section.sender.copy()
            }
            GoldButton {
                id: clearButton

                objectName: "beta-clear"
                fill: true
                tone: GoldButton.Ghost
                icon: "close"
                text: Strings.s.betaClear
                onTapped: clearConfirm.open()
            }
        }
    }

    BetaClearConfirm {
        id: clearConfirm

        returnFocus: clearButton

        onConfirmed: Telemetry.clear()
    }
}
