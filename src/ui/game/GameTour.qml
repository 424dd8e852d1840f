import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The game's guided tour: the phase title, the word card, the choices, the
// progress bar, the points, the end of the game (no element), the exit and
// the help button.
CoachTour {
    id: tour

    required property Item phaseTarget
    required property Item cardTarget
    required property Item optionsTarget
    required property Item progressTarget
    required property Item scoreTarget
    required property Item exitTarget
    required property Item helpTarget

    objectName: "game-tour"
    nextLabel: Strings.s.tourNext
    skipLabel: Strings.s.tourSkip
    doneLabel: Strings.s.tourDone
    steps: [
        CoachStep {
            target: tour.phaseTarget
            title: Strings.s.gtPhaseTitle
            body: Strings.s.gtPhaseBody
        },
        CoachStep {
            target: tour.cardTarget
            title: Strings.s.gtWordTitle
            body: Strings.s.gtWordBody
        },
        CoachStep {
            target: tour.optionsTarget
            title: Strings.s.gtOptionsTitle
            body: Strings.s.gtOptionsBody
        },
        CoachStep {
            target: tour.progressTarget
            title: Strings.s.gtProgressTitle
            body: Strings.s.gtProgressBody
        },
        CoachStep {
            target: tour.scoreTarget
            title: Strings.s.gtPointsTitle
            body: Strings.s.gtPointsBody
        },
        CoachStep {
            target: null
            title: Strings.s.gtEndTitle
            body: Strings.s.gtEndBody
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
}
