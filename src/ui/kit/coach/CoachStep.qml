import QtQml
import QtQuick

// One step of a CoachTour: the element it points at (null for none), its
// card's title and text, and `enter`, emitted each time the step becomes the
// current one, before it is drawn (`onEnter: ...` opens what the step shows).
QtObject {
    property Item target: null
    property string title
    property string body

    signal enter
}
