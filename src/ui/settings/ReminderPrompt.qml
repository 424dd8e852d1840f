pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Home, with the one-time invitation to a daily reminder over it. It decides
// once, after home is first the page shown, and only where the platform can
// deliver reminders.
FocusScope {
    id: prompt

    default property alias content: holder.data
    property bool decided: false

    function decide() {
        if (prompt.decided || !prompt.visible)
            return;
        prompt.decided = true;
        if (flow.takeInvitation())
            ask.open();
    }

    Component.onCompleted: Qt.callLater(prompt.decide)
    onVisibleChanged: Qt.callLater(prompt.decide)

    Item {
        id: holder

        anchors.fill: parent
    }

    ReminderFlow {
        id: flow

        onBlockedAsked: blocked.open()
        onMessage: (text, duration) => {
            messages.duration = duration > 0 ? duration : 4000;
            messages.show(text);
        }
        onHideMessage: messages.hide()
    }

    ReminderAskSheet {
        id: ask

        flow: flow
        onCityAsked: cities.open()
        onTimeAsked: minutes => picker.openAt(flow.hourOf(minutes), flow.minuteOf(minutes))
    }

    ReminderTimePicker {
        id: picker

        onPicked: minutes => ask.working = minutes
    }

    ReminderBlockedDialog {
        id: blocked

        onAnswered: openSettings => flow.answerBlocked(openSettings)
    }

    CityPicker {
        id: cities
    }

    MessageBar {
        id: messages

        objectName: "reminder-message"
    }
}
