import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One control in the gallery: its name, then its states side by side,
// wrapping to the width.
Column {
    id: section

    required property string title
    default property alias content: flow.data

    width: parent ? parent.width : 360
    spacing: 10

    Text {
        text: section.title
        font: Theme.titleMedium
        color: Theme.goldDeep
        Accessible.role: Accessible.Heading
        Accessible.name: section.title
    }

    Flow {
        id: flow

        width: section.width
        spacing: 12
    }

    Rectangle {
        width: section.width
        height: 1
        color: Theme.line
    }
}
