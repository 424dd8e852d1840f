import QtQuick
import Tirvanel.App

// The call to action beside the current node: a pill with a pointer on the
// side that faces the node. Tapping it (or Enter / Space) is `tapped`.
Item {
    id: root

    property string text
    // The pointer on the pill's left side (the node lies left of it).
    property bool pointLeft: true

    signal tapped

    function activate() {
        Haptics.light();
        root.tapped();
    }

    implicitWidth: label.implicitWidth + 36
    implicitHeight: 42
    activeFocusOnTab: true
    scale: tap.pressed ? 0.96 : 1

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

    // The pointer: a square turned on its corner, half hidden by the pill.
    Rectangle {
        x: root.pointLeft ? -6 : root.width - 12
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        rotation: 45
        radius: 3
        color: Theme.navy
        antialiasing: true
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.navy
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.gold

        Text {
            id: label

            anchors.centerIn: parent
            text: root.text
            font: Theme.sans(16, Font.ExtraBold)
            color: Theme.goldLight
        }
    }

    TapHandler {
        id: tap

        onTapped: root.activate()
    }
}
