pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The title of a two-step session (study, then the game) with a chip for
// each step, the study step's first: the current one in gold.
Column {
    id: root

    property string title
    property string currentLabel
    property string otherLabel
    // Whether the current step is the first (study) one.
    property bool currentFirst: true

    spacing: 6

    Accessible.role: Accessible.Heading
    Accessible.name: root.title

    Text {
        objectName: "phase-title"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.title
        font: Theme.sans(17, Font.ExtraBold)
        color: Theme.ink
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: root.currentFirst ? [true, false] : [false, true]

            delegate: Item {
                id: chip

                required property bool modelData
                readonly property bool isCurrent: chip.modelData

                objectName: chip.isCurrent ? "phase-current" : "phase-other"
                implicitWidth: label.implicitWidth + 20
                implicitHeight: label.implicitHeight + 6

                Rectangle {
                    objectName: "chip-fill"
                    anchors.fill: parent
                    radius: height / 2
                    gradient: GoldGradient {}
                    visible: chip.isCurrent
                }

                Text {
                    id: label

                    objectName: "chip-label"
                    anchors.centerIn: parent
                    text: chip.isCurrent ? root.currentLabel : root.otherLabel
                    font: Theme.sans(12.5, Font.Bold)
                    color: chip.isCurrent ? Theme.navyDeep : Theme.muted
                }
            }
        }
    }
}
