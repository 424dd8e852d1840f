# The about screen.
list(APPEND settings_qml AboutScreen.qml)
