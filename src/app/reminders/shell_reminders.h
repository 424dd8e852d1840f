#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

namespace tirvanel {

class ReminderSync;

// The shell's reminder hooks: while the shell lives, a change of the plan
// always resynchronises the notification service (a no-op for a service that
// cannot schedule); the first frame, each return to the foreground and a
// change of the new texts do so only while the service can schedule.
class ShellReminders : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit ShellReminders(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // For code that owns the sync directly (tests); the shell's own first
    // frame then is the caller's to announce.
    void start(ReminderSync* sync);
    void firstFrameShown();

private:
    void syncIfSupported();

    ReminderSync* sync_ = nullptr;
    bool firstFrameSeen_ = false;
};

}  // namespace tirvanel
