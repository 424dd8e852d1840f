import QtQuick
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// The raised button: a face on a darker lip that sinks while pressed.
// A button without an action is `enabled: false`: drawn flat and muted, it
// ignores taps and keys and plays nothing. A tap gives medium haptic
// feedback and the tap sound, then emits `tapped`.
// `fill` makes it take its parent's (or layout cell's) width; otherwise it
// is as wide as its content. `icon` names an `Icon` of the kit.
Item {
    id: root

    enum Tone {
        Gold,
        Navy,
        Ok,
        No,
        Ghost
    }

    property string text
    property string secondLine
    property string icon
    property bool iconMirrored: false
    property bool fill: false
    property int tone: GoldButton.Gold

    // Whether the face is down: while a finger or the mouse holds it, and
    // always when disabled.
    readonly property bool down: !root.enabled || tap.pressed
    readonly property real faceHeight: root.secondLine === "" ? 54 : 64

    // Colours of the current tone; the states below set them.
    property color faceTop: Theme.goldLight
    property color faceBottom: Theme.gold
    property int faceOrientation: Gradient.Vertical
    property color lipColor: Theme.goldDeep
    property color textColor: Theme.navyDeep
    property color borderColor: "transparent"
    property bool shadowed: true

    // Fixed colours of the design: the navy tone's lip, and text on the
    // green and red faces.
    readonly property color navyLip: "#050B1C"
    readonly property color onSignal: "white"

    signal tapped

    function activate() {
        if (!root.enabled)
            return;
        Haptics.medium();
        Feedback.playTap();
        root.tapped();
    }

    implicitWidth: 44 + (glyph.visible ? glyph.width + content.spacing : 0) + Math.max(label.implicitWidth, second.implicitWidth)
    implicitHeight: root.faceHeight + 5
    width: root.fill && root.parent ? root.parent.width : implicitWidth
    Layout.fillWidth: root.fill
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.secondLine === "" ? root.text : root.text + ", " + root.secondLine
    Accessible.focusable: true
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            root.activate();
        }
    }

    states: [
        State {
            name: "disabled"
            when: !root.enabled
            PropertyChanges {
                target: root
                faceTop: root.tone === GoldButton.Ghost ? Theme.card : Theme.raised
                faceBottom: root.tone === GoldButton.Ghost ? Theme.card : Theme.raised
                lipColor: Theme.line
                textColor: Theme.muted
                borderColor: root.tone === GoldButton.Ghost ? Theme.line : "transparent"
                shadowed: false
            }
        },
        State {
            name: "navy"
            when: root.tone === GoldButton.Navy
            PropertyChanges {
                target: root
                faceTop: Theme.navy
                faceBottom: Theme.navyDeep
                // On a face much wider than high the top-left to bottom-right
                // gradient runs very nearly across.
                faceOrientation: Gradient.Horizontal
                lipColor: root.navyLip
                textColor: Theme.cream
            }
        },
        State {
            name: "ok"
            when: root.tone === GoldButton.Ok
            PropertyChanges {
                target: root
                faceTop: Theme.success
                faceBottom: Qt.tint(Theme.success, Qt.rgba(0, 0, 0, 0.12))
                lipColor: Qt.tint(Theme.success, Qt.rgba(0, 0, 0, 0.35))
                textColor: root.onSignal
            }
        },
        State {
            name: "no"
            when: root.tone === GoldButton.No
            PropertyChanges {
                target: root
                faceTop: Theme.danger
                faceBottom: Qt.tint(Theme.danger, Qt.rgba(0, 0, 0, 0.12))
                lipColor: Qt.tint(Theme.danger, Qt.rgba(0, 0, 0, 0.35))
                textColor: root.onSignal
            }
        },
        State {
            name: "ghost"
            when: root.tone === GoldButton.Ghost
            PropertyChanges {
                target: root
                faceTop: Theme.card
                faceBottom: Theme.card
                lipColor: Theme.line
                textColor: Theme.ink
                borderColor: Theme.line
                shadowed: false
            }
        }
    ]

    SoftShadow {
        objectName: "shadow"
        x: 0
        y: 5
        width: root.width
        height: root.faceHeight
        radius: 16
        color: root.lipColor
        strength: 0.35
        blur: 14
        offsetY: 6
        visible: root.shadowed
    }

    Rectangle {
        id: lip

        objectName: "lip"
        y: 5
        width: root.width
        height: root.faceHeight
        radius: 16
        color: root.lipColor
    }

    Rectangle {
        id: face

        objectName: "face"
        y: root.down ? 4 : 0
        width: root.width
        height: root.faceHeight
        radius: 16
        border.width: root.borderColor.a > 0 ? 2 : 0
        border.color: root.borderColor
        gradient: Gradient {
            orientation: root.faceOrientation

            GradientStop {
                position: 0
                color: root.faceTop
            }
            GradientStop {
                position: 1
                color: root.faceBottom
            }
        }

        Behavior on y {
            NumberAnimation {
                duration: 70
            }
        }

        Row {
            id: content

            readonly property real room: root.width - 44 - (glyph.visible ? glyph.width + content.spacing : 0)

            anchors.centerIn: parent
            spacing: 8

            Icon {
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 22
                color: root.textColor
                mirror: root.iconMirrored
                visible: root.icon !== ""
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    id: label

                    objectName: "label"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, content.room)
                    text: root.text
                    font: Theme.sans(17, Font.ExtraBold)
                    color: root.textColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    id: second

                    objectName: "second-line"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, content.room)
                    text: root.secondLine
                    font: Theme.sans(13, Font.Bold)
                    color: root.textColor
                    opacity: 0.72
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignHCenter
                    visible: root.secondLine !== ""
                }
            }
        }
    }

    Rectangle {
        anchors.fill: face
        anchors.margins: -3
        radius: 19
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
        visible: root.activeFocus
    }

    TapHandler {
        id: tap

        onTapped: root.activate()
    }
}
