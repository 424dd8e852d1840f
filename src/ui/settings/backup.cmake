# Saving progress to a file and restoring it.
list(APPEND settings_qml BackupSection.qml BackupDialogs.qml BackupConfirm.qml)
