import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The small labels and pieces: kind and draft tags, pointing signs, and the
// reading practice's stat, fact and panel.
Column {
    id: tags

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "KindTag · DraftTag"

        NavySurface {
            width: tags.width
            height: navyTags.height + 24

            Flow {
                id: navyTags

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8

                KindTag {
                    text: Strings.s.glossKind("loshnKoydesh")
                }
                KindTag {
                    objectName: "dictionary-gloss"
                    text: Strings.s.dictionaryGloss
                }
                DraftTag {
                    objectName: "kit-draft-gold"
                    color: Theme.goldLight
                }
            }
        }
        DraftTag {
            objectName: "kit-draft-ink"
            color: Theme.draftInk
        }
        DraftTag {
            objectName: "kit-draft-note"
            color: Theme.draftInk
            note: Strings.s.glossKind("phrase")
        }
    }

    GallerySection {
        title: "NiqqudSigns"

        NiqqudSigns {
            objectName: "kit-niqqud"
            signs: "\u05B7\u05B8\u05B5\u05B9"
        }
        NiqqudSigns {
            objectName: "kit-niqqud-other"
            signs: "\u05B4"
        }
    }

    GallerySection {
        title: "Stat · Fact · Panel"

        NavySurface {
            width: tags.width
            height: pieces.height + 24

            Column {
                id: pieces

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10

                Row {
                    spacing: 6

                    Stat {
                        icon: "bolt"
                        text: "40"
                    }
                    Stat {
                        icon: "flame"
                        iconColor: Theme.goldLight
                        text: "3"
                    }
                    Stat {
                        icon: "check"
                        iconColor: Theme.success
                        text: "7/10"
                    }
                }
                Panel {
                    width: pieces.width

                    Text {
                        text: Strings.s.ladderTitle
                        font: Theme.titleMedium
                        color: Theme.cream
                    }
                    Text {
                        text: Strings.s.draftNote
                        font: Theme.bodyMedium
                        color: Theme.cream
                    }
                }
            }
        }
        Fact {
            objectName: "kit-fact-serif"
            label: Strings.s.rightToLeft ? "דוגמה" : "Example"
            value: "מיט"
            serif: true
        }
        Fact {
            objectName: "kit-fact"
            label: Strings.s.rightToLeft ? "צליל" : "Sound"
            value: "i"
        }
    }
}
