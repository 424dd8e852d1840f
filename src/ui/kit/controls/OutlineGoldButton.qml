import QtQuick
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// A full-width outlined button in light gold, for dark surfaces: an icon
// (a kit `Icon` name) and a one-line label. Hover and press tint it as the
// platform's outlined buttons do. Without an action it is `enabled: false`.
Item {
    id: root

    property string text
    property string icon
    property bool iconMirrored: false

    signal tapped

    function activate() {
        if (root.enabled)
            root.tapped();
    }

    implicitWidth: 48 + (glyph.visible ? glyph.width + row.spacing : 0) + label.implicitWidth
    implicitHeight: 46
    width: root.parent ? root.parent.width : implicitWidth
    Layout.fillWidth: true
    opacity: root.enabled ? 1 : 0.5
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.focusable: true
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            root.activate();
        }
    }

    Rectangle {
        id: frame

        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: 1.5
        border.color: Theme.goldLight
    }

    // The state layer: light gold, stronger while pressed.
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.goldLight
        opacity: tap.pressed ? 0.14 : hover.hovered ? 0.08 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 90
            }
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 20
            color: Theme.goldLight
            mirror: root.iconMirrored
            visible: root.icon !== ""
        }
        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 48 - (glyph.visible ? glyph.width + row.spacing : 0))
            text: root.text
            font: Theme.sans(15.5, Font.ExtraBold)
            color: Theme.goldLight
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 17
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
        visible: root.activeFocus
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        id: tap

        onTapped: root.activate()
    }
}
