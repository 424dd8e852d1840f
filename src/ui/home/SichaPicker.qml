pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home

// The sheet in which the learner picks the text the home screen shows: a
// card per catalogue text and, when there is somewhere to continue, a way
// back to it. Its answer is `chosen` with a text id or "#resume"; a
// dismissal answers nothing.
BottomSheet {
    id: sheet

    required property HomeController controller
    property bool canResume
    // The entrance plays once, on the first opening.
    property bool entered: false
    readonly property int count: sheet.controller.pickerEntries.count
    readonly property int entranceMs: 70 * sheet.count + 380

    signal chosen(string answer)

    function answer(value: string) {
        sheet.chosen(value);
        sheet.close();
    }

    objectName: "sicha-picker"
    maxFraction: 0.86
    radius: 28
    navyTop: true
    handleKey: "sicha-picker-handle"

    onAboutToShow: sheet.entered = true

    // Item `order` of the list fades in and rises from 18 % of its height
    // below, in its share of the entrance.
    component Rise: Item {
        id: rise

        required property int order
        readonly property real start: Math.max(0, Math.min(rise.order / (sheet.count + 2), 1))
        readonly property real end: Math.min(rise.start + 0.55, 1)
        property real appear: Theme.reduceMotion ? 1 : 0

        width: parent ? parent.width : 0
        implicitHeight: childrenRect.height
        opacity: rise.appear
        transform: Translate {
            y: (1 - rise.appear) * rise.height * 0.18
        }

        SequentialAnimation {
            running: sheet.entered && !Theme.reduceMotion
            alwaysRunToEnd: true

            PauseAnimation {
                duration: sheet.entranceMs * rise.start
            }
            NumberAnimation {
                target: rise
                property: "appear"
                from: 0
                to: 1
                duration: sheet.entranceMs * (rise.end - rise.start)
                easing.type: Easing.OutCubic
            }
        }
    }

    header: Column {
        width: sheet.width
        bottomPadding: 18
        spacing: 6

        Text {
            objectName: "picker-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.chooseSicha
            font: Theme.serif(800, 24)
            color: Theme.cream
        }
        Text {
            objectName: "picker-summary"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.controller.pickerSummary
            font: Theme.bodyMedium
            color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.8)
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 14
        }
    }

    Item {
        width: parent.width
        height: 12
    }

    Column {
        objectName: "picker-list"
        width: parent.width
        spacing: 12

        Repeater {
            model: sheet.controller.pickerEntries

            delegate: Rise {
                id: slot

                required property int index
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

                order: slot.index

                PickerCard {
                    width: slot.width
                    textId: slot.textId
                    work: slot.work
                    kindLabel: slot.kindLabel
                    ordinal: slot.ordinal
                    doneCount: slot.doneCount
                    isCurrent: slot.isCurrent
                    complete: slot.complete
                    fraction: slot.fraction
                    tag: slot.tag
                    tagKind: slot.tagKind
                    progressLine: slot.progressLine
                    onTapped: sheet.answer(slot.textId)
                }
            }
        }
    }

    Rise {
        order: sheet.count
        visible: sheet.canResume

        Item {
            width: parent.width
            height: resume.height + 20

            GoldButton {
                id: resume

                objectName: "picker-resume"
                y: 20
                anchors.horizontalCenter: parent.horizontalCenter
                text: Strings.s.resumeWhereLeft
                icon: "play"
                iconMirrored: Strings.s.rightToLeft
                onTapped: sheet.answer("#resume")
            }
        }
    }

    // Room above the bottom edge (this Qt reports no safe-area inset).
    Item {
        width: parent.width
        height: 16
    }
}
