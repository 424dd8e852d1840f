import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The face of a journey node: a raised coin, its darker edge showing 6 below
// it, coloured by the node's state. It shows the glyph, else the number; a
// locked node carries a small lock at its lower end corner.
Item {
    id: root

    // "locked", "open", "current" or "done".
    property string nodeState: "open"
    property string text
    property real size: 76

    readonly property bool locked: root.nodeState === "locked"
    readonly property bool rich: root.nodeState === "current" || root.nodeState === "done"

    // The face's colours, top to bottom, its edge and its ink; set per state.
    property color faceTop: Theme.card
    property color faceBottom: Theme.card
    property color edge: Theme.goldDeep
    property color rim: Theme.gold
    // Navy on a light face, gold on a dark one.
    property color ink: Theme.primary

    implicitWidth: root.size
    implicitHeight: root.size

    states: [
        State {
            name: "locked"
            when: root.nodeState === "locked"
            PropertyChanges {
                root.faceTop: Theme.raised
                root.faceBottom: Theme.raised
                root.edge: Theme.line
                root.rim: Theme.line
                root.ink: Theme.muted
            }
        },
        State {
            name: "current"
            when: root.nodeState === "current"
            PropertyChanges {
                root.faceTop: Theme.navy
                root.faceBottom: Theme.navyDeep
                root.edge: Theme.navyDeep
                root.rim: Theme.gold
                root.ink: Theme.goldLight
            }
        },
        State {
            name: "done"
            when: root.nodeState === "done"
            PropertyChanges {
                root.faceTop: Theme.goldLight
                root.faceBottom: Theme.gold
                root.edge: Theme.goldDeep
                root.rim: Theme.goldDeep
                root.ink: Theme.navyDeep
            }
        }
    ]

    // The coin's edge, lowered under the face.
    Rectangle {
        y: 6
        width: root.width
        height: root.height
        radius: width / 2
        color: root.edge
        opacity: root.locked ? 0.7 : 1
    }

    Rectangle {
        id: face

        width: root.width
        height: root.height
        radius: width / 2
        border.width: 2
        border.color: root.rim
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.faceTop
            }
            GradientStop {
                position: 1
                color: root.faceBottom
            }
        }

        // The gloss of a rich face: light from above, gone by the middle.
        Rectangle {
            visible: root.rich
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.34)
                }
                GradientStop {
                    position: 0.5
                    color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0)
                }
            }
        }

        Text {
            anchors.centerIn: parent
            text: root.text
            font: Theme.sans(root.locked ? 24 : root.size * 0.4, Font.ExtraBold)
            color: root.ink
        }
    }

    // The lock, at the lower end corner of a locked node.
    Loader {
        active: root.locked
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.rightMargin: -2
        anchors.bottomMargin: -2
        sourceComponent: Rectangle {
            objectName: "node-lock"
            width: 28
            height: 28
            radius: 14
            color: Theme.card
            border.width: 1.5
            border.color: Theme.line

            Icon {
                anchors.centerIn: parent
                name: "lock"
                size: 16
                color: Theme.muted
            }
        }
    }
}
