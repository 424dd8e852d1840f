pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The about screen's scrolling column, kept to a readable measure on a wide
// window. Keyboard focus moving to something scrolled away brings it into
// view; `scrollKey` scrolls by the arrow and page keys.
Flickable {
    id: page

    default property alias content: column.data
    readonly property real measure: 620

    // Scrolls for an arrow or page key; false for any other key.
    function scrollKey(key: int): bool {
        const step = page.height * 0.85;
        if (key === Qt.Key_Down)
            page.scrollTo(page.contentY + 60);
        else if (key === Qt.Key_Up)
            page.scrollTo(page.contentY - 60);
        else if (key === Qt.Key_PageDown)
            page.scrollTo(page.contentY + step);
        else if (key === Qt.Key_PageUp)
            page.scrollTo(page.contentY - step);
        else
            return false;
        return true;
    }

    function scrollTo(y: real) {
        page.contentY = Math.max(0, Math.min(y, page.contentHeight - page.height));
    }

    function reveal(item: Item) {
        if (item === null || !page.visible)
            return;
        let inside = item.parent;
        while (inside !== null && inside !== column)
            inside = inside.parent;
        if (inside === null)
            return;
        const top = item.mapToItem(page.contentItem, 0, 0).y;
        if (top - page.contentY < 8)
            page.scrollTo(top - 8);
        else if (top + item.height - page.contentY > page.height - 8)
            page.scrollTo(top + item.height - page.height + 8);
    }

    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollIndicator.vertical: ScrollIndicator {}

    Connections {
        target: page.Window.window

        function onActiveFocusItemChanged() {
            page.reveal(page.Window.activeFocusItem);
        }
    }

    Column {
        id: column

        width: Math.min(page.width, page.measure)
        x: (page.width - width) / 2
        spacing: 12
        topPadding: 8
        leftPadding: 24
        rightPadding: 24
        bottomPadding: 32
    }
}
