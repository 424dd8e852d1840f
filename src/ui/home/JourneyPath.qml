pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Home

// The home text as a winding journey of nodes: section dividers, the road
// between the nodes, stars and points under finished ones, a pulsing halo
// and a call-to-action pill at the current one. Every node opens through
// `open`; the places come from JourneyGeometry, the road from JourneyRoad.
Item {
    id: root

    // The nodes (a JourneyModel, or any model with its roles).
    property alias model: geometry.model
    required property string textId
    required property string ctaLabel
    required property int currentIndex
    required property int lastDone
    // The current node's item, null when there is none.
    readonly property Item currentNode: internal.built >= 0 && root.currentIndex >= 0 ? nodes.itemAt(root.currentIndex) : null

    signal open(int index)

    // Fades the journey in, rising, as when it shows another text.
    function replay() {
        arrival.restart();
    }

    objectName: "path-" + root.textId
    implicitHeight: geometry.totalHeight
    onTextIdChanged: root.replay()
    Component.onCompleted: root.replay()

    QtObject {
        id: internal

        // Counts node items made and dropped, so `currentNode` looks again.
        property int built
    }

    JourneyGeometry {
        id: geometry

        width: root.width
        mirrored: root.LayoutMirroring.enabled
    }

    Item {
        id: journey

        objectName: "journey-body"
        width: root.width
        height: geometry.totalHeight
        transform: Translate {
            id: rise
        }

        JourneyRoad {
            objectName: "journey-road"
            anchors.fill: parent
            geometry: geometry
            lastDone: root.lastDone
            shadowColor: Qt.rgba(Theme.goldDeep.r, Theme.goldDeep.g, Theme.goldDeep.b, 0.45)
            pavedColor: Theme.gold
            highlightColor: Theme.goldLight
            trailColor: Qt.rgba(Theme.muted.r, Theme.muted.g, Theme.muted.b, 0.45)
        }

        Repeater {
            model: geometry
            // Every node has one; only those with a title show (and draw).
            delegate: SectionDivider {
                required property int index
                required property string sectionTitle
                required property real dividerY

                objectName: "divider-" + index
                visible: sectionTitle !== ""
                y: dividerY
                width: root.width
                title: sectionTitle
            }
        }

        Repeater {
            id: nodes

            model: geometry
            onItemAdded: internal.built++
            onItemRemoved: internal.built++
            delegate: JourneyNode {
                onActivated: index => root.open(index)
            }
        }

        CtaPill {
            objectName: "journey-cta"
            visible: geometry.currentRow >= 0
            x: geometry.pillAfter ? geometry.pillEdge : geometry.pillEdge - width
            y: geometry.pillTop
            text: root.ctaLabel
            pointLeft: geometry.pillAfter
            onTapped: root.open(geometry.currentRow)
        }
    }

    ParallelAnimation {
        id: arrival

        NumberAnimation {
            target: journey
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.reduceMotion ? 0 : 350
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: rise
            property: "y"
            from: 16
            to: 0
            duration: Theme.reduceMotion ? 0 : 350
            easing.type: Easing.OutCubic
        }
    }
}
