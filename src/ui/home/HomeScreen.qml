import QtQuick
import QtQuick.Controls.Material
import Tirvanel.App
import Tirvanel.Kit

// The texts and their passages in listing order; each passage opens its
// study page. The journey replaces this list.
Rectangle {
    id: home

    objectName: "home"
    color: Theme.background

    ListView {
        id: texts

        objectName: "home-texts"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        model: Texts
        header: Label {
            width: texts.width
            bottomPadding: 16
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.appName
            font: Theme.serif(800, 32)
            color: Theme.primary
        }
        delegate: Rectangle {
            id: card

            required property string textId
            required property string work
            required property string kind
            required property list<string> passages

            objectName: "text-" + textId
            width: texts.width
            height: content.implicitHeight + 32
            radius: 16
            color: Theme.card
            border.color: Theme.line

            Column {
                id: content

                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10

                Label {
                    width: parent.width
                    text: card.work
                    // The work's own title reads right to left in any interface.
                    horizontalAlignment: Text.AlignRight
                    LayoutMirroring.enabled: false
                    font: Theme.serif(700, 20)
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    text: Strings.s.textKind(card.kind) + " · " + Strings.s.sichaName(card.textId, card.work)
                    font: Theme.bodyMedium
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: card.passages
                        delegate: Rectangle {
                            id: chip

                            required property string modelData
                            required property int index

                            objectName: "passage-" + modelData
                            width: 44
                            height: 44
                            radius: 22
                            gradient: GoldGradient {}

                            Label {
                                anchors.centerIn: parent
                                text: Strings.s.stationNumber(chip.index + 1)
                                font: Theme.sans(14, Font.Bold)
                                color: Theme.navyDeep
                            }
                            TapHandler {
                                onTapped: Router.go("/read/" + chip.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
