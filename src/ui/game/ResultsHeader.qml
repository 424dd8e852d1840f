pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The top of the results: three stars popping in one after another, the
// title and line for the stars, and the pills for a new rank and an
// unlocked passage.
Column {
    id: header

    required property RoundResults results

    spacing: 10

    Item {
        objectName: "results-stars"
        anchors.horizontalCenter: parent.horizontalCenter
        width: starRow.width
        height: 88 + 26

        Accessible.role: Accessible.StaticText
        Accessible.name: header.results.stars + " / 3"

        Row {
            id: starRow

            anchors.bottom: parent.bottom
            spacing: 14

            Repeater {
                model: 3

                delegate: PopIn {
                    id: pop

                    required property int index
                    readonly property int position: index + 1
                    readonly property real starSize: position === 2 ? 88 : 70
                    readonly property bool filled: position <= header.results.stars

                    objectName: "results-star-" + position
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: position === 2 ? 26 : 0
                    width: starSize
                    height: starSize
                    delay: position * 280 - 30
                    startScale: 0.4

                    Sparkles {
                        trigger: pop.filled ? "star" + pop.position : undefined
                        spread: 70

                        BigStar {
                            filled: pop.filled
                            size: pop.starSize
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "results-title"
        width: parent.width
        text: Strings.s.resultTitle(header.results.stars)
        font: Theme.serif(Font.ExtraBold, 38)
        color: Theme.goldLight
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "results-line"
        width: parent.width
        text: Strings.s.resultLine(header.results.stars)
        font: Theme.sans(16)
        color: Theme.cream
        opacity: 0.8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    PopIn {
        anchors.horizontalCenter: parent.horizontalCenter
        delay: 2100
        visible: header.results.newRankId !== ""

        Rectangle {
            objectName: "rank-up"
            width: rankRow.width + 28
            height: 44
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.08)
            border.width: 1
            border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.45)

            Accessible.role: Accessible.StaticText
            Accessible.name: rankText.text

            Row {
                id: rankRow

                anchors.centerIn: parent
                spacing: 10

                RankEmblem {
                    anchors.verticalCenter: parent.verticalCenter
                    rankId: header.results.newRankId !== "" ? header.results.newRankId : "copper"
                    size: 28
                }
                Text {
                    id: rankText

                    objectName: "rank-up-text"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.s.rankGained(header.results.newRankId)
                    font: Theme.sans(15, Font.ExtraBold)
                    color: Theme.cream
                }
            }
        }
    }

    PopIn {
        anchors.horizontalCenter: parent.horizontalCenter
        delay: 1500
        visible: header.results.unlockedNumber > 0

        Item {
            width: unlockPill.width
            height: unlockPill.height

            SoftShadow {
                anchors.fill: parent
                color: Theme.gold
                strength: 0.4
                radius: height / 2
                blur: 14
            }
            Rectangle {
                id: unlockPill

                objectName: "unlock-pill"
                width: unlockRow.width + 32
                height: 44
                radius: height / 2
                gradient: GoldGradient {}

                Accessible.role: Accessible.StaticText
                Accessible.name: unlockText.text

                Row {
                    id: unlockRow

                    anchors.centerIn: parent
                    spacing: 8

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "unlock"
                        size: 20
                        color: Theme.navyDeep
                    }
                    Text {
                        id: unlockText

                        objectName: "unlock-text"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Strings.s.unlockedPassage(header.results.unlockedNumber)
                        font: Theme.sans(15, Font.ExtraBold)
                        color: Theme.navyDeep
                    }
                }
            }
        }
    }
}
