import QtQuick
import Tirvanel.App
import Tirvanel.Study

// Where the gloss card opens, under the passage. Opening, closing and a
// change to another meaning grow the area from its top edge while the card
// fades in, over 260 ms (at once with reduced motion); another word of the
// same meaning keeps the card as it is.
Item {
    id: area

    required property bool shown
    required property glossCardText gloss
    property real maxHeight: 400
    readonly property alias card: card

    signal closed
    signal vowelsRequested

    readonly property int duration: Theme.reduceMotion ? 0 : 260

    implicitHeight: area.shown ? card.implicitHeight + 12 : 0
    clip: true

    Behavior on implicitHeight {
        enabled: !Theme.reduceMotion
        NumberAnimation {
            duration: area.duration
            easing.type: Easing.OutCubic
        }
    }

    // A new meaning fades in.
    onGlossChanged: if (area.shown && !Theme.reduceMotion) fadeIn.restart()
    onShownChanged: if (area.shown && !Theme.reduceMotion) fadeIn.restart()

    NumberAnimation {
        id: fadeIn

        target: card
        property: "opacity"
        from: 0
        to: 1
        duration: area.duration
        easing.type: Easing.OutCubic
    }

    GlossCard {
        id: card

        x: 12
        y: 0
        width: area.width - 24
        visible: area.shown || area.height > 0
        gloss: area.gloss
        maxHeight: area.maxHeight
        onClosed: area.closed()
        onVowelsRequested: area.vowelsRequested()
    }
}
