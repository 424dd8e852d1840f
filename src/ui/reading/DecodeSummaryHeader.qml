pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The top of the summary: the stars, the title, a new record, the round's
// figures and the stage that the round opened.
Column {
    id: header

    required property DecodeSummary summary

    spacing: 12

    DecodeStars {
        objectName: "decode-stars"
        anchors.horizontalCenter: parent.horizontalCenter
        filled: header.summary.stars
    }

    Text {
        objectName: "decode-title"
        width: parent.width
        text: header.summary.title
        font: Theme.serif(Font.ExtraBold, 34)
        color: Theme.goldLight
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Rectangle {
        readonly property string text: header.summary.recordText

        objectName: "decode-record"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: header.summary.newBest
        width: recordText.implicitWidth + 28
        height: 32
        radius: height / 2
        color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.18)
        border.width: 1
        border.color: Theme.gold

        Accessible.role: Accessible.StaticText
        Accessible.name: text

        Text {
            id: recordText

            anchors.centerIn: parent
            text: parent.text
            font: Theme.sans(14, Font.ExtraBold)
            color: Theme.goldLight
        }
    }

    Row {
        objectName: "decode-figures"
        anchors.horizontalCenter: parent.horizontalCenter

        Stat {
            objectName: "decode-summary"
            icon: "check"
            iconColor: Theme.goldLight
            text: header.summary.firstTryFigure
            Accessible.name: header.summary.firstTryLabel
        }
        Stat {
            objectName: "decode-summary-points"
            icon: "bolt"
            text: String(header.summary.points)
        }
        Stat {
            objectName: "decode-summary-run"
            icon: "flame"
            iconColor: Theme.goldLight
            text: String(header.summary.bestRun)
            visible: header.summary.bestRun > 1
        }
    }

    PopIn {
        anchors.horizontalCenter: parent.horizontalCenter
        delay: header.summary.stars * 280 + 1150
        visible: header.summary.openedStage > 0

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

                readonly property string text: header.summary.unlockedText

                objectName: "stage-unlocked"
                width: unlockRow.width + 32
                height: 44
                radius: height / 2
                gradient: GoldGradient {}

                Accessible.role: Accessible.StaticText
                Accessible.name: text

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
                        anchors.verticalCenter: parent.verticalCenter
                        text: unlockPill.text
                        font: Theme.sans(15, Font.ExtraBold)
                        color: Theme.navyDeep
                    }
                }
            }
        }
    }
}
