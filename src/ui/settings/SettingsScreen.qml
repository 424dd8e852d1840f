pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Settings

// The learner's settings, each stored and applied the moment it changes:
// the tester section, language, display, sounds and celebrations, the
// reminder, the city, the progress backup, sharing, about, the update
// check and the version.
Rectangle {
    id: screen

    readonly property SettingsPage page: SettingsPage {}
    readonly property CityChoices choices: CityChoices {}

    // Shows a message; `duration` in ms, 0 for the bar's usual time.
    function say(text: string, duration: int) {
        bar.duration = duration > 0 ? duration : 4000;
        bar.show(text);
    }

    // Keeps the row that has the keyboard focus in view.
    function reveal(item: Item) {
        if (item && column.contains(item.mapToItem(column, 0, 0)))
            scroller.contentY = Math.max(0, Math.min(item.mapToItem(column, 0, 0).y + column.y - scroller.height / 3, scroller.contentHeight - scroller.height));
    }

    objectName: "settings-screen"
    color: Theme.background
    focus: true

    AppBar {
        id: appBar

        width: parent.width
        title: Strings.s.settings
        leading: [
            IconButton {
                objectName: "settings-back"
                icon: "arrow"
                // Back points against the reading direction.
                iconMirrored: !Strings.s.rightToLeft
                toolTip: Strings.s.back
                onTapped: Router.back()
            }
        ]
    }

    Flickable {
        id: scroller

        objectName: "settings-page"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 32
        // A question laid over the screen keeps the taps for itself.
        enabled: !backup.asking
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 16
            y: 4
            width: scroller.width - 32

            BetaSection {
                id: beta

                width: column.width
            }

            SettingsHeading {
                text: Strings.s.language
            }
            SegmentedButtons {
                objectName: "setting-language"
                width: column.width
                value: SettingsNotifier.lang
                options: screen.page.languageOptions
                Accessible.name: Strings.s.language
                onChosen: value => SettingsNotifier.setLang(value)
            }

            SettingsHeading {
                text: Strings.s.display
            }
            SegmentedButtons {
                objectName: "theme-mode"
                width: column.width
                value: SettingsNotifier.theme
                options: screen.page.themeOptions
                Accessible.name: Strings.s.display
                onChosen: value => SettingsNotifier.setTheme(value)
            }

            SettingsHeading {
                text: Strings.s.readingSize
            }
            SegmentedButtons {
                objectName: "setting-reading-size"
                width: column.width
                value: SettingsNotifier.readingSize
                options: screen.page.readingSizeOptions
                Accessible.name: Strings.s.readingSize
                onChosen: value => SettingsNotifier.setReadingSize(value)
            }
            Text {
                objectName: "reading-size-sample"
                width: column.width
                topPadding: 10
                horizontalAlignment: Text.AlignHCenter
                // The reading text runs right to left in either interface.
                LayoutMirroring.enabled: false
                wrapMode: Text.Wrap
                text: screen.page.readingSample
                font: Theme.reading
                color: Theme.ink
            }

            SettingsDivider {}

            SettingsSwitchRow {
                objectName: "setting-sound"
                text: Strings.s.sound
                note: Strings.s.soundNote
                checked: SettingsNotifier.sound
                onToggled: on => SettingsNotifier.setSound(on)
            }
            SettingsSwitchRow {
                objectName: "setting-celebrations"
                text: Strings.s.celebrations
                note: Strings.s.celebrationsNote
                checked: SettingsNotifier.celebrations
                onToggled: on => SettingsNotifier.setCelebrations(on)
            }

            ReminderSettings {
                id: reminders

                width: column.width
            }

            SettingsDivider {}

            SettingsRow {
                objectName: "city"
                icon: "home"
                text: Strings.s.city
                subtitle: screen.choices.chosenName
                arrow: true
                onTapped: picker.open()
            }

            SettingsDivider {}

            BackupSection {
                id: backup

                width: column.width
            }

            SettingsDivider {}

            SettingsRow {
                objectName: "share-app"
                icon: "share"
                text: Strings.s.shareApp
                onTapped: sharer.shareText(screen.page.shareText)
            }
            SettingsRow {
                objectName: "about"
                icon: "help"
                text: Strings.s.about
                arrow: true
                onTapped: Router.go("/settings/about")
            }
            SettingsRow {
                objectName: "update-check"
                visible: screen.page.updateShown
                icon: "update"
                text: Strings.s.updateCheck
                subtitle: screen.page.updateLine
                onTapped: screen.page.updateTapped()
            }

            Text {
                objectName: "app-version"
                width: column.width
                topPadding: 20
                horizontalAlignment: Text.AlignHCenter
                text: screen.page.versionLine
                font: Theme.sans(12.5)
                color: Theme.muted
            }
        }
    }

    Connections {
        target: screen.Window.window
        ignoreUnknownSignals: true

        function onActiveFocusItemChanged() {
            screen.reveal(screen.Window.activeFocusItem);
        }
    }

    // The tester section and the reminder block speak through this screen's bar.
    Connections {
        target: beta
        ignoreUnknownSignals: true

        function onMessage(text: string, duration: int) {
            screen.say(text, duration);
        }
    }
    Connections {
        target: backup
        ignoreUnknownSignals: true

        function onMessage(text: string, duration: int) {
            screen.say(text, duration);
        }
    }
    Connections {
        target: reminders
        ignoreUnknownSignals: true

        function onMessage(text: string, duration: int) {
            screen.say(text, duration);
        }
    }

    CityPicker {
        id: picker
    }

    Sharer {
        id: sharer

        onTold: message => screen.say(message, 0)
    }

    MessageBar {
        id: bar
    }
}
