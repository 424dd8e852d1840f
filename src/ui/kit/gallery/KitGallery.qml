import QtQuick
import QtQuick.Controls.Material
import Tirvanel.App
import Tirvanel.Kit

// Every control and effect of the kit in each of its states, to be rendered
// and looked at in both languages and both themes. No screen leads here.
Rectangle {
    id: gallery

    objectName: "kit-gallery"
    color: Theme.background

    AppBar {
        id: bar

        width: parent.width
        title: "Tirvanel kit"
        leading: [
            IconButton {
                objectName: "kit-back"
                icon: "arrow"
                iconMirrored: !gallery.LayoutMirroring.enabled
                toolTip: Strings.s.back
                onTapped: Router.back()
            }
        ]
    }

    Flickable {
        id: scroller

        objectName: "kit-scroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: sections.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sections

            x: 16
            y: 8
            width: scroller.width - 32
            spacing: 20

            GalleryButtons {}
            GalleryGame {}
            GalleryStars {}
            GalleryTags {}
            GalleryEffects {}
            GalleryTour {
                page: gallery
            }
            GalleryBars {}
        }
    }
}
