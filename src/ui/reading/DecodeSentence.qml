pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App

// A sentence laid out right to left as a centred wrap of its pieces, the
// word to read standing out in heavy type on a tinted, underlined patch,
// followed by the rest of its piece (its punctuation) in plain type.
// `pieces` are {text, target, rest} maps, in order.
Item {
    id: sentence

    required property var pieces

    readonly property font pieceFont: Theme.serif(Font.Normal, 27 * Theme.readingScale)
    readonly property font targetFont: Theme.serif(Font.Black, 27 * Theme.readingScale)
    // Flow has one spacing: 7 between pieces; each piece stands 3 shorter
    // than its text so that lines come 4 apart.
    readonly property real pieceGap: 7
    readonly property real lineOverlap: 3

    implicitHeight: flow.height
    // Right to left by its own layout directions, whatever mirrors around it.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.StaticText
    Accessible.name: sentence.pieces.map(piece => piece.text + piece.rest).join(" ")

    Flow {
        id: flow

        width: sentence.width
        spacing: sentence.pieceGap
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: sentence.pieces

            delegate: piece
        }
    }

    Component {
        id: piece

        Item {
            id: pieceItem

            required property var modelData
            required property int index
            readonly property bool target: pieceItem.modelData.target

            // Where its line starts on the left: the room the line leaves
            // free there, as the flow fills each line from the right.
            readonly property real lineFree: Math.min(...Array.from(flow.children).filter(other => other.width > 0 && other.y === pieceItem.y).map(other => other.x))

            width: row.implicitWidth
            height: row.implicitHeight - sentence.lineOverlap
            // Every line stands centred: moved by half its free room.
            transform: Translate {
                x: -pieceItem.lineFree / 2
            }

            Row {
                id: row

                layoutDirection: Qt.RightToLeft
                // The punctuation hugs the word's patch.
                spacing: pieceItem.target ? -4 : 0

                Item {
                    width: word.implicitWidth + (pieceItem.target ? 12 : 0)
                    height: word.implicitHeight

                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 3
                        anchors.bottomMargin: 3
                        radius: 8
                        visible: pieceItem.target
                        color: Qt.rgba(Theme.goldLight.r, Theme.goldLight.g, Theme.goldLight.b, 0.4)

                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: word.implicitWidth
                            height: 2.5
                            radius: 1.25
                            color: Theme.goldDeep
                        }
                    }

                    Text {
                        id: word

                        objectName: pieceItem.target ? "decode-word" : ""
                        anchors.centerIn: parent
                        text: pieceItem.modelData.text
                        font: pieceItem.target ? sentence.targetFont : sentence.pieceFont
                        color: pieceItem.target ? Theme.goldDeep : Theme.ink
                    }
                }

                Text {
                    text: pieceItem.modelData.rest
                    font: sentence.pieceFont
                    color: Theme.ink
                    visible: text !== ""
                }
            }
        }
    }
}
