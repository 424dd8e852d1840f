pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.Kit

// The round's three stars, the middle one larger and raised, popping in one
// after another; a filled star is wrapped in sparkles keyed from the start,
// so they never fire while the summary lives.
Item {
    id: stars

    property int filled

    implicitWidth: starRow.width
    implicitHeight: 112

    Accessible.role: Accessible.StaticText
    Accessible.name: stars.filled + " / 3"

    Row {
        id: starRow

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        Repeater {
            model: 3

            delegate: PopIn {
                id: pop

                required property int index
                readonly property int position: index + 1
                readonly property real starSize: position === 2 ? 80 : 64
                readonly property bool lit: position <= stars.filled

                objectName: "decode-star-" + position
                anchors.bottom: parent.bottom
                anchors.bottomMargin: position === 2 ? 24 : 0
                width: starSize
                height: starSize
                delay: position * 280 - 30
                startScale: 0.4

                Sparkles {
                    trigger: pop.lit ? "star" + pop.position : undefined
                    spread: 70

                    BigStar {
                        filled: pop.lit
                        size: pop.starSize
                    }
                }
            }
        }
    }
}
