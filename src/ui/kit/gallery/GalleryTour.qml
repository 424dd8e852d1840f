import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The guided tour over the gallery: three steps, on two buttons and on
// nothing at all.
Column {
    id: tourSection

    // Where the tour lays itself: the whole page.
    required property Item page

    width: parent ? parent.width : 360
    spacing: 20

    GallerySection {
        title: "CoachTour"

        GoldButton {
            id: startTour

            objectName: "kit-start-tour"
            text: Strings.s.tourDone
            onTapped: tourLoader.active = true
        }
        GoldButton {
            id: secondTarget

            objectName: "kit-tour-target"
            text: Strings.s.ladderTitle
            tone: GoldButton.Ghost
            onTapped: {}
        }
    }

    Loader {
        id: tourLoader

        parent: tourSection.page
        anchors.fill: parent
        active: false
        z: 200

        sourceComponent: CoachTour {
            nextLabel: Strings.s.tourNext
            skipLabel: Strings.s.tourSkip
            doneLabel: Strings.s.tourDone
            steps: [
                CoachStep {
                    target: startTour
                    title: Strings.s.appName
                    body: Strings.s.draftNote
                },
                CoachStep {
                    target: secondTarget
                    title: Strings.s.ladderTitle
                    body: Strings.s.ladderNote(1800)
                },
                CoachStep {
                    target: null
                    title: Strings.s.rankTop
                    body: Strings.s.rankGained("diamond")
                }
            ]
            onDone: tourLoader.active = false
        }
    }
}
