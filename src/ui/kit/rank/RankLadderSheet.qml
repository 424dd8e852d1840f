import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// The rank ladder in a modal sheet that rises from the bottom of the window,
// at most 85 % of its height (the ladder scrolls inside). Escape, a tap
// outside it, or dragging its handle down closes it. The sheet draws its own
// surface: the style's elevated background is not drawn by every renderer.
Popup {
    id: sheet

    property int points

    // How far the handle is being dragged down; far enough, and letting go
    // closes the sheet.
    property real dragged: 0

    // How far the sheet has slid down out of sight, 0 to 1, as it enters and
    // leaves (its own place stays bound to the window).
    property real hidden: 0

    objectName: "rank-ladder"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: Math.min(sheet.parent ? sheet.parent.width : 0, 840)
    implicitHeight: 28 + ladder.implicitHeight + 32
    height: Math.min(sheet.implicitHeight, (sheet.parent ? sheet.parent.height : 0) * 0.85)
    x: sheet.parent ? (sheet.parent.width - sheet.width) / 2 : 0
    y: sheet.parent ? sheet.parent.height - sheet.height : 0

    background: Item {}

    onClosed: sheet.dragged = 0

    Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.navyDeep.r, Theme.navyDeep.g, Theme.navyDeep.b, 0.5)
    }

    enter: Transition {
        NumberAnimation {
            property: "hidden"
            from: 1
            to: 0
            duration: Theme.reduceMotion ? 0 : 250
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "hidden"
            from: 0
            to: 1
            duration: Theme.reduceMotion ? 0 : 200
            easing.type: Easing.InCubic
        }
    }

    Item {
        anchors.fill: parent
        // The overlay is outside the page tree: follow the application's direction.
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        transform: Translate {
            y: sheet.dragged + sheet.hidden * sheet.height
        }

        // The surface, rounded at the top and running past the bottom edge.
        Rectangle {
            width: parent.width
            height: parent.height + 24
            radius: 24
            color: Theme.background
        }

        Item {
            id: handle

            objectName: "rank-ladder-handle"
            width: parent.width
            height: 28

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 4
                radius: 2
                color: Theme.line
            }

            DragHandler {
                id: handleDrag

                target: null
                xAxis.enabled: false
                onTranslationChanged: if (handleDrag.active) sheet.dragged = Math.max(0, handleDrag.translation.y)
                onActiveChanged: {
                    if (handleDrag.active)
                        return;
                    if (sheet.dragged > 80)
                        sheet.close();
                    else
                        sheet.dragged = 0;
                }
            }
        }

        Flickable {
            id: scroller

            objectName: "rank-ladder-scroll"
            anchors.top: handle.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: ladder.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollIndicator.vertical: ScrollIndicator {}

            RankLadder {
                id: ladder

                objectName: "rank-ladder-content"
                x: 16
                y: 4
                width: scroller.width - 32
                points: sheet.points
            }
        }
    }
}
