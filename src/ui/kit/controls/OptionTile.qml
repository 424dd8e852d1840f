import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// One answer of a multiple-choice question: a lettered badge and the
// option's text on a rounded tile. `optionState` colours it: a right answer
// (`Correct`) turns green with a check and sparkles, a wrong one red with a cross and a
// shake; `Revealed` shows the right answer after a wrong choice, `Dimmed`
// fades the options no longer in play. Without an action it is
// `enabled: false`. `textFont` replaces the text's style.
Pressable {
    id: root

    // `Correct`, as `Right` already names an Item's transform origin.
    enum OptionState {
        Idle,
        Correct,
        Revealed,
        Wrong,
        Dimmed
    }

    required property int index
    required property string text
    property int optionState: OptionTile.Idle
    property font textFont: Theme.sans(17, Font.DemiBold)

    // Colours of the current state; the states below set them.
    property color fillColor: Theme.card
    property color borderColor: Theme.line
    property color textColor: Theme.ink
    property color badgeColor: Theme.raised
    property color letterColor: Theme.goldDeep
    property string mark
    // White marks on the green and red badges are part of the design.
    readonly property color onSignal: "white"

    label: root.text
    focusRadius: 18
    implicitWidth: 320
    implicitHeight: tile.height + 4

    states: [
        State {
            name: "right"
            when: root.optionState === OptionTile.Correct || root.optionState === OptionTile.Revealed
            PropertyChanges {
                target: root
                fillColor: Theme.successSoft
                borderColor: Theme.success
                badgeColor: Theme.success
                mark: "check"
            }
        },
        State {
            name: "wrong"
            when: root.optionState === OptionTile.Wrong
            PropertyChanges {
                target: root
                fillColor: Theme.dangerSoft
                borderColor: Theme.danger
                badgeColor: Theme.danger
                mark: "cross"
            }
        },
        State {
            name: "dimmed"
            when: root.optionState === OptionTile.Dimmed
            PropertyChanges {
                target: root
                textColor: Theme.muted
                letterColor: Theme.muted
                opacity: 0.55
            }
        }
    ]

    Behavior on opacity {
        enabled: !Theme.reduceMotion

        NumberAnimation {
            duration: 200
        }
    }

    // A right answer throws sparks; a wrong one shakes the tile.
    Sparkles {
        anchors.fill: parent
        trigger: root.optionState === OptionTile.Correct ? true : null
        spread: 120

        Shake {
            anchors.fill: parent
            trigger: root.optionState === OptionTile.Wrong ? true : null

            // The shadow: the border colour, lowered under the tile.
            Rectangle {
                y: 4
                width: tile.width
                height: tile.height
                radius: 18
                color: root.borderColor

                Behavior on color {
                    enabled: !Theme.reduceMotion

                    ColorAnimation {
                        duration: 200
                    }
                }
            }

            Rectangle {
                id: tile

                objectName: "tile"
                width: parent.width
                height: Math.max(badge.height, body.implicitHeight) + 28
                radius: 18
                color: root.fillColor
                border.width: 2
                border.color: root.borderColor

                Behavior on color {
                    enabled: !Theme.reduceMotion

                    ColorAnimation {
                        duration: 200
                    }
                }
                Behavior on border.color {
                    enabled: !Theme.reduceMotion

                    ColorAnimation {
                        duration: 200
                    }
                }

                Rectangle {
                    id: badge

                    objectName: "badge"
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    radius: 10
                    color: root.badgeColor

                    Behavior on color {
                        enabled: !Theme.reduceMotion

                        ColorAnimation {
                            duration: 200
                        }
                    }

                    Text {
                        objectName: "letter"
                        anchors.centerIn: parent
                        text: "אבגדה".charAt(root.index)
                        font: Theme.sans(17, Font.ExtraBold)
                        color: root.letterColor
                        visible: root.mark === ""
                    }
                    Icon {
                        objectName: "mark"
                        anchors.centerIn: parent
                        name: root.mark
                        size: 20
                        color: root.onSignal
                        visible: root.mark !== ""
                    }
                }

                Text {
                    id: body

                    objectName: "text"
                    anchors.left: badge.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.text
                    font: root.textFont
                    color: root.textColor
                    wrapMode: Text.Wrap
                    // 1.3 times the size, whatever the face's own line gap.
                    lineHeightMode: Text.FixedHeight
                    lineHeight: root.textFont.pixelSize * 1.3

                    Behavior on color {
                        enabled: !Theme.reduceMotion

                        ColorAnimation {
                            duration: 200
                        }
                    }
                }
            }
        }
    }
}
