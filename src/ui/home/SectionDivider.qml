import QtQuick
import Tirvanel.App

// A section's title across the journey: the title in a rounded pill between
// two thin lines that fade out towards the edges, a small diamond each side.
Item {
    id: root

    property string title

    implicitHeight: 40
    Accessible.role: Accessible.Heading
    Accessible.name: root.title

    component Line: Rectangle {
        id: line

        // The end that lies against the pill, where the line is strongest.
        property bool strongAtRight

        anchors.verticalCenter: parent.verticalCenter
        height: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: line.strongAtRight ? "transparent" : Theme.line
            }
            GradientStop {
                position: 1
                color: line.strongAtRight ? Theme.line : "transparent"
            }
        }
    }

    component Diamond: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 7
        height: 7
        rotation: 45
        color: Theme.gold
        antialiasing: true
    }

    Rectangle {
        id: pill

        anchors.centerIn: parent
        width: Math.min(label.implicitWidth + 28, root.width - 96)
        height: 30
        radius: 15
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        Text {
            id: label

            anchors.centerIn: parent
            width: Math.min(implicitWidth, pill.width - 28)
            elide: Text.ElideRight
            text: root.title
            font: Theme.sans(14, Font.Bold)
            color: Theme.muted
        }
    }

    Diamond {
        id: leftDiamond

        x: pill.x - 16
    }
    Diamond {
        id: rightDiamond

        x: pill.x + pill.width + 9
    }
    Line {
        x: 16
        width: Math.max(0, leftDiamond.x - 6 - x)
        strongAtRight: true
    }
    Line {
        x: rightDiamond.x + 13
        width: Math.max(0, root.width - 16 - x)
        strongAtRight: false
    }
}
