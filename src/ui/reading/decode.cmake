# A practice round and its summary.
list(APPEND reading_qml
  DecodeGameScreen.qml)
