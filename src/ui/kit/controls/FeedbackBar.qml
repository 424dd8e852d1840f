import QtQuick
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// The verdict after an answer, at the bottom of the game: green when `ok`,
// red otherwise. It holds the title, the optional answer, explanation and run
// lines, the points won or lost floating up, and the button that moves on
// (keyed `buttonKey`). Hidden it takes no room; shown it slides up and fades in.
Item {
    id: root

    property bool shown: false
    property bool ok: true
    property string title
    property string answer
    property string explanation
    property int points: 0
    property string run
    property string buttonLabel
    property string buttonKey

    readonly property color tint: root.ok ? Theme.success : Theme.danger
    // White marks on the green and red discs are part of the design.
    readonly property color onSignal: "white"

    signal buttonTapped

    implicitHeight: root.shown ? band.implicitHeight : 0
    clip: true

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.title

    Rectangle {
        id: band

        objectName: "feedback-band"
        width: root.width
        implicitHeight: column.implicitHeight + 32
        height: band.implicitHeight
        y: root.shown ? 0 : band.height
        opacity: root.shown ? 1 : 0
        visible: root.shown
        color: root.ok ? Theme.successSoft : Theme.dangerSoft

        Behavior on y {
            enabled: !Theme.reduceMotion

            NumberAnimation {
                duration: 260
                easing.type: Easing.Bezier
                easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
            }
        }
        Behavior on opacity {
            enabled: !Theme.reduceMotion

            NumberAnimation {
                duration: 180
            }
        }

        Rectangle {
            width: parent.width
            height: 2
            color: root.tint
            opacity: 0.4
        }

        ColumnLayout {
            id: column

            x: 16
            y: 18
            width: parent.width - 32
            spacing: 12

            RowLayout {
                spacing: 12

                Rectangle {
                    objectName: "feedback-disc"
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 17
                    color: root.tint

                    Icon {
                        anchors.centerIn: parent
                        name: root.ok ? "check" : "cross"
                        size: 20
                        color: root.onSignal
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Text {
                        objectName: "feedback-title"
                        Layout.fillWidth: true
                        text: root.title
                        font: Theme.sans(19, Font.ExtraBold)
                        color: root.tint
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "feedback-answer"
                        Layout.fillWidth: true
                        text: root.answer
                        font: Theme.sans(16, Font.Bold)
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        visible: root.answer !== ""
                    }
                    Text {
                        objectName: "feedback-explanation"
                        Layout.fillWidth: true
                        text: root.explanation
                        font: Theme.sans(14.5)
                        // 1.45 times the size, whatever the face's own line gap.
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 14.5 * 1.45
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        visible: root.explanation !== ""
                    }
                    Text {
                        objectName: "feedback-run"
                        Layout.fillWidth: true
                        text: root.run
                        font: Theme.sans(13, Font.ExtraBold)
                        color: Theme.goldDeep
                        wrapMode: Text.Wrap
                        visible: root.run !== ""
                    }
                }

                FloatUp {
                    objectName: "feedback-points"
                    Layout.alignment: Qt.AlignTop
                    // Empty while hidden, so that every verdict changes the
                    // text and floats it up afresh.
                    text: !root.shown || root.points === 0 ? "" : root.points > 0 ? "+" + root.points : "\u2212" + -root.points
                    color: root.points > 0 ? Theme.goldDeep : Theme.danger
                }
            }

            GoldButton {
                objectName: root.buttonKey
                Layout.fillWidth: true
                fill: true
                text: root.buttonLabel
                tone: root.ok ? GoldButton.Ok : GoldButton.No
                onTapped: root.buttonTapped()
            }
        }
    }
}
