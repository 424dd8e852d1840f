import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Study

// Under a sentence: the toggle of its translation and, when open, the
// translation in the reading face (with the draft tag for an unreviewed
// one). Laid out in the interface's direction.
Column {
    id: block

    required property string sentenceKey
    required property string translation
    required property bool draft
    required property bool open
    readonly property alias toggle: toggle
    readonly property alias translationItem: translationText

    signal toggled

    spacing: 6
    bottomPadding: 12
    LayoutMirroring.enabled: Strings.s.rightToLeft
    LayoutMirroring.childrenInherit: true

    Pressable {
        id: toggle

        objectName: "sentence-toggle-" + block.sentenceKey
        label: block.open ? Strings.s.hideSentence : Strings.s.showSentence
        focusRadius: 6
        onTapped: block.toggled()

        Row {
            spacing: 6
            topPadding: 4
            bottomPadding: 4

            StudyGlyph {
                anchors.verticalCenter: parent.verticalCenter
                name: block.open ? "chevron-up" : "translate"
                color: Theme.goldDeep
                size: 18
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.label
                font: Theme.sans(13.5, Font.DemiBold)
                color: Theme.goldDeep
                Rectangle {
                    anchors.top: parent.baseline
                    anchors.topMargin: 3
                    width: parent.width
                    height: 1
                    color: Theme.goldDeep
                }
            }
        }
    }

    Text {
        id: translationText

        objectName: "sentence-" + block.sentenceKey
        width: block.width
        visible: block.open
        text: block.translation
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font: Theme.serif(500, 18)
        lineHeight: 1.4
        color: Theme.ink
    }

    DraftTag {
        objectName: "sentence-draft-" + block.sentenceKey
        visible: block.open && block.draft
        color: Theme.draftInk
    }
}
