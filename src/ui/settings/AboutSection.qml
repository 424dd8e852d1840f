import QtQuick
import Tirvanel.App

// One section of the about screen: a bold heading above its text; more
// lines (bullets) go below as children.
Column {
    id: section

    property string title
    property string text

    spacing: 6

    Text {
        objectName: "about-section-title"
        width: section.width
        wrapMode: Text.Wrap
        text: section.title
        font: Theme.sans(17, Font.Bold)
        color: Theme.ink
        Accessible.role: Accessible.Heading
        Accessible.name: section.title
    }
    Text {
        objectName: "about-section-text"
        width: section.width
        visible: section.text !== ""
        wrapMode: Text.Wrap
        text: section.text
        font: Theme.sans(15)
        lineHeight: 1.35
        color: Theme.ink
    }
}
