import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The idea of the reading practice on the navy card: Hebrew writes vowels as
// points, Yiddish as letters, shown by one word in both spellings.
Item {
    id: card

    objectName: "reading-intro"
    implicitHeight: column.implicitHeight + 48

    NavySurface {
        anchors.fill: parent
        radius: 24
    }

    Column {
        id: column

        x: 22
        y: 24
        width: card.width - 44
        spacing: 10

        Text {
            objectName: "reading-idea"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.readingIdea
            font: Theme.serif(Font.Bold, 24)
            color: Theme.cream
            Accessible.role: Accessible.Heading
            Accessible.name: Strings.s.readingIdea
        }

        // The same word pointed and in Yiddish letters, always read from the right.
        Row {
            objectName: "reading-example"
            anchors.horizontalCenter: parent.horizontalCenter
            LayoutMirroring.enabled: false
            layoutDirection: Qt.RightToLeft
            spacing: 18

            Text {
                objectName: "reading-example-pointed"
                anchors.verticalCenter: parent.verticalCenter
                text: "מִט"
                font: Theme.serif(Font.Bold, 40)
                color: Theme.cream
                opacity: 0.5
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow"
                mirror: true
                size: 28
                color: Theme.gold
            }
            Text {
                objectName: "reading-example-letters"
                anchors.verticalCenter: parent.verticalCenter
                text: "מיט"
                font: Theme.serif(Font.Bold, 40)
                color: Theme.goldLight
            }
        }

        Text {
            objectName: "reading-intro-text"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            text: Strings.s.readingIntro
            font: Theme.sans(14.5)
            color: Theme.cream
            opacity: 0.85
        }
    }
}
