# The tester section.
list(APPEND settings_qml BetaSection.qml)
