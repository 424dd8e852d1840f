pragma ComponentBehavior: Bound
import QtQuick
import Tirvanel.App
import Tirvanel.Kit

// The sheet in which the learner chooses their city, for the times of
// Shabbos and Yom Tov: the cities by region, the chosen one marked, and last
// the learner's own place with "Another place…", which opens the place form.
// A tap stores the city and closes the sheet. Opened with open(), from any
// page.
BottomSheet {
    id: sheet

    readonly property CityChoices choices: CityChoices {}

    objectName: "city-picker"
    maxFraction: 0.8

    header: Column {
        width: sheet.width
        topPadding: 4
        bottomPadding: 12
        spacing: 8

        Text {
            objectName: "city-picker-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.cityTitle
            font: Theme.serif(800, 24)
            color: Theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "city-picker-note"
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.cityNote
            font: Theme.sans(14)
            color: Theme.muted
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 14
        }
    }

    Item {
        width: parent ? parent.width : 0
        height: regions.implicitHeight

        Column {
            id: regions

            width: parent.width

            Repeater {
                model: sheet.choices.regions

                delegate: Column {
                    id: region

                    required property var modelData

                    objectName: "region-" + region.modelData.region
                    width: regions.width
                    topPadding: 12
                    bottomPadding: 4
                    spacing: 10

                    Text {
                        objectName: "region-heading-" + region.modelData.region
                        width: parent.width
                        text: region.modelData.heading
                        font: Theme.sans(14, 700)
                        color: Theme.goldDeep
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Flow {
                        width: parent.width
                        spacing: 8

                        Repeater {
                            model: region.modelData.cities

                            delegate: CityPill {
                                id: city

                                required property var modelData

                                objectName: "city-" + city.modelData.id
                                text: city.modelData.name
                                checked: city.modelData.chosen
                                // Closed first: the choice rebuilds the pills, this one included.
                                onTapped: {
                                    sheet.close();
                                    sheet.choices.choose(city.modelData.id);
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Column {
        objectName: "region-custom"
        width: parent ? parent.width : 0
        topPadding: 12
        bottomPadding: 4
        spacing: 10

        Text {
            width: parent.width
            text: Strings.s.placeTitle
            font: Theme.sans(14, 700)
            color: Theme.goldDeep
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            width: parent.width
            spacing: 8

            CityPill {
                objectName: "city-custom-place"
                visible: sheet.choices.placeName !== ""
                text: sheet.choices.placeName
                checked: sheet.choices.placeChosen
                onTapped: {
                    sheet.close();
                    sheet.choices.choose("custom");
                }
            }
            CityPill {
                objectName: "city-custom"
                text: Strings.s.cityCustom
                checked: false
                onTapped: {
                    sheet.close();
                    place.open();
                }
            }
        }
    }

    // Room above the bottom edge.
    Item {
        width: parent ? parent.width : 0
        height: 16
    }

    PlaceSheet {
        id: place
    }
}
