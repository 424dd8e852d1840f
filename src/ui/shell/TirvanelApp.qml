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

    Shortcut {
        sequences: [StandardKey.Back, "Esc"]
        enabled: Router.canGoBack
        onActivated: Router.back()
    }
}
