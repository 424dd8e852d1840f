import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// The streak calendar in a bottom sheet, at most 90 % of the window's
// height. Every opening starts at the current month.
BottomSheet {
    id: sheet

    readonly property StreakMonth month: StreakMonth {}

    objectName: "streak-calendar"
    maxFraction: 0.9

    onAboutToShow: sheet.month.reset()

    StreakCalendar {
        objectName: "streak-calendar-content"
        // The sheet's column (a Popup's own contentWidth is its implicit one).
        width: parent ? parent.width : 0
        month: sheet.month
    }
}
