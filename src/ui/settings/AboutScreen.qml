pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Settings

// What the application is and how it works, in a few short sections; links
// to the project site, its privacy page and contact form; the installed
// version. Escape goes back through the shell.
Rectangle {
    id: screen

    readonly property AboutPage about: AboutPage {}

    objectName: "about-screen"
    color: Theme.background
    focus: true

    Keys.onPressed: event => event.accepted = page.scrollKey(event.key)

    AppBar {
        id: bar

        width: parent.width
        title: Strings.s.about
        leading: [
            IconButton {
                objectName: "about-back"
                icon: "arrow"
                // Back points against the reading direction.
                iconMirrored: !Strings.s.rightToLeft
                toolTip: Strings.s.back
                onTapped: Router.back()
            }
        ]
    }

    AboutScroll {
        id: page

        objectName: "about-page"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Text {
            objectName: "about-name"
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.appName
            font: Theme.serif(Font.ExtraBold, 36)
            color: Theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: Strings.s.appName
        }
        Text {
            objectName: "about-tagline"
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.aboutTagline
            font: Theme.sans(16, Font.DemiBold)
            color: Theme.goldDeep
        }
        Ornament {
            width: Math.min(parent.width - 48, 220)
            height: 14
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            objectName: "about-intro"
            width: parent.width - 48
            wrapMode: Text.Wrap
            text: Strings.s.aboutIntro
            font: Theme.sans(15.5)
            lineHeight: 1.35
            color: Theme.ink
        }
        AboutSection {
            objectName: "about-how"
            width: parent.width - 48
            title: Strings.s.aboutHowTitle
            text: Strings.s.aboutHow

            Text {
                objectName: "about-how-study"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                // Styled text keeps to the left unless told the reading side.
                horizontalAlignment: Text.AlignLeft
                text: screen.about.bullet(Strings.s.aboutStudyLabel, Strings.s.aboutStudy)
                font: Theme.sans(15)
                lineHeight: 1.35
                color: Theme.ink
                Accessible.name: Strings.s.aboutStudyLabel + ": " + Strings.s.aboutStudy
            }
            Text {
                objectName: "about-how-play"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                // Styled text keeps to the left unless told the reading side.
                horizontalAlignment: Text.AlignLeft
                text: screen.about.bullet(Strings.s.aboutPlayLabel, Strings.s.aboutPlay)
                font: Theme.sans(15)
                lineHeight: 1.35
                color: Theme.ink
                Accessible.name: Strings.s.aboutPlayLabel + ": " + Strings.s.aboutPlay
            }
            Text {
                objectName: "about-how-unlock"
                width: parent.width
                wrapMode: Text.Wrap
                text: Strings.s.aboutUnlock
                font: Theme.sans(15)
                lineHeight: 1.35
                color: Theme.ink
            }
        }
        AboutSection {
            objectName: "about-sicha"
            width: parent.width - 48
            title: Strings.s.aboutSichaTitle
            text: Strings.s.aboutSicha
        }
        AboutSection {
            objectName: "about-translations"
            width: parent.width - 48
            title: Strings.s.aboutTranslationsTitle
            text: Strings.s.aboutTranslations
        }
        AboutSection {
            objectName: "about-rest"
            width: parent.width - 48
            title: Strings.s.aboutRestTitle
            text: Strings.s.aboutRest
        }
        AboutSection {
            objectName: "about-privacy-section"
            width: parent.width - 48
            title: Strings.s.aboutPrivacyTitle
            text: Strings.s.aboutPrivacy
        }
        Column {
            width: parent.width - 48
            spacing: 2

            AboutLink {
                objectName: "about-site"
                anchors.left: parent.left
                anchors.leftMargin: -8
                text: Strings.s.aboutSite
                url: screen.about.site
            }
            AboutLink {
                objectName: "about-privacy"
                anchors.left: parent.left
                anchors.leftMargin: -8
                text: Strings.s.aboutPrivacyLink
                url: screen.about.privacy
            }
            AboutLink {
                objectName: "about-contact"
                anchors.left: parent.left
                anchors.leftMargin: -8
                text: Strings.s.aboutContact
                url: screen.about.contact
            }
        }
        Text {
            objectName: "about-version"
            width: parent.width - 48
            visible: AppVersion.text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.version(AppVersion.text)
            font: Theme.sans(13.5)
            color: Theme.muted
        }
        Ornament {
            width: Math.min(parent.width - 48, 220)
            height: 14
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            objectName: "about-yechi"
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.aboutYechi
            font: Theme.serif(Font.Bold, 17)
            lineHeight: 1.3
            color: Theme.ink
        }
        Text {
            objectName: "about-credit"
            width: parent.width - 48
            visible: screen.about.creditName !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.about.creditName
            font: Theme.sans(14, Font.DemiBold)
            color: Theme.muted
        }
    }
}
