pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One practice stage: its number (a lock when it cannot be played), its name,
// the line that says where it stands, and its best stars. Only a playable
// card reacts; the current one is ringed in gold, the others not playable
// are faded.
Pressable {
    id: card

    required property int n
    required property string title
    required property string line
    // The title and line together, for screen readers.
    required property string fullLabel
    required property bool playable
    required property bool current
    required property int stars

    readonly property bool highlighted: card.current && card.playable

    objectName: "reading-stage-" + card.n
    enabled: card.playable
    label: card.fullLabel
    haptic: true
    focusRadius: 20
    opacity: card.playable ? 1 : 0.55
    implicitHeight: Math.max(80, texts.implicitHeight + 32)

    Rectangle {
        objectName: "stage-frame"
        anchors.fill: parent
        radius: 20
        color: Theme.card
        border.width: card.highlighted ? 2 : 1
        border.color: card.highlighted ? Theme.gold : Theme.line
    }
    Rectangle {
        id: disc

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        radius: 23
        color: card.highlighted ? Theme.gold : Theme.raised
        border.width: card.highlighted ? 0 : 1
        border.color: card.playable ? Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.6) : Theme.line

        Text {
            objectName: "stage-number"
            anchors.centerIn: parent
            visible: card.playable
            text: card.n
            font: Theme.sans(19, Font.ExtraBold)
            color: card.highlighted ? Theme.navyDeep : Theme.goldDeep
        }
        Icon {
            objectName: "stage-lock"
            anchors.centerIn: parent
            visible: !card.playable
            name: "lock"
            size: 20
            color: Theme.muted
        }
    }
    Column {
        id: texts

        anchors.left: disc.right
        anchors.leftMargin: 14
        anchors.right: starsRow.visible ? starsRow.left : parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        Text {
            objectName: "stage-title"
            width: texts.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: card.title
            font: Theme.sans(16, Font.Bold)
            color: Theme.ink
        }
        Text {
            objectName: "stage-line"
            width: texts.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: card.line
            font: Theme.sans(13, card.highlighted ? Font.DemiBold : Font.Normal)
            color: card.highlighted ? Theme.goldDeep : Theme.muted
        }
    }
    Row {
        id: starsRow

        objectName: "stage-stars"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: card.playable
        spacing: 2

        Repeater {
            model: 3

            delegate: Icon {
                required property int index

                objectName: "stage-star-" + index
                name: "star"
                size: 18
                color: index < card.stars ? Theme.gold : Theme.line
            }
        }
    }
}
