import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The rank ladder in a bottom sheet, at most 85 % of the window's height
// (the ladder scrolls inside).
BottomSheet {
    id: sheet

    property int points

    objectName: "rank-ladder"

    RankLadder {
        objectName: "rank-ladder-content"
        width: sheet.bodyWidth
        points: sheet.points
    }
}
