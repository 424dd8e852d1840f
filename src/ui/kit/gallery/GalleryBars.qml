import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The theme's bars and type: app bar, message bar, segmented buttons, the
// type scale and the reading style.
Column {
    id: bars

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "AppBar"

        AppBar {
            width: bars.width
            title: Strings.s.appName
            leading: [
                IconButton {
                    objectName: "kit-bar-close"
                    icon: "close"
                    toolTip: Strings.s.close
                    onTapped: {}
                }
            ]
            actions: [
                IconButton {
                    objectName: "kit-bar-help"
                    icon: "help"
                    toolTip: Strings.s.tourNext
                    onTapped: {}
                },
                ScorePill {
                    anchors.verticalCenter: parent.verticalCenter
                    score: 120
                }
            ]
        }
    }

    GallerySection {
        title: "SegmentedButtons"

        SegmentedButtons {
            id: segmented

            objectName: "kit-segmented"
            width: Math.min(bars.width, 360)
            value: "light"
            options: [{ value: "system", label: "System" }, { value: "light", label: "Light" },
                { value: "dark", label: "Dark" }]
            onChosen: value => segmented.value = value
        }
    }

    GallerySection {
        title: "MessageBar"

        Rectangle {
            width: Math.min(bars.width, 360)
            height: 104
            color: Theme.raised
            radius: 12

            MessageBar {
                id: message

                duration: 3600000
                Component.onCompleted: message.show(Strings.s.appName + " · " + Strings.s.draftNote)
            }
        }
    }

    GallerySection {
        title: "Type"

        Column {
            width: bars.width
            spacing: 4

            Repeater {
                model: [Theme.headlineLarge, Theme.headlineSmall, Theme.titleLarge, Theme.titleMedium,
                    Theme.bodyLarge, Theme.bodyMedium, Theme.labelLarge]

                delegate: Text {
                    required property font modelData

                    text: Strings.s.appName + " · Tirvanel " + modelData.pixelSize
                    font: modelData
                    color: Theme.ink
                }
            }
            Text {
                text: Strings.s.appName + " · Tirvanel 12"
                font: Theme.bodySmall
                color: Theme.muted
            }
            Text {
                width: bars.width
                wrapMode: Text.Wrap
                text: "ווען מען לערנט א שיחה, זעט מען אז יעדעס ווארט האט א טייטש."
                font: Theme.reading
                lineHeight: Theme.readingLineHeight
                color: Theme.ink
                horizontalAlignment: Text.AlignRight
                LayoutMirroring.enabled: false
            }
        }
    }
}
