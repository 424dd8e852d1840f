import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Below the journey: once the home text is finished, a trophy with either
// the way to the next text or word that every text is done; before that, a
// slim row that leads to the next text.
Item {
    id: card

    // None ("") when the home text is the catalogue's last.
    required property string nextTextId
    required property string nextWork
    // Every passage of the home text has a star.
    required property bool finished

    // Shows the next text.
    signal go

    objectName: "next-sicha"
    implicitHeight: card.finished ? finishedCard.implicitHeight : slimRow.implicitHeight

    // Only one of the two is shown, and only the shown one carries the key
    // of the way on.
    Rectangle {
        id: finishedCard

        visible: card.finished
        width: card.width
        implicitHeight: column.implicitHeight + 40
        radius: 22
        color: Theme.card
        border.width: 1
        border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.35)

        Column {
            id: column

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                radius: 32
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.goldLight
                    }
                    GradientStop {
                        position: 1
                        color: Theme.gold
                    }
                }

                Icon {
                    anchors.centerIn: parent
                    name: "trophy"
                    size: 34
                    color: Theme.navyDeep
                }
            }
            Text {
                objectName: "next-sicha-title"
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.sichaDoneTitle
                font: Theme.serif(Font.Bold, 22)
                color: Theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: Strings.s.sichaDoneTitle
            }
            Text {
                objectName: "next-sicha-all-done"
                visible: card.nextTextId === ""
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.allSichosDone
                font: Theme.sans(15)
                color: Theme.muted
            }
            Text {
                visible: card.nextTextId !== ""
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.s.nextSicha
                font: Theme.sans(13, Font.DemiBold)
                color: Theme.goldDeep
            }
            Text {
                objectName: "next-sicha-work"
                visible: card.nextTextId !== ""
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.nextWork
                font: Theme.serif(Font.Bold, 18)
                color: Theme.ink
            }
            GoldButton {
                objectName: card.finished ? "next-sicha-go" : ""
                visible: card.nextTextId !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                text: Strings.s.toNextSicha
                icon: "arrow-up"
                onTapped: card.go()
            }
        }
    }

    Pressable {
        id: slimRow

        objectName: card.finished ? "" : "next-sicha-go"
        visible: !card.finished
        width: card.width
        implicitHeight: 64
        label: Strings.s.nextSicha + ": " + card.nextWork
        haptic: true
        focusRadius: 18
        onTapped: card.go()

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.card
            border.width: 1
            border.color: Theme.line
        }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.right: chevron.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: Strings.s.nextSicha
                font: Theme.sans(12, Font.DemiBold)
                color: Theme.goldDeep
            }
            // Its own direction (a Yiddish title reads right to left) sets its side.
            Text {
                objectName: "next-sicha-work"
                width: parent.width
                text: card.nextWork
                font: Theme.serif(Font.Bold, 17)
                color: Theme.ink
                elide: Text.ElideRight
            }
        }
        Icon {
            id: chevron

            objectName: "next-sicha-chevron"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron"
            mirror: Strings.s.rightToLeft
            size: 22
            color: Theme.goldDeep
        }
    }
}
