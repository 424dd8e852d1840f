import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The card of a tapped word on the navy gradient: the word, how it is read
// (with the way to the vowel table), its dictionary form, the expansion of
// an abbreviation, its meaning here, a pronunciation hint and its tags. At
// most `maxHeight` high; longer content scrolls inside.
Item {
    id: card

    required property glossCardText gloss
    property real maxHeight: 400

    signal closed
    signal vowelsRequested

    objectName: "gloss-card"
    implicitHeight: Math.min(content.implicitHeight + 36, card.maxHeight)

    Accessible.role: Accessible.Pane
    Accessible.name: card.gloss.word

    SoftShadow {
        anchors.fill: parent
        radius: 20
        color: Theme.navyDeep
        strength: 0.3
        blur: 14
        offsetY: 6
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Theme.navy
            }
            GradientStop {
                position: 1
                color: Theme.navyDeep
            }
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: 18
        anchors.bottomMargin: 18
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content

            width: scroller.width
            spacing: 8

            Text {
                objectName: "gloss-word"
                // Clear of the close button, which sits at the end corner.
                x: card.LayoutMirroring.enabled ? 40 : 0
                width: content.width - 40
                text: card.gloss.word
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                LayoutMirroring.enabled: false
                wrapMode: Text.Wrap
                font: Theme.serif(700, 30 * Theme.readingScale)
                color: Theme.goldLight
            }

            Row {
                objectName: "read-row"
                visible: card.gloss.nikud !== ""
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "speaker"
                    size: 18
                    color: Theme.cream
                    opacity: 0.7
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.s.readAs + " "
                    font: Theme.sans(14 * Theme.readingScale, Font.DemiBold)
                    color: Theme.cream
                    opacity: 0.7
                }
                Text {
                    objectName: "vocalized"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2067" + card.gloss.nikud + "\u2069"
                    font: Theme.serif(600, 22 * Theme.readingScale)
                    color: Theme.cream
                }
                IconButton {
                    objectName: "vowels-link"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    icon: "help"
                    color: Theme.goldLight
                    toolTip: Strings.s.vowelsHow
                    onTapped: card.vowelsRequested()
                }
            }

            Text {
                objectName: "lemma"
                width: content.width
                visible: text !== ""
                text: card.gloss.lemmaLine
                wrapMode: Text.Wrap
                font: Theme.sans(14 * Theme.readingScale, Font.Medium)
                color: Theme.cream
                opacity: 0.8
            }

            Text {
                objectName: "expansion"
                width: content.width
                visible: text !== ""
                text: card.gloss.expansion
                horizontalAlignment: Text.AlignRight
                LayoutMirroring.enabled: false
                wrapMode: Text.Wrap
                font: Theme.serif(500, 17 * Theme.readingScale)
                color: Theme.cream
                opacity: 0.85
            }

            Text {
                objectName: "meaning"
                width: content.width
                text: card.gloss.meaning
                wrapMode: Text.Wrap
                font: Theme.sans(19 * Theme.readingScale, Font.Bold)
                color: Theme.cream
            }

            Text {
                objectName: "pronunciation"
                width: content.width
                visible: text !== ""
                text: card.gloss.pronunciation
                wrapMode: Text.Wrap
                font: Theme.sans(13.5 * Theme.readingScale)
                color: Theme.cream
                opacity: 0.7
            }

            Flow {
                width: content.width
                spacing: 8
                topPadding: 4

                KindTag {
                    text: card.gloss.kindLabel
                }
                KindTag {
                    objectName: "dictionary-gloss"
                    visible: card.gloss.fromDictionary
                    text: Strings.s.dictionaryGloss
                }
                DraftTag {
                    objectName: "gloss-draft"
                    visible: card.gloss.draft
                    color: Theme.goldLight
                }
            }
        }
    }

    IconButton {
        objectName: "gloss-close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        icon: "close"
        color: Theme.cream
        toolTip: Strings.s.close
        onTapped: card.closed()
    }
}
