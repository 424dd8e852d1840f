import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// A modal sheet that rises from the bottom of the window: a handle, an
// optional fixed header, content that scrolls when it is taller than the room
// left, and an optional fixed footer (a form's buttons stay in sight). Escape, a tap outside it, or dragging the handle down closes it.
// The sheet draws its own surface: the style's elevated background is not
// drawn by every renderer.
Popup {
    id: sheet

    // The most of the window's height the sheet may take.
    property real maxFraction: 0.85
    property real radius: 24
    // The handle band and the header on the navy gradient.
    property bool navyTop: false
    property string handleKey: sheet.objectName + "-handle"
    property string scrollKey: sheet.objectName + "-scroll"
    property alias header: headerSlot.data
    property alias footer: footerSlot.data
    default property alias content: column.data
    readonly property real bodyWidth: column.width

    // How far the handle is being dragged down; far enough, and letting go
    // closes the sheet.
    property real dragged: 0

    // How far the sheet has slid down out of sight, 0 to 1, as it enters and
    // leaves (its own place stays bound to the window).
    property real hidden: 0

    function scrollTo(y: real) {
        scroller.contentY = Math.max(0, Math.min(y, scroller.contentHeight - scroller.height));
    }

    // Scrolls just enough that `target`, an item of the content, is in sight:
    // for the keyboard's focus moving down a long sheet.
    function reveal(target: Item) {
        const top = target.mapToItem(scroller.contentItem, 0, 0).y;
        if (top < scroller.contentY)
            sheet.scrollTo(top - 16);
        else if (top + target.height > scroller.contentY + scroller.height)
            sheet.scrollTo(top + target.height - scroller.height + 16);
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: Math.min(sheet.parent ? sheet.parent.width : 0, 840)
    implicitHeight: handle.height + headerSlot.height + column.implicitHeight + 16 + footerSlot.height
    height: Math.min(sheet.implicitHeight, (sheet.parent ? sheet.parent.height : 0) * sheet.maxFraction)
    x: sheet.parent ? (sheet.parent.width - sheet.width) / 2 : 0
    y: sheet.parent ? sheet.parent.height - sheet.height : 0

    background: Item {}

    onClosed: sheet.dragged = 0
    onAboutToShow: scroller.contentY = 0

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
            radius: sheet.radius
            color: Theme.background
        }

        // The navy top: rounded like the surface, square where it meets the content.
        Item {
            visible: sheet.navyTop
            width: parent.width
            height: handle.height + headerSlot.height
            clip: true

            NavySurface {
                width: parent.width
                height: parent.height + sheet.radius
                radius: sheet.radius
            }
        }

        Item {
            id: handle

            objectName: sheet.handleKey
            width: parent.width
            height: 28

            Rectangle {
                anchors.centerIn: parent
                width: sheet.navyTop ? 44 : 40
                height: sheet.navyTop ? 5 : 4
                radius: height / 2
                color: sheet.navyTop ? Qt.rgba(1, 1, 1, 0.45) : Theme.line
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

        Item {
            id: headerSlot

            anchors.top: handle.bottom
            width: parent.width
            height: childrenRect.height
        }

        Flickable {
            id: scroller

            objectName: sheet.scrollKey
            anchors.top: headerSlot.bottom
            anchors.bottom: footerSlot.top
            width: parent.width
            contentHeight: column.implicitHeight + 16
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: column

                x: 16
                y: 4
                width: scroller.width - 32
            }
        }

        Item {
            id: footerSlot

            anchors.bottom: parent.bottom
            width: parent.width
            height: childrenRect.height
        }
    }
}
