import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The candle-lighting minutes of the place form: fewer and more by one, or
// by the arrow keys on the row; the default follows the Land of Israel
// choice until the learner sets it.
Item {
    id: row

    required property PlaceForm form

    objectName: "place-candles"
    width: parent ? parent.width : 360
    height: 56
    activeFocusOnTab: true

    Accessible.role: Accessible.SpinBox
    Accessible.name: Strings.s.placeCandles + " " + Strings.s.placeMinutes(row.form.candleMinutes)
    Accessible.focusable: true
    Accessible.onIncreaseAction: row.form.candleMinutes = row.form.candleMinutes + 1
    Accessible.onDecreaseAction: row.form.candleMinutes = row.form.candleMinutes - 1

    Keys.onUpPressed: row.form.candleMinutes = row.form.candleMinutes + 1
    Keys.onDownPressed: row.form.candleMinutes = row.form.candleMinutes - 1
    Keys.onRightPressed: row.form.candleMinutes = row.form.candleMinutes + (row.LayoutMirroring.enabled ? -1 : 1)
    Keys.onLeftPressed: row.form.candleMinutes = row.form.candleMinutes + (row.LayoutMirroring.enabled ? 1 : -1)

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.gold
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: stepper.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: Strings.s.placeCandles
        font: Theme.sans(16, 600)
        color: Theme.ink
    }
    Row {
        id: stepper

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        IconButton {
            objectName: "place-candles-fewer"
            icon: "minus"
            toolTip: Strings.s.placeFewer
            enabled: row.form.candleMinutes > 0
            onTapped: row.form.candleMinutes = row.form.candleMinutes - 1
        }
        Text {
            objectName: "place-candles-value"
            anchors.verticalCenter: parent.verticalCenter
            width: 92
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.placeMinutes(row.form.candleMinutes)
            font: Theme.sans(15, 700)
            color: Theme.ink
        }
        IconButton {
            objectName: "place-candles-more"
            icon: "plus"
            toolTip: Strings.s.placeMore
            enabled: row.form.candleMinutes < row.form.maxCandleMinutes
            onTapped: row.form.candleMinutes = row.form.candleMinutes + 1
        }
    }
}
