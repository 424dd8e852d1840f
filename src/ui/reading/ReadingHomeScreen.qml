pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Reading

// The entrance to the reading practice: the idea, the way to the vowel table,
// the four stages with their state and stars, and, before the practice has
// begun, a way out for learners who already read Yiddish.
Rectangle {
    id: screen

    readonly property ReadingHome home: ReadingHome {}

    objectName: "reading-home"
    color: Theme.background
    focus: true

    Keys.onPressed: event => event.accepted = page.scrollKey(event.key)

    AppBar {
        id: bar

        width: parent.width
        title: Strings.s.readingTitle
        leading: [
            IconButton {
                objectName: "reading-close"
                icon: "close"
                toolTip: Strings.s.tourExitTitle
                onTapped: screen.home.close()
            }
        ]
    }

    ReadingScroll {
        id: page

        objectName: "reading-page"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Arrival {
            x: 16
            width: parent.width - 32

            IntroCard {
                width: parent.width
            }
        }
        Arrival {
            x: 16
            width: parent.width - 32
            delay: 90

            VowelTableCard {
                width: parent.width
                onTapped: screen.home.openVowels()
            }
        }
        Repeater {
            model: screen.home.stages

            delegate: Arrival {
                id: arrival

                required property var modelData
                required property int index

                x: 16
                width: parent.width - 32
                delay: 180 + 70 * arrival.index

                StageCard {
                    width: parent.width
                    n: arrival.modelData.n
                    title: arrival.modelData.title
                    line: arrival.modelData.line
                    fullLabel: arrival.modelData.label
                    playable: arrival.modelData.playable
                    current: arrival.modelData.current
                    stars: arrival.modelData.stars
                    onTapped: screen.home.openStage(arrival.modelData.n)
                }
            }
        }
        Pressable {
            objectName: "reading-skip"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: screen.home.showSkip
            width: Math.min(skipText.implicitWidth + 32, parent.width - 32)
            height: Math.max(48, skipText.implicitHeight + 20)
            label: Strings.s.readingSkip
            onTapped: screen.home.skip()

            Text {
                id: skipText

                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Strings.s.readingSkip
                font: Theme.sans(14.5, Font.DemiBold)
                color: Theme.goldDeep
            }
        }
    }
}
