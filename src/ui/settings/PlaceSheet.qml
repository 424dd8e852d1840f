pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tirvanel.App
import Tirvanel.Kit

// The learner's own place, for a home far from the cities of the picker: a
// name, the coordinates, the time zone found by a search (the machine's zone
// at first), the elevation, the Land of Israel or not and the candle-lighting
// minutes. Save stores the place, chooses it and closes the sheet.
BottomSheet {
    id: sheet

    readonly property PlaceForm form: PlaceForm {}

    objectName: "place-form"
    maxFraction: 0.92

    onAboutToShow: {
        sheet.form.reset();
        name.text = sheet.form.name;
        latitude.text = sheet.form.latitude;
        longitude.text = sheet.form.longitude;
        elevation.text = sheet.form.elevation;
        search.text = "";
        zoneList.positionViewAtIndex(Math.max(0, sheet.form.zones.indexOf(sheet.form.timeZone)), ListView.Center);
    }
    onOpened: name.input.forceActiveFocus()

    header: Column {
        width: sheet.width
        topPadding: 4
        bottomPadding: 8
        spacing: 6

        Text {
            objectName: "place-form-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.s.placeTitle
            font: Theme.serif(800, 24)
            color: Theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.s.placeNote
            font: Theme.sans(14)
            color: Theme.muted
        }
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 14

        PlaceField {
            id: name

            key: "place-name"
            label: Strings.s.placeName
            error: sheet.form.nameError
            onEdited: text => sheet.form.name = text
            onFocused: sheet.reveal(name)
        }
        Row {
            width: parent.width
            spacing: 12

            PlaceField {
                id: latitude

                width: (parent.width - 12) / 2
                key: "place-latitude"
                numeric: true
                placeholder: "31.7683"
                label: Strings.s.placeLatitude
                hint: Strings.s.placeLatitudeHint
                error: sheet.form.latitudeError
                onEdited: text => sheet.form.latitude = text
                onFocused: sheet.reveal(latitude)
            }
            PlaceField {
                id: longitude

                width: (parent.width - 12) / 2
                key: "place-longitude"
                numeric: true
                placeholder: "35.2137"
                label: Strings.s.placeLongitude
                hint: Strings.s.placeLongitudeHint
                error: sheet.form.longitudeError
                onEdited: text => sheet.form.longitude = text
                onFocused: sheet.reveal(longitude)
            }
        }
        Row {
            width: parent.width
            spacing: 8

            Text {
                anchors.baseline: chosenZone.baseline
                text: Strings.s.placeZone
                font: Theme.sans(13.5, Font.DemiBold)
                color: Theme.ink
            }
            Text {
                id: chosenZone

                objectName: "place-zone"
                text: sheet.form.timeZone
                font: Theme.sans(15, 700)
                color: Theme.goldDeep
                Accessible.role: Accessible.StaticText
                Accessible.name: Strings.s.placeZone + " " + text
            }
        }
        TextField {
            id: search

            objectName: "place-zone-search"
            width: parent.width
            font: Theme.sans(15)
            color: Theme.ink
            placeholderText: Strings.s.placeZoneSearch
            placeholderTextColor: Theme.muted
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.name: Strings.s.placeZoneSearch
            onTextEdited: sheet.form.zoneSearch = search.text
            Keys.onDownPressed: zoneList.forceActiveFocus()
            onActiveFocusChanged: {
                if (search.activeFocus)
                    sheet.reveal(search);
            }
            Keys.onReturnPressed: {
                if (sheet.form.zones.length > 0)
                    sheet.form.timeZone = sheet.form.zones[0];
            }
        }
        ListView {
            id: zoneList

            objectName: "place-zones"
            width: parent.width
            height: 168
            clip: true
            model: sheet.form.zones
            currentIndex: sheet.form.zones.indexOf(sheet.form.timeZone)
            keyNavigationEnabled: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: Strings.s.placeZone
            Keys.onReturnPressed: sheet.form.timeZone = sheet.form.zones[zoneList.currentIndex]
            onActiveFocusChanged: {
                if (zoneList.activeFocus)
                    sheet.reveal(zoneList);
            }
            Keys.onSpacePressed: sheet.form.timeZone = sheet.form.zones[zoneList.currentIndex]
            ScrollBar.vertical: ScrollBar {}

            delegate: PlaceZoneRow {
                required property string modelData
                required property int index

                width: zoneList.width
                zone: modelData
                chosen: modelData === sheet.form.timeZone
                current: zoneList.activeFocus && index === zoneList.currentIndex
                onTapped: sheet.form.timeZone = modelData
            }

            Text {
                objectName: "place-no-zone"
                anchors.centerIn: parent
                visible: zoneList.count === 0
                text: Strings.s.placeNoZone
                font: Theme.sans(14)
                color: Theme.muted
            }
        }
        PlaceField {
            id: elevation

            key: "place-elevation"
            numeric: true
            // Left empty, the place is taken at sea level.
            placeholder: "0"
            label: Strings.s.placeElevation
            error: sheet.form.elevationError
            onEdited: text => sheet.form.elevation = text
            onFocused: sheet.reveal(elevation)
        }
        SettingsSwitchRow {
            id: israel

            objectName: "place-israel"
            width: parent.width
            text: Strings.s.placeIsrael
            note: Strings.s.placeIsraelNote
            checked: sheet.form.inIsrael
            onToggled: on => sheet.form.inIsrael = on
            onActiveFocusChanged: {
                if (israel.activeFocus)
                    sheet.reveal(israel);
            }
        }
        PlaceCandles {
            id: candles

            form: sheet.form
            onActiveFocusChanged: {
                if (candles.activeFocus)
                    sheet.reveal(candles);
            }
        }
    }

    // The buttons stay in sight below the scrolling fields.
    footer: Row {
        id: buttons

        x: 16
        width: sheet.width - 32
        topPadding: 8
        bottomPadding: 12
        spacing: 12

        OutlineGoldButton {
            width: (parent.width - 12) / 2
            objectName: "place-cancel"
            text: Strings.s.placeCancel
            onTapped: sheet.close()
        }
        GoldButton {
            width: (parent.width - 12) / 2
            objectName: "place-save"
            icon: "check"
            text: Strings.s.placeSave
            enabled: sheet.form.canSave
            onTapped: {
                if (sheet.form.save())
                    sheet.close();
            }
        }
    }
}
