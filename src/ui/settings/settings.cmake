# The settings screen and the city picker.
list(APPEND settings_qml SettingsScreen.qml CityPicker.qml CityPill.qml SettingsRow.qml
  PlaceSheet.qml PlaceField.qml PlaceZoneRow.qml PlaceCandles.qml
  SettingsSwitchRow.qml SettingsHeading.qml SettingsDivider.qml)
