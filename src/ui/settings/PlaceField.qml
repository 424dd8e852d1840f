import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// One typed value of the place form: its label, the field, and below it the
// hint or, while the value is wrong, the one line that says why. The owner
// keeps `text` in the form and fills the field once.
Column {
    id: field

    required property string label
    property string hint
    property string error
    property string key
    property bool numeric: false
    property string placeholder
    property alias text: input.text
    property alias input: input

    signal edited(string text)
    signal focused

    width: parent ? parent.width : 360
    spacing: 4

    Text {
        width: parent.width
        text: field.label
        font: Theme.sans(13.5, Font.DemiBold)
        color: Theme.ink
    }
    TextField {
        id: input

        objectName: field.key
        width: parent.width
        font: Theme.sans(16)
        color: Theme.ink
        placeholderText: field.placeholder
        placeholderTextColor: Theme.muted
        inputMethodHints: field.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNoPredictiveText
        Accessible.name: field.label
        Accessible.description: field.error !== "" ? field.error : field.hint
        onTextEdited: field.edited(input.text)
        onActiveFocusChanged: {
            if (input.activeFocus)
                field.focused();
        }
    }
    Text {
        objectName: field.key + "-" + (field.error !== "" ? "error" : "hint")
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
        text: field.error !== "" ? field.error : field.hint
        font: Theme.sans(12.5, field.error !== "" ? 600 : 400)
        color: field.error !== "" ? Theme.danger : Theme.muted
    }
}
