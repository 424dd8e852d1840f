pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// A row of joined choices of which one is selected (language, theme, reading
// size). Each option is {value, label}, {value, label, icon}, or {value,
// label, glyph, glyphScale}: a letter of the reading face shown at that scale
// in place of the label, which stays the segment's accessible name. The
// selected one shows a check (in its icon's place). Choosing one emits `chosen`, and the owner
// sets `value`. Arrow keys move the choice, as in a radio group.
Rectangle {
    id: group

    // [{value: string, label: string, icon: string (optional),
    //   glyph: string (optional), glyphScale: real (with a glyph)}, ...]
    required property var options
    property string value

    signal chosen(string value)

    function choose(step: int) {
        const here = group.options.findIndex(option => option.value === group.value);
        const next = Math.max(0, Math.min(group.options.length - 1, here + step));
        if (next !== here) {
            group.chosen(group.options[next].value);
        }
    }

    implicitHeight: 44
    implicitWidth: row.implicitWidth
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Theme.line
    activeFocusOnTab: true

    Accessible.role: Accessible.Grouping

    Keys.onLeftPressed: group.choose(group.LayoutMirroring.enabled ? 1 : -1)
    Keys.onRightPressed: group.choose(group.LayoutMirroring.enabled ? -1 : 1)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
        visible: group.activeFocus
    }

    Row {
        id: row

        anchors.fill: parent

        Repeater {
            model: group.options

            delegate: Rectangle {
                id: segment

                required property var modelData
                required property int index
                readonly property bool selected: segment.modelData.value === group.value
                // What a driven run reads as the segment's state.
                readonly property bool checked: segment.selected

                objectName: group.objectName + "-" + segment.modelData.value
                width: group.width / group.options.length
                height: group.height
                radius: group.radius
                color: segment.selected ? Theme.raised : "transparent"

                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.modelData.label
                Accessible.checkable: true
                Accessible.checked: segment.selected
                Accessible.onPressAction: group.chosen(segment.modelData.value)

                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: segment.selected || name !== ""
                        name: segment.selected ? "check" : segment.modelData.icon ?? ""
                        size: 16
                        color: segment.selected ? Theme.ink : Theme.muted
                    }
                    Text {
                        readonly property string glyph: segment.modelData.glyph ?? ""

                        anchors.verticalCenter: parent.verticalCenter
                        // The icon and its gap take 22; 4 stay free on each side.
                        width: Math.min(implicitWidth, segment.width - 30)
                        elide: Text.ElideRight
                        text: glyph !== "" ? glyph : segment.modelData.label
                        font: glyph !== "" ? Theme.serif(Font.Bold, 17 * segment.modelData.glyphScale) : Theme.segmented
                        color: segment.selected ? Theme.ink : Theme.muted
                    }
                }

                TapHandler {
                    onTapped: group.chosen(segment.modelData.value)
                }
            }
        }
    }
}
