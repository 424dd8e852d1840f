import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Tells the learner once about a text new in this release: its kind, title
// and passages, with the way to it (`go`) or `later`. A dismissal answers
// nothing.
BottomSheet {
    id: sheet

    required property HomeController controller

    signal go
    signal later

    objectName: "new-sicha-sheet"
    handleKey: "new-sicha-handle"

    Column {
        width: parent.width
        topPadding: 8
        bottomPadding: 8
        spacing: 10

        Text {
            objectName: "new-sicha-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.newSichaTitle
            font: Theme.serif(800, 26)
            color: Theme.ink
        }
        Text {
            objectName: "new-sicha-kind"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.controller.announceKind
            font: Theme.labelLarge
            color: Theme.goldDeep
        }
        Text {
            objectName: "new-sicha-work"
            width: parent.width
            // The work's own title reads right to left in any interface.
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
            textFormat: Text.PlainText
            text: sheet.controller.announceWork
            font: Theme.serif(700, 22)
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "new-sicha-line"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.controller.announceLine
            font: Theme.bodyMedium
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: 6
        }
        GoldButton {
            objectName: "new-sicha-go"
            width: parent.width
            fill: true
            text: Strings.s.toSicha
            icon: "arrow-down"
            onTapped: {
                sheet.go();
                sheet.close();
            }
        }
        GoldButton {
            objectName: "new-sicha-later"
            width: parent.width
            fill: true
            tone: GoldButton.Ghost
            text: Strings.s.later
            onTapped: {
                sheet.later();
                sheet.close();
            }
        }
    }
}
