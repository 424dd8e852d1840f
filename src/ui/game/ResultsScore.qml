import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The round's points counting up, and under them the new record or the
// passage's best.
Column {
    id: score

    required property RoundResults results

    spacing: 0

    CountUp {
        objectName: "results-points"
        anchors.horizontalCenter: parent.horizontalCenter
        value: score.results.score
        font: Theme.sans(56, Font.ExtraBold)
        color: Theme.cream
    }
    Text {
        objectName: "results-best"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Strings.s.points + " · " + (score.results.newRecord ? Strings.s.newRecord : Strings.s.best(score.results.best))
        font: Theme.sans(14, Font.Bold)
        color: score.results.newRecord ? Theme.goldLight : Theme.cream
        opacity: score.results.newRecord ? 1 : 0.6
    }
}
