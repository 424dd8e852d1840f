import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The end of a review round: how many words were remembered and how many come
// back soon, when the next review is, and the ways on (another round while
// the day offers one, home). Enter takes the main button.
FocusScope {
    id: view

    required property int remembered
    required property int toSeeAgain
    required property string nextLine
    required property bool canReviewMore

    signal more
    signal home

    objectName: "review-results"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: Strings.s.reviewDone

    NavySurface {
        anchors.fill: parent
    }

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 18

        PopIn {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96

            Rectangle {
                width: 96
                height: 96
                radius: 48
                color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.16)
                border.width: 2
                border.color: Theme.gold

                Icon {
                    anchors.centerIn: parent
                    name: "check"
                    size: 52
                    color: Theme.goldLight
                }
            }
        }

        Text {
            objectName: "review-done"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.reviewDone
            font: Theme.serif(Font.Bold, 30)
            color: Theme.cream
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: [
                    { key: "review-remembered", value: view.remembered, label: Strings.s.reviewRemembered, icon: "check", tint: Theme.success },
                    { key: "review-see-again", value: view.toSeeAgain, label: Strings.s.reviewToSeeAgain, icon: "replay", tint: Theme.goldLight }
                ]

                delegate: Rectangle {
                    id: tile

                    required property var modelData

                    objectName: tile.modelData.key
                    width: Math.min(160, (column.width - 12) / 2)
                    height: 104
                    radius: 20
                    color: Qt.rgba(1, 1, 1, 0.07)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.1)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: tile.modelData.value + " " + tile.modelData.label

                    Column {
                        anchors.centerIn: parent
                        spacing: 4

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 6

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: tile.modelData.icon
                                size: 22
                                color: tile.modelData.tint
                            }
                            Text {
                                objectName: tile.modelData.key + "-count"
                                anchors.verticalCenter: parent.verticalCenter
                                text: String(tile.modelData.value)
                                font: Theme.sans(32, Font.ExtraBold)
                                color: Theme.cream
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.label
                            font: Theme.sans(14, Font.DemiBold)
                            color: Theme.cream
                            opacity: 0.8
                        }
                    }
                }
            }
        }

        Text {
            objectName: "review-next"
            visible: view.nextLine !== ""
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: view.nextLine
            font: Theme.sans(16, Font.DemiBold)
            color: Theme.goldLight
            wrapMode: Text.Wrap
        }

        Item {
            width: 1
            height: 6
        }

        GoldButton {
            id: moreButton

            objectName: "review-more"
            visible: view.canReviewMore
            width: column.width
            fill: true
            text: Strings.s.reviewMore
            icon: "replay"
            onTapped: view.more()
        }

        OutlineGoldButton {
            id: homeButton

            objectName: "review-home"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.s.home
            icon: "home"
            onTapped: view.home()
        }
    }

    Keys.onReturnPressed: view.canReviewMore ? view.more() : view.home()
    Keys.onEnterPressed: view.canReviewMore ? view.more() : view.home()
}
