import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The foot of the study screen: how many tapped words the game asks first,
// and the way on to the game.
Column {
    id: bottom

    required property string markedLine
    readonly property alias readyButton: ready

    signal readyTapped

    spacing: 8
    topPadding: 8
    bottomPadding: 12

    Text {
        objectName: "marked-first"
        width: bottom.width
        visible: bottom.markedLine !== ""
        text: bottom.markedLine
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.sans(13.5, Font.DemiBold)
        color: Theme.goldDeep
    }

    GoldButton {
        id: ready

        objectName: "ready"
        width: bottom.width
        text: Strings.s.ready
        icon: "play"
        iconMirrored: bottom.LayoutMirroring.enabled
        onTapped: bottom.readyTapped()
    }
}
