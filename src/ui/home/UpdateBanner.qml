import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tirvanel.App
import Tirvanel.Kit

// The first item of the home screen: says that a newer build is on the site,
// with a button that opens its installer's download and one that closes the
// banner for that build. Takes no space while there is nothing to announce.
Item {
    id: root

    readonly property bool shown: UpdateBannerProvider.shown

    objectName: "update-banner"
    visible: root.shown
    implicitHeight: root.shown ? frame.implicitHeight : 0
    implicitWidth: frame.implicitWidth

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Strings.s.updateBanner

    Rectangle {
        id: frame

        anchors.fill: parent
        implicitHeight: row.implicitHeight + 16
        implicitWidth: row.implicitWidth + 24
        radius: 14
        color: Theme.card
        border.width: 1
        border.color: Theme.gold

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 10

            Icon {
                name: "update"
                size: 22
                color: Theme.goldDeep
                Layout.alignment: Qt.AlignVCenter
                Accessible.ignored: true
            }

            Text {
                objectName: "update-banner-text"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: Strings.s.updateBanner
                wrapMode: Text.Wrap
                font: Theme.bodyMedium
                color: Theme.ink
                Accessible.ignored: true
            }

            BusyIndicator {
                objectName: "update-installing"
                visible: UpdateBannerProvider.installing
                running: UpdateBannerProvider.installing
                implicitWidth: 28
                implicitHeight: 28
                Layout.alignment: Qt.AlignVCenter
                Accessible.name: Strings.s.updateAction
            }

            Pressable {
                objectName: "update-install"
                visible: !UpdateBannerProvider.installing
                label: Strings.s.updateAction
                focusRadius: 10
                implicitWidth: action.implicitWidth + 20
                implicitHeight: 40
                Layout.alignment: Qt.AlignVCenter
                onTapped: UpdateBannerProvider.install()

                Text {
                    id: action

                    anchors.centerIn: parent
                    text: Strings.s.updateAction
                    font: Theme.labelLarge
                    color: Theme.goldDeep
                }
            }

            IconButton {
                objectName: "update-dismiss"
                icon: "close"
                toolTip: Strings.s.tourExitTitle
                color: Theme.muted
                Layout.alignment: Qt.AlignVCenter
                onTapped: UpdateBannerProvider.dismiss()
            }
        }
    }
}
