pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App

// Progress through a game's questions: one segment per question, gold when
// answered right, red when wrong, plain while ahead; the current one stands
// a little taller with a gold frame.
Item {
    id: root

    // One entry per answered question, in order: whether it was right.
    property list<bool> results
    property int total
    property int current

    implicitWidth: 240
    implicitHeight: 10

    Accessible.role: Accessible.ProgressBar
    Accessible.name: root.results.length + " / " + root.total

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 2

        Repeater {
            model: root.total

            delegate: Item {
                id: segment

                required property int index
                readonly property bool answered: segment.index < root.results.length
                readonly property bool rightAnswer: segment.answered && root.results[segment.index]
                readonly property bool isCurrent: segment.index === root.current
                // The colours at its top and bottom.
                readonly property color topColor: segment.rightAnswer ? Theme.goldLight : segment.answered ? Theme.danger : Theme.line
                readonly property color bottomColor: segment.rightAnswer ? Theme.gold : segment.answered ? Theme.danger : Theme.line

                objectName: "segment-" + segment.index
                width: (root.width - 2 * (root.total - 1)) / root.total
                height: 10

                Rectangle {
                    objectName: "bar"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: segment.isCurrent ? 10 : 8
                    radius: 6
                    border.width: segment.isCurrent ? 1.5 : 0
                    border.color: Theme.gold
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: segment.topColor

                            Behavior on color {
                                enabled: !Theme.reduceMotion

                                ColorAnimation {
                                    duration: 300
                                }
                            }
                        }
                        GradientStop {
                            position: 1
                            color: segment.bottomColor

                            Behavior on color {
                                enabled: !Theme.reduceMotion

                                ColorAnimation {
                                    duration: 300
                                }
                            }
                        }
                    }

                    Behavior on height {
                        enabled: !Theme.reduceMotion

                        NumberAnimation {
                            duration: 300
                            easing.type: Easing.OutBack
                        }
                    }
                }
            }
        }
    }
}
