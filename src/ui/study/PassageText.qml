pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Study

// The passage in Yiddish, right to left whatever the interface language:
// section headers, runs of words and, after each sentence's last word, that
// sentence's block. Glossed words are underlined and tappable. When the
// selection or the reveal serial changes, the selected word is scrolled into
// view once the gloss card below has had time to take its space.
Column {
    id: passage

    required property PassageLayoutModel layout
    required property int revealSerial
    required property string selectedKey
    required property string firstSentenceKey
    // The list the passage scrolls in.
    property Flickable flickable
    // The toggle of the first sentence of the first paragraph, once shown.
    property Item firstSentenceToggle: null
    property PassageWord revealTarget: null

    signal wordTapped(string key)
    signal sentenceToggled(string key)

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Shows `box` of `item`, grown by `margin`, over 250 ms.
    function reveal(item: Item, box: rect, margin: real): void {
        const area = item.mapToItem(passage.flickable.contentItem, box);
        scroll.to = StudyScroll.contentYShowing(passage.flickable.contentY, passage.flickable.height, passage.flickable.contentHeight, area.y - margin, area.y + area.height + margin);
        scroll.restart();
    }

    // The serial and the selection change together; the timer looks at the
    // selection only when it fires.
    onRevealSerialChanged: revealDelay.restart()

    Timer {
        id: revealDelay

        interval: 320
        onTriggered: if (passage.selectedKey !== "" && passage.revealTarget && passage.flickable) passage.reveal(passage.revealTarget, passage.revealTarget.coreBox(), 16)
    }

    NumberAnimation {
        id: scroll

        target: passage.flickable
        property: "contentY"
        duration: Theme.reduceMotion ? 0 : 250
        easing.type: Easing.OutCubic
    }

    Repeater {
        model: passage.layout

        // Each block makes only the part of its kind.
        delegate: Column {
            id: block

            required property string kind
            required property string label
            required property string name
            required property PassageRunModel words
            required property bool paragraphEnd
            required property string sentenceKey
            required property string translation
            required property bool draft
            required property bool open

            width: passage.width

            Repeater {
                model: block.kind === "header" ? 1 : 0

                delegate: SectionHeader {
                    width: block.width
                    label: block.label
                }
            }
            Repeater {
                model: block.kind === "run" ? 1 : 0

                delegate: Item {
                    objectName: "run-" + block.name
                    width: block.width
                    implicitHeight: words.implicitHeight + (block.paragraphEnd ? 12 : 0)

                    PassageRun {
                        id: words

                        width: parent.width
                        words: block.words
                        onWordTapped: key => passage.wordTapped(key)
                        onWordSelected: word => passage.revealTarget = word
                    }
                }
            }
            Repeater {
                model: block.kind === "sentence" ? 1 : 0

                delegate: SentenceBlock {
                    id: sentenceBlock

                    width: block.width
                    sentenceKey: block.sentenceKey
                    translation: block.translation
                    draft: block.draft
                    open: block.open
                    onToggled: passage.sentenceToggled(block.sentenceKey)
                    // A translation just opened is scrolled into view after its first frame.
                    onOpenChanged: if (sentenceBlock.open && passage.flickable) opened.enabled = true
                    Component.onCompleted: if (block.sentenceKey === passage.firstSentenceKey) passage.firstSentenceToggle = sentenceBlock.toggle

                    Connections {
                        id: opened

                        enabled: false
                        target: sentenceBlock.Window.window
                        function onFrameSwapped() {
                            opened.enabled = false;
                            passage.reveal(sentenceBlock, Qt.rect(0, 0, sentenceBlock.width, sentenceBlock.height), 8);
                        }
                    }
                }
            }
        }
    }
}
