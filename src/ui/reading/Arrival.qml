import QtQuick
import Tirvanel.App

// Brings its content in once made: after `delay` ms it rises 18 into place
// and fades in over 380 ms. With reduced motion the content is simply there.
Item {
    id: root

    property int delay: 0
    default property alias content: holder.data
    property real progress: Theme.reduceMotion ? 1 : 0

    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        width: root.width
        height: root.height
        opacity: root.progress
        transform: Translate {
            y: (1 - root.progress) * 18
        }
    }

    Component.onCompleted: if (!Theme.reduceMotion) entrance.start()

    SequentialAnimation {
        id: entrance

        PauseAnimation {
            duration: root.delay
        }
        NumberAnimation {
            target: root
            property: "progress"
            from: 0
            to: 1
            duration: 380
            easing.type: Easing.OutCubic
        }
    }
}
