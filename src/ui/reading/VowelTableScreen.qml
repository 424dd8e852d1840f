pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Reading

// The vowel letters of Yiddish, each beside the pointing sign it stands for,
// with its sound and an example; then, when the content has them, the rules
// for reading Lashon Hakodesh words. Escape goes back through the shell.
Rectangle {
    id: screen

    readonly property VowelTable table: VowelTable {}

    objectName: "vowel-table-screen"
    color: Theme.background
    focus: true

    Keys.onPressed: event => event.accepted = page.scrollKey(event.key)

    AppBar {
        id: bar

        width: parent.width
        title: Strings.s.vowelTable
        leading: [
            IconButton {
                objectName: "vowel-back"
                icon: "arrow"
                // Back points against the reading direction.
                iconMirrored: !Strings.s.rightToLeft
                toolTip: Strings.s.back
                onTapped: Router.back()
            }
        ]
    }

    ReadingScroll {
        id: page

        objectName: "vowel-table-page"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Text {
            objectName: "vowel-table-note"
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.vowelTableNote
            font: Theme.sans(13.5)
            color: Theme.muted
        }
        Repeater {
            model: screen.table.rows

            delegate: Arrival {
                id: rowArrival

                required property var modelData
                required property int index

                x: 16
                width: parent.width - 32
                delay: 50 * rowArrival.index

                VowelRow {
                    width: parent.width
                    key: rowArrival.modelData.key
                    signs: rowArrival.modelData.signs
                    fromText: rowArrival.modelData.fromText
                    glyph: rowArrival.modelData.glyph
                    glyphSigns: rowArrival.modelData.glyphSigns
                    factLabel: rowArrival.modelData.factLabel
                    nikud: rowArrival.modelData.nikud
                    sound: rowArrival.modelData.sound
                    example: rowArrival.modelData.example
                    name: rowArrival.modelData.name
                }
            }
        }
        Item {
            width: 1
            height: 6
            visible: screen.table.hasLk
        }
        Text {
            objectName: "lk-table"
            x: 16
            width: parent.width - 32
            visible: screen.table.hasLk
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.lkTable
            font: Theme.serif(Font.Bold, 20)
            color: Theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: Strings.s.lkTable
        }
        Text {
            objectName: "lk-table-note"
            x: 24
            width: parent.width - 48
            visible: screen.table.hasLk
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.lkTableNote
            font: Theme.sans(13.5)
            color: Theme.muted
        }
        Repeater {
            model: screen.table.lkRows

            delegate: Arrival {
                id: lkArrival

                required property var modelData
                required property int index

                x: 16
                width: parent.width - 32
                delay: 50 * (screen.table.rows.length + lkArrival.index)

                VowelRow {
                    width: parent.width
                    key: lkArrival.modelData.key
                    signs: lkArrival.modelData.signs
                    fromText: lkArrival.modelData.fromText
                    glyph: lkArrival.modelData.glyph
                    glyphSigns: lkArrival.modelData.glyphSigns
                    factLabel: lkArrival.modelData.factLabel
                    nikud: lkArrival.modelData.nikud
                    sound: lkArrival.modelData.sound
                    example: lkArrival.modelData.example
                    name: lkArrival.modelData.name
                }
            }
        }
    }
}
