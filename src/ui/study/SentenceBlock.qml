pragma ComponentBehavior: Bound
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

    signal toggled

    spacing: 6
    bottomPadding: 12
    LayoutMirroring.enabled: Strings.s.rightToLeft
    LayoutMirroring.childrenInherit: true

    // A compact text button; lighter than the kit's pressable, since a long
    // passage has many of them.
    Item {
        id: toggle

        readonly property string label: block.open ? Strings.s.hideSentence : Strings.s.showSentence

        objectName: "sentence-toggle-" + block.sentenceKey
        width: row.implicitWidth
        height: row.implicitHeight
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: toggle.label
        Accessible.focusable: true
        Accessible.onPressAction: block.toggled()
        Keys.onReturnPressed: block.toggled()
        Keys.onEnterPressed: block.toggled()
        Keys.onSpacePressed: block.toggled()

        Row {
            id: row

            spacing: 6
            topPadding: 4
            bottomPadding: 4

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: block.open ? "chevron-up" : "translate"
                color: Theme.goldDeep
                size: 18
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.label
                font.family: Theme.sansFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.underline: true
                color: Theme.goldDeep
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: Theme.gold
            visible: toggle.activeFocus
        }

        TapHandler {
            onTapped: block.toggled()
        }
    }

    // Made only while open: most translations are never opened.
    Repeater {
        model: block.open ? 1 : 0

        delegate: Column {
            width: block.width
            spacing: 6

            Text {
                objectName: "sentence-" + block.sentenceKey
                width: block.width
                text: block.translation
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.serif(500, 18 * Theme.readingScale)
                lineHeight: 1.4
                color: Theme.ink
            }
            DraftTag {
                objectName: "sentence-draft-" + block.sentenceKey
                visible: block.draft
                color: Theme.draftInk
            }
        }
    }
}
