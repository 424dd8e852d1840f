# The reading home and the vowel table.
list(APPEND reading_qml
  ReadingHomeScreen.qml IntroCard.qml VowelTableCard.qml StageCard.qml
  VowelTableScreen.qml VowelRow.qml
  ReadingScroll.qml Arrival.qml)
