import QtQuick
import QtQuick.Controls.Material
import Tirvanel.App
import Tirvanel.Kit

// The application's root view: language and direction, theme, the page stack
// of the current route inside the wide frame, and the shell's clock and
// reminder hooks.
ApplicationWindow {
    id: window

    objectName: "tirvanel-app"
    width: 420
    height: 860
    visible: true
    title: Strings.s.appName
    color: Theme.background
    locale: Qt.locale(SettingsNotifier.lang)
    font.family: Theme.sansFamily

    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.gold
    Material.background: Theme.background
    Material.foreground: Theme.ink

    ShellClock {}
    ShellReminders {}

    WideFrame {
        anchors.fill: parent

        PageHost {
            anchors.fill: parent
        }
    }

    // Tester builds wear a ribbon across the bottom end corner, over every page.
    Item {
        id: betaBanner

        readonly property bool atLeft: window.LayoutMirroring.enabled

        objectName: "beta-banner"
        visible: Telemetry.enabled
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 110
        height: 110
        clip: true
        z: 100

        Rectangle {
            x: (betaBanner.width - width) / 2 + (betaBanner.atLeft ? -22 : 22)
            y: (betaBanner.height - height) / 2 + 22
            width: 180
            height: 22
            rotation: betaBanner.atLeft ? 45 : -45
            color: Theme.goldDeep

            Text {
                objectName: "beta-banner-text"
                anchors.centerIn: parent
                text: Strings.s.betaTitle
                // White on the accent colour is the banner's own look.
                color: "white"
                font: Theme.sans(11, Font.ExtraBold)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Back, "Esc"]
        enabled: Router.canGoBack
        onActivated: Router.back()
    }
}
