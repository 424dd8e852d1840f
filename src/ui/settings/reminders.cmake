# The reminder invitation over home and the reminder settings.
list(APPEND settings_qml
  ReminderPrompt.qml ReminderSettings.qml ReminderAskSheet.qml ReminderBlockedDialog.qml
  ReminderTimePicker.qml ReminderWheel.qml ReminderRow.qml ReminderIcon.qml)
