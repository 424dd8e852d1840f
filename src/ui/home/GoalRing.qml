import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Today's goal as a gold ring on the navy surface, with the goal's icon
// ("book", "check" or "moon") in its middle.
Ring {
    id: ring

    required property string iconName

    size: 76
    strokeWidth: 7
    trackColor: Qt.rgba(1, 1, 1, 0.16)

    Icon {
        name: ring.iconName
        size: ring.size * 0.42
        color: ring.iconName === "book" ? Theme.cream : Theme.goldLight
    }
}
