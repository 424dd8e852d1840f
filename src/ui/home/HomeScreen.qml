pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// Where a learner lands every day: the home text as a journey of passages,
// today's figures above it, the way on to the next text below it, and a
// button that brings the current passage back when it has scrolled away.
Rectangle {
    id: screen

    objectName: "home"
    color: Theme.background
    focus: true

    readonly property HomeController controller: HomeController {}

    // The today card has scrolled away and the compact bar stands in for it.
    property bool compact: false
    // Where the current node lies: -1 above the visible area (or behind the
    // compact bar), +1 below it, 0 in view.
    property int resumeDirection: 0
    property bool announcing: false
    readonly property int compactHeight: 96

    // Keeps `compact` and `resumeDirection` true to what the learner sees.
    function measure() {
        if (page.height <= 0 || journey.height <= 0)
            return;
        screen.compact = today.visible && today.y + today.height - page.contentY < 48;
        let direction = 0;
        const node = journey.currentNode;
        if (node !== null) {
            const top = node.mapToItem(page.contentItem, 0, 0).y - page.contentY;
            if (top + node.height < (screen.compact ? screen.compactHeight : 0))
                direction = -1;
            else if (top > page.height - 24)
                direction = 1;
        }
        screen.resumeDirection = direction;
    }

    function scrollTo(y: real, duration: int, easing: int) {
        const target = Math.max(0, Math.min(y, page.contentHeight - page.height));
        scroll.stop();
        if (Theme.reduceMotion || duration === 0) {
            page.contentY = target;
            return;
        }
        scroll.to = target;
        scroll.duration = duration;
        scroll.easing.type = easing;
        scroll.start();
    }

    // The current node in the middle of the page.
    function centreCurrent() {
        const node = journey.currentNode;
        if (node === null)
            return;
        const centre = node.mapToItem(page.contentItem, 0, node.height / 2).y;
        screen.scrollTo(centre - page.height / 2, 700, Easing.InOutCubic);
    }

    function showText(id: string) {
        screen.controller.showText(id);
        Qt.callLater(() => {
            column.forceLayout();
            // The header comes down to just under the compact bar, never up.
            const below = textHeader.y - page.contentY;
            if (below < screen.compactHeight + 8)
                screen.scrollTo(textHeader.y - screen.compactHeight - 8, 500, Easing.InOutCubic);
        });
    }

    function resume() {
        if (journey.currentNode !== null) {
            screen.centreCurrent();
            return;
        }
        const id = screen.controller.resumeTextId();
        if (id === "")
            return;
        screen.controller.showText(id);
        Qt.callLater(() => {
            column.forceLayout();
            screen.centreCurrent();
        });
    }

    function pickText() {
        picker.canResume = journey.currentNode !== null || screen.controller.resumeTextId() !== "";
        picker.open();
    }

    function openNode(index: int) {
        messages.hide();
        const message = screen.controller.open(index);
        if (message !== "")
            messages.show(message);
    }

    // Only while home is the page shown: a page over it keeps its sheet for
    // the learner's return.
    function announce() {
        if (screen.announcing || !screen.visible || !screen.controller.announcePending)
            return;
        screen.announcing = true;
        screen.controller.markAnnounced();
        newSicha.open();
    }

    // Keyboard focus moving to something scrolled away brings it into view.
    function reveal(item: Item) {
        if (item === null || !screen.visible)
            return;
        let inside = item.parent;
        while (inside !== null && inside !== column)
            inside = inside.parent;
        if (inside === null)
            return;
        const top = item.mapToItem(page.contentItem, 0, 0).y;
        const room = screen.compact ? screen.compactHeight : 0;
        if (top - page.contentY < room + 8)
            screen.scrollTo(top - room - 8, 0, Easing.Linear);
        else if (top + item.height - page.contentY > page.height - 8)
            screen.scrollTo(top + item.height - page.height + 8, 0, Easing.Linear);
    }

    Component.onCompleted: Qt.callLater(screen.announce)
    onVisibleChanged: Qt.callLater(screen.announce)

    Connections {
        target: screen.Window.window

        function onActiveFocusItemChanged() {
            screen.reveal(screen.Window.activeFocusItem);
        }
    }

    Connections {
        target: screen.controller

        // Texts to announce may turn up while home is shown, not only at its start.
        function onChanged() {
            Qt.callLater(screen.announce);
        }
    }

    Keys.onPressed: event => {
        const step = page.height * 0.85;
        if (event.key === Qt.Key_PageDown)
            screen.scrollTo(page.contentY + step, 0, Easing.Linear);
        else if (event.key === Qt.Key_PageUp)
            screen.scrollTo(page.contentY - step, 0, Easing.Linear);
        else if (event.key === Qt.Key_Home && event.modifiers & Qt.ControlModifier)
            screen.scrollTo(0, 0, Easing.Linear);
        else
            return;
        event.accepted = true;
    }

    HomeHeaderRow {
        id: headerRow

        width: parent.width
        canPick: Texts.count >= 2
        onTitleTapped: screen.scrollTo(0, 400, Easing.OutCubic)
        onPickTapped: screen.pickText()
        onSettingsTapped: Router.go("/settings")
    }

    Flickable {
        id: page

        objectName: "home-page"
        anchors.top: headerRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        onContentYChanged: screen.measure()
        onHeightChanged: screen.measure()

        ScrollIndicator.vertical: ScrollIndicator {}

        NumberAnimation {
            id: scroll

            target: page
            property: "contentY"
        }

        Column {
            id: column

            // The page keeps a readable measure on a wide window.
            width: Math.min(page.width, 720)
            x: (page.width - width) / 2
            spacing: 16
            topPadding: 8

            onHeightChanged: screen.measure()

            UpdateBanner {
                x: 16
                width: parent.width - 32
            }
            TodayCard {
                id: today

                objectName: "today-card"
                x: 16
                width: parent.width - 32
                onShowText: id => screen.showText(id)
            }
            TextHeader {
                id: textHeader

                width: parent.width
                controller: screen.controller
                canPick: Texts.count >= 2
                onTapped: screen.pickText()
            }
            JourneyPath {
                id: journey

                width: parent.width
                model: screen.controller.nodes
                textId: screen.controller.textId
                ctaLabel: screen.controller.ctaLabel
                currentIndex: screen.controller.currentIndex
                lastDone: screen.controller.lastDone
                onOpen: index => screen.openNode(index)
                onCurrentNodeChanged: Qt.callLater(screen.measure)
            }
            NextSichaCard {
                x: 16
                width: parent.width - 32
                visible: screen.controller.nextTextId !== "" || screen.controller.allPassagesDone
                nextTextId: screen.controller.nextTextId
                nextWork: screen.controller.nextWork
                finished: screen.controller.allPassagesDone
                onGo: screen.showText(screen.controller.nextTextId)
            }
            Item {
                width: 1
                height: 72 - column.spacing
            }
        }
    }

    // Stands in for the today card once it has scrolled away.
    CompactBar {
        id: compactBar

        anchors.top: page.top
        width: parent.width
        height: screen.compactHeight
        homeTextId: screen.controller.textId
        visible: opacity > 0
        opacity: screen.compact ? 1 : 0
        enabled: screen.compact
        transform: Translate {
            y: screen.compact ? 0 : -screen.compactHeight
            Behavior on y {
                NumberAnimation {
                    duration: Theme.reduceMotion ? 0 : 220
                    easing.type: Easing.OutCubic
                }
            }
        }
        onPickText: screen.pickText()

        // The bar's own controls only watch their taps; this keeps a tap on
        // the bar from reaching the journey beneath it too.
        MouseArea {
            anchors.fill: parent
            z: -1
        }

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.reduceMotion ? 0 : 220
            }
        }
    }

    GoldButton {
        id: resumeButton

        objectName: "resume-fab"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: screen.controller.resumeLabel
        icon: screen.resumeDirection === -1 ? "arrow-up" : "arrow-down"
        visible: screen.controller.currentIndex >= 0 && scale > 0
        enabled: screen.resumeDirection !== 0
        scale: screen.resumeDirection !== 0 ? 1 : 0
        onTapped: screen.openNode(screen.controller.currentIndex)

        // A tap on the button opens the current node, never the one beneath.
        MouseArea {
            anchors.fill: parent
            z: -1
        }

        Behavior on scale {
            NumberAnimation {
                duration: Theme.reduceMotion ? 0 : 220
                easing.type: Easing.OutBack
            }
        }
    }

    MessageBar {
        id: messages
    }

    SichaPicker {
        id: picker

        controller: screen.controller
        onChosen: answer => {
            if (answer === "#resume")
                screen.resume();
            else
                screen.showText(answer);
        }
    }

    NewSichaSheet {
        id: newSicha

        controller: screen.controller
        onGo: screen.showText(screen.controller.announceTextId)
        onClosed: screen.announcing = false
    }
}
