# The settings screen and the city picker.
list(APPEND settings_qml SettingsScreen.qml CityPicker.qml)
