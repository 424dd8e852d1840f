pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// One node of the journey, placed by JourneyGeometry's roles: its coin, the
// halo while current, and under a finished node its stars and points. A tap,
// Enter or Space is `activated` with its index.
Item {
    id: node

    required property int index
    required property string key
    required property string label
    required property string glyph
    required property string nodeState
    required property int number
    required property int stars
    required property int points
    required property real nodeTop
    required property real nodeSize
    required property real centreX

    readonly property bool done: node.nodeState === "done"

    signal activated(int index)

    function activate() {
        Haptics.light();
        node.activated(node.index);
    }

    objectName: node.key
    x: node.centreX - node.nodeSize / 2
    y: node.nodeTop
    width: node.nodeSize
    height: node.nodeSize
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: node.label
    Accessible.focusable: true
    Accessible.onPressAction: node.activate()

    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            node.activate();
        }
    }

    // The halo, behind the current node only. (Repeaters stand in for
    // Loaders here: in this Qt a Loader cannot make a bound component.)
    Repeater {
        model: node.nodeState === "current" ? 1 : 0
        delegate: Pulse {
            objectName: "node-halo"
            anchors.centerIn: parent
        }
    }

    Medallion {
        anchors.fill: parent
        size: node.nodeSize
        nodeState: node.nodeState
        // Numbers in the interface's own numerals (letters in Hebrew).
        text: node.glyph !== "" ? node.glyph : Strings.s.stationNumber(node.number)
        scale: tap.pressed ? 0.96 : 1
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
        visible: node.activeFocus
    }

    // Stars, overlapping the coin's lower edge, and the points below them,
    // in a column 120 wide under the node.
    Repeater {
        model: node.done ? 1 : 0
        delegate: Item {
            x: (node.width - 120) / 2
            y: node.height - 18
            width: 120
            height: arc.height + badge.height - 16

            StarArc {
                id: arc

                objectName: "node-stars"
                anchors.horizontalCenter: parent.horizontalCenter
                stars: node.stars
                mirrored: node.LayoutMirroring.enabled
            }

            Rectangle {
                id: badge

                objectName: "badge-" + node.number
                anchors.horizontalCenter: parent.horizontalCenter
                y: arc.height - 16
                width: row.implicitWidth + 16
                height: 24
                radius: 12
                color: Theme.card
                border.width: 1
                border.color: Theme.line
                Accessible.role: Accessible.StaticText
                Accessible.name: String(node.points)

                Row {
                    id: row

                    anchors.centerIn: parent
                    spacing: 3

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "bolt"
                        size: 14
                        color: Theme.gold
                    }
                    Text {
                        objectName: "badge-points"
                        anchors.verticalCenter: parent.verticalCenter
                        text: node.points
                        font: Theme.sans(13, Font.ExtraBold)
                        color: Theme.ink
                    }
                }
            }
        }
    }

    // An item rather than a handler: a tap that a control laid over the
    // journey takes (the compact bar, the resume button) must not also
    // reach the node beneath, and handlers below still see such taps.
    MouseArea {
        id: tap

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: node.activate()
    }
}
