import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A floating message at the bottom of the window (a snack bar): navy, cream
// text, rounded; it slides in, stays a few seconds and goes. A new message
// replaces the one shown.
Item {
    id: bar

    // How long a message stays, in milliseconds.
    property int duration: 4000
    readonly property bool shown: state === "shown"
    property string message

    function show(text: string) {
        bar.message = text;
        bar.state = "shown";
        hideTimer.restart();
    }

    function hide() {
        hideTimer.stop();
        bar.state = "";
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 16
    height: box.height
    visible: box.opacity > 0
    z: 1000

    Rectangle {
        id: box

        objectName: "message-bar"
        width: parent.width
        height: label.implicitHeight + 28
        radius: 14
        color: Theme.navyDeep
        opacity: 0
        y: 24

        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.message

        Text {
            id: label

            objectName: "message-bar-text"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            wrapMode: Text.Wrap
            text: bar.message
            font: Theme.messageBar
            color: Theme.cream
        }

        TapHandler {
            onTapped: bar.hide()
        }
    }

    Timer {
        id: hideTimer

        interval: bar.duration
        onTriggered: bar.hide()
    }

    states: State {
        name: "shown"

        PropertyChanges {
            box.opacity: 1
            box.y: 0
        }
    }

    transitions: Transition {
        NumberAnimation {
            properties: "opacity,y"
            duration: Theme.reduceMotion ? 0 : 220
            easing.type: Easing.OutCubic
        }
    }
}
