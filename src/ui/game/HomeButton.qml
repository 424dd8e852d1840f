import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The round home button of a navy screen: the kit's icon button in cream.
IconButton {
    icon: "home"
    toolTip: Strings.s.home
    color: Theme.cream
}
