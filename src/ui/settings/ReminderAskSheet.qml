pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The one-time invitation to a daily reminder: the city the times follow,
// the time (a working copy, stored only on "Yes"), yes and not now.
BottomSheet {
    id: sheet

    required property ReminderFlow flow
    // The time the sheet offers; stored only when the learner accepts.
    property int working: SettingsNotifier.reminderMinutes

    signal cityAsked
    signal timeAsked(int minutes)

    objectName: "reminder-ask"

    onAboutToShow: sheet.working = SettingsNotifier.reminderMinutes
    onOpened: yes.forceActiveFocus()

    Connections {
        target: sheet.flow

        function onFinished() {
            sheet.close();
        }
    }

    Item {
        width: sheet.bodyWidth
        height: 8
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 32
        color: Theme.raised

        ReminderIcon {
            anchors.centerIn: parent
            name: "bell"
            size: 34
            color: Theme.goldDeep
        }
    }
    Item {
        width: sheet.bodyWidth
        height: 12
    }
    Text {
        objectName: "reminder-ask-title"
        width: sheet.bodyWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Strings.s.reminderAskTitle
        font: Theme.sans(22, Font.ExtraBold)
        color: Theme.ink
    }
    Item {
        width: sheet.bodyWidth
        height: 8
    }
    Text {
        objectName: "reminder-ask-body"
        width: sheet.bodyWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Strings.s.reminderAskBody
        font: Theme.sans(15)
        lineHeight: 1.25
        color: Theme.muted
    }
    Item {
        width: sheet.bodyWidth
        height: 16
    }
    Pressable {
        objectName: "reminder-ask-city"
        width: sheet.bodyWidth
        height: cityColumn.implicitHeight + 24
        label: sheet.flow.cityName + ", " + Strings.s.firstCity + " · " + Strings.s.firstCityNote
        focusRadius: 14
        onTapped: sheet.cityAsked()

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.card
            border.width: 1
            border.color: Theme.line

            ReminderIcon {
                id: place

                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "place"
                color: Theme.goldDeep
            }
            Column {
                id: cityColumn

                anchors.left: place.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    objectName: "reminder-ask-city-name"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: sheet.flow.cityName
                    font: Theme.sans(16, Font.Bold)
                    color: Theme.ink
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: Strings.s.firstCity + " · " + Strings.s.firstCityNote
                    font: Theme.sans(13)
                    color: Theme.muted
                }
            }
        }
    }
    Item {
        width: sheet.bodyWidth
        height: 12
    }
    Pressable {
        objectName: "reminder-ask-time"
        width: sheet.bodyWidth
        height: 72
        label: Strings.s.reminderTime + ", " + timeText.text
        focusRadius: 14
        onTapped: sheet.timeAsked(sheet.working)

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.raised

            Row {
                anchors.centerIn: parent
                spacing: 12

                ReminderIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "clock"
                    size: 28
                    color: Theme.goldDeep
                }
                Text {
                    id: timeText

                    objectName: "reminder-ask-time-text"
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.flow.formatTime(sheet.working)
                    font: Theme.sans(34, Font.ExtraBold)
                    color: Theme.ink
                }
            }
        }
    }
    Item {
        width: sheet.bodyWidth
        height: 18
    }
    GoldButton {
        id: yes

        objectName: "reminder-ask-yes"
        width: sheet.bodyWidth
        fill: true
        text: Strings.s.reminderYes
        enabled: !sheet.flow.busy
        onTapped: sheet.flow.enable(sheet.working)
    }
    Item {
        width: sheet.bodyWidth
        height: 6
    }
    Pressable {
        objectName: "reminder-ask-later"
        anchors.horizontalCenter: parent.horizontalCenter
        width: laterText.implicitWidth + 32
        height: 44
        label: Strings.s.reminderLater
        onTapped: sheet.close()

        Text {
            id: laterText

            anchors.centerIn: parent
            text: Strings.s.reminderLater
            font: Theme.sans(16, Font.Bold)
            color: Theme.goldDeep
        }
    }
}
