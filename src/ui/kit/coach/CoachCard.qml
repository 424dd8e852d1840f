pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// The tour's card: a raised panel with the step's title and text, a dot per
// step, and the skip and next buttons. It scrolls when its content is taller
// than the room the tour gives it.
FocusScope {
    id: card

    required property string title
    required property string body
    required property int count
    required property int current
    required property bool last
    required property string nextLabel
    required property string skipLabel
    required property string doneLabel
    readonly property real padding: 20

    signal next
    signal skip

    implicitHeight: column.implicitHeight + 2 * card.padding

    Accessible.role: Accessible.Dialog
    Accessible.name: card.title
    Accessible.description: card.body

    // Our own shadow: Material's elevation draws nothing in the software
    // renderer.
    SoftShadow {
        anchors.fill: surface
        radius: surface.radius
        color: Theme.navyDeep
        strength: 0.3
        blur: 18
        offsetY: 6
    }
    Rectangle {
        id: surface

        anchors.fill: parent
        radius: 20
        color: Theme.card
    }

    // A tap on the card is not a tap on the dimmed layer.
    MouseArea {
        anchors.fill: parent
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        anchors.margins: card.padding
        contentWidth: width
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        ColumnLayout {
            id: column

            width: flickable.width
            spacing: 10

            Text {
                Layout.fillWidth: true
                text: card.title
                font: Theme.serif(Font.Bold, 20)
                color: Theme.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            Text {
                Layout.fillWidth: true
                text: card.body
                font: Theme.sans(15)
                lineHeight: 1.5
                color: Theme.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8

                Row {
                    spacing: 5
                    Accessible.ignored: true

                    Repeater {
                        model: card.count

                        Rectangle {
                            required property int index

                            width: index === card.current ? 16 : 6
                            height: 6
                            radius: height / 2
                            color: index === card.current ? Theme.gold : Theme.line
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                CoachButton {
                    objectName: "coach-skip"
                    visible: !card.last
                    text: card.skipLabel
                    onClicked: card.skip()
                }

                GoldButton {
                    objectName: "coach-next"
                    focus: true
                    tone: GoldButton.Navy
                    text: card.last ? card.doneLabel : card.nextLabel
                    onTapped: card.next()
                }
            }
        }
    }
}
