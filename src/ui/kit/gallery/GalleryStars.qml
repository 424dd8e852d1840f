pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// Stars, ornaments, rank emblems and the rank ladder.
Column {
    id: stars

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "BigStar · StarArc · Ornament"

        NavySurface {
            width: 220
            height: 120

            Row {
                anchors.centerIn: parent
                spacing: 24

                BigStar {
                    objectName: "kit-big-star"
                    filled: true
                    size: 70
                }
                BigStar {
                    objectName: "kit-big-star-empty"
                    filled: false
                    size: 70
                }
            }
        }
        Repeater {
            model: 4

            delegate: StarArc {
                required property int index

                objectName: "kit-star-arc-" + index
                stars: index
                mirrored: stars.LayoutMirroring.enabled
            }
        }
        Ornament {
            objectName: "kit-ornament"
            width: 120
            height: 14
        }
    }

    GallerySection {
        title: "RankEmblem"

        Repeater {
            model: ["copper", "bronze", "silver", "gold", "platinum", "sapphire", "ruby", "diamond"]

            delegate: Column {
                id: emblem

                required property string modelData

                spacing: 4

                RankEmblem {
                    objectName: "kit-rank-" + emblem.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    rankId: emblem.modelData
                    size: 40
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.s.rankName(emblem.modelData)
                    font: Theme.labelMedium
                    color: Theme.muted
                }
            }
        }
    }

    GallerySection {
        title: "RankLadder"

        GoldButton {
            objectName: "kit-open-ladder"
            text: Strings.s.ladderTitle
            tone: GoldButton.Ghost
            onTapped: ladder.open()
        }
        RankLadderSheet {
            id: ladder

            points: 1800
        }
    }
}
