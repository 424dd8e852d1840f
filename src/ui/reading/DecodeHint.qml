import QtQuick
import QtQuick.Shapes
import Tirvanel.App

// After a first miss: another try is open, and the name of the rule that
// the wrong reading broke.
Rectangle {
    id: hint

    property string rule

    objectName: "decode-hint"
    implicitHeight: row.implicitHeight + 28
    radius: 16
    color: Qt.tint(Theme.card, Qt.rgba(Theme.goldLight.r, Theme.goldLight.g, Theme.goldLight.b, 0.3))
    border.width: 1.5
    border.color: Theme.gold

    Accessible.role: Accessible.AlertMessage
    Accessible.name: hint.rule === "" ? Strings.s.secondTry : Strings.s.secondTry + ". " + hint.rule

    Row {
        id: row

        x: 14
        y: 14
        width: hint.width - 28
        spacing: 12

        // A light bulb, on the kit's 24 grid (the kit has no bulb of its own).
        Shape {
            width: 26
            height: 26
            antialiasing: true
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                scale: Qt.size(26 / 24, 26 / 24)
                strokeWidth: 1.9
                strokeColor: Theme.goldDeep
                fillColor: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.35)
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathSvg {
                    path: "M12 2.8 A6.4 6.4 0 0 0 8.3 14.4 C9 15 9.4 15.8 9.4 16.6 V17.4 H14.6 V16.6 C14.6 15.8 15 15 15.7 14.4 A6.4 6.4 0 0 0 12 2.8 Z"
                }
            }
            ShapePath {
                scale: Qt.size(26 / 24, 26 / 24)
                strokeWidth: 1.9
                strokeColor: Theme.goldDeep
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathSvg {
                    path: "M9.6 20 H14.4 M10.6 22.4 H13.4"
                }
            }
        }

        Column {
            width: row.width - 26 - row.spacing
            spacing: 3

            Text {
                objectName: "decode-second-try"
                width: parent.width
                text: Strings.s.secondTry
                font: Theme.sans(15.5, Font.ExtraBold)
                color: Theme.ink
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "decode-hint-rule"
                width: parent.width
                visible: text !== ""
                text: hint.rule
                font: Theme.sans(14, Font.DemiBold)
                color: Theme.goldDeep
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
        }
    }
}
