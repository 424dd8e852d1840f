import QtQuick
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// One text in the sicha picker: its place in a progress ring, its kind and
// tag, its title and how many of its passages are done. The home text's card
// is tinted and framed more strongly. Tab reaches it; Enter or Space picks it.
Pressable {
    id: card

    required property string textId
    required property string work
    required property string kindLabel
    required property string ordinal
    required property int doneCount
    required property bool isCurrent
    required property bool complete
    required property real fraction
    required property string tag
    required property string tagKind
    required property string progressLine

    objectName: "pick-" + card.textId
    label: card.work
    haptic: true
    focusRadius: 18
    implicitHeight: row.implicitHeight + 28

    SoftShadow {
        anchors.fill: face
        radius: face.radius
        color: Theme.navyDeep
        strength: card.isCurrent ? 0.3 : 0.14
        blur: card.isCurrent ? 18 : 10
        offsetY: card.isCurrent ? 6 : 3
    }

    Rectangle {
        id: face

        width: card.width
        height: card.height
        radius: 18
        color: card.isCurrent ? Qt.tint(Theme.card, Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.12)) : Theme.card
        border.width: card.isCurrent ? 1.6 : 1
        border.color: card.isCurrent ? Theme.gold : Theme.line
    }

    RowLayout {
        id: row

        x: 14
        y: 14
        width: card.width - 28
        spacing: 12

        Ring {
            size: 62
            strokeWidth: 4
            value: card.complete ? 1 : card.fraction
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                objectName: "coin"
                width: 48
                height: 48
                radius: 24
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: card.complete ? Theme.goldLight : card.doneCount > 0 ? Theme.navy : Theme.raised
                    }
                    GradientStop {
                        position: 1
                        color: card.complete ? Theme.gold : card.doneCount > 0 ? Theme.navyDeep : Theme.line
                    }
                }

                Icon {
                    anchors.centerIn: parent
                    visible: card.complete
                    name: "check"
                    size: 24
                    color: Theme.navyDeep
                }
                Text {
                    objectName: "ordinal"
                    anchors.centerIn: parent
                    visible: !card.complete
                    text: card.ordinal
                    font: Theme.sans(18, Font.Bold)
                    color: card.doneCount > 0 ? Theme.cream : Theme.ink
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "kind"
                    Layout.fillWidth: true
                    text: card.kindLabel
                    font: Theme.labelMedium
                    color: Theme.muted
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "tag"
                    visible: card.tagKind !== ""
                    implicitWidth: tagRow.implicitWidth + 16
                    implicitHeight: 22
                    radius: 11
                    color: card.tagKind === "new" ? Theme.gold : card.tagKind === "complete" ? Theme.successSoft : Theme.raised

                    Row {
                        id: tagRow

                        anchors.centerIn: parent
                        spacing: 4

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: card.tagKind === "complete"
                            name: "check"
                            size: 14
                            color: Theme.success
                        }
                        Text {
                            objectName: "tag-text"
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.tag
                            font: Theme.sans(12, Font.Bold)
                            color: card.tagKind === "new" ? Theme.navyDeep : card.tagKind === "complete" ? Theme.success : Theme.ink
                        }
                    }
                }
            }
            Text {
                objectName: "work"
                Layout.fillWidth: true
                text: card.work
                // The work's own title reads right to left in any interface.
                horizontalAlignment: Text.AlignRight
                LayoutMirroring.enabled: false
                textFormat: Text.PlainText
                font: Theme.serif(700, 18)
                color: Theme.ink
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: Theme.line

                Rectangle {
                    objectName: "bar"
                    width: parent.width * Math.max(0, Math.min(card.fraction, 1))
                    height: parent.height
                    radius: 3
                    color: Theme.gold
                }
            }
            Text {
                objectName: "progress"
                text: card.progressLine
                font: Theme.bodySmall
                color: Theme.muted
            }
        }

        Icon {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron"
            size: 20
            color: Theme.muted
            mirror: Strings.s.rightToLeft
        }
    }
}
