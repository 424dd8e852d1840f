# The tester section.
list(APPEND settings_qml BetaSection.qml BetaDialogs.qml BetaClearConfirm.qml)
list(APPEND settings_sources beta_sender.h beta_sender.cpp)
