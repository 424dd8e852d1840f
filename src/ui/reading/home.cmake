# The reading home and the vowel table.
list(APPEND reading_qml
  ReadingHomeScreen.qml StageCard.qml
  VowelTableScreen.qml VowelRow.qml)
