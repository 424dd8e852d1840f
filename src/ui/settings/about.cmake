# The about screen.
list(APPEND settings_qml AboutScreen.qml AboutScroll.qml AboutSection.qml AboutLink.qml)
list(APPEND settings_sources about_page.h about_page.cpp)
