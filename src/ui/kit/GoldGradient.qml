import QtQuick
import Tirvanel.App

// The gold gradient, top to bottom: for gold buttons, chips and badges.
Gradient {
    GradientStop {
        position: 0
        color: Theme.goldLight
    }
    GradientStop {
        position: 1
        color: Theme.gold
    }
}
