# A practice round and its summary.
list(APPEND reading_qml
  DecodeGameScreen.qml DecodeQuestionView.qml DecodeWordCard.qml
  DecodeSentence.qml DecodeHint.qml
  DecodeSummaryView.qml DecodeSummaryHeader.qml DecodeStars.qml DecodeMark.qml
  DecodeStagePanel.qml DecodeVowelPanel.qml VowelResult.qml
  DecodeWordsPanel.qml WordResult.qml DecodeSummaryActions.qml)
