import QtQuick
import Tirvanel.App

// Makes its content tappable: while held, the content shrinks a little and
// springs back on release. Without an action it is `enabled: false` and does
// not react, though it is still announced as a (disabled) button.
// `haptic` adds a light haptic tick to each tap. Lay the content out to fill
// the Pressable (it has the content's size unless given one).
Item {
    id: root

    default property alias content: holder.data
    property string label
    property bool haptic: false
    // The corner radius of the focus ring drawn around it.
    property real focusRadius: 12
    readonly property bool down: tap.pressed

    signal tapped

    function activate() {
        if (!root.enabled)
            return;
        if (root.haptic)
            Haptics.light();
        root.tapped();
    }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.focusable: true
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true;
            root.activate();
        }
    }

    Item {
        id: holder

        objectName: "pressable-content"
        anchors.fill: parent
        scale: root.down && root.enabled ? 0.96 : 1

        Behavior on scale {
            NumberAnimation {
                duration: 90
                easing.type: Easing.Bezier
                easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
            }
        }
    }

    Rectangle {
        anchors.fill: holder
        anchors.margins: -3
        radius: root.focusRadius + 3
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
