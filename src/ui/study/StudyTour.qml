import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The study screen's guided tour: the two steps, the passage, the gloss card
// (opened on a sample word), the sentence translation, the game, the exit
// and this guide.
CoachTour {
    id: tour

    required property StudyController controller
    required property Item phaseTarget
    required property Item textTarget
    required property Item cardTarget
    required property Item sentenceTarget
    required property Item readyTarget
    required property Item exitTarget
    required property Item helpTarget

    objectName: "study-tour"
    nextLabel: Strings.s.tourNext
    skipLabel: Strings.s.tourSkip
    doneLabel: Strings.s.tourDone
    steps: [
        CoachStep {
            target: tour.phaseTarget
            title: Strings.s.tourPhaseTitle
            body: Strings.s.tourPhaseBody
        },
        CoachStep {
            target: tour.textTarget
            title: Strings.s.tourTextTitle
            body: Strings.s.tourTextBody
        },
        CoachStep {
            target: tour.controller.hasGloss ? tour.cardTarget : null
            title: Strings.s.tourCardTitle
            body: Strings.s.tourCardBody
            onEnter: tour.controller.showSampleWord()
        },
        CoachStep {
            target: tour.sentenceTarget
            title: Strings.s.tourSentenceTitle
            body: Strings.s.tourSentenceBody
            onEnter: tour.controller.closeCard()
        },
        CoachStep {
            target: tour.readyTarget
            title: Strings.s.tourReadyTitle
            body: Strings.s.tourReadyBody
        },
        CoachStep {
            target: tour.exitTarget
            title: Strings.s.tourExitTitle
            body: Strings.s.tourExitBody
        },
        CoachStep {
            target: tour.helpTarget
            title: Strings.s.tourHelpTitle
            body: Strings.s.tourHelpBody
        }
    ]
    onDone: tour.controller.endTour()
}
