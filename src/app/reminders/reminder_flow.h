#pragma once

#include "app/reminders/reminder_scheduler.h"

#include <QMetaObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration>

namespace tirvanel {

class SettingsNotifier;
class StringsProvider;

// What the reminder invitation and the reminder settings do with the
// platform's notification service: whether to invite, turning the reminder on
// (asking permission, and when it is refused explaining how to allow it), and
// the test reminder. The screen that declares it shows what it asks for
// (`blockedAsked`, `message`); every answer of the platform arrives later on
// the event loop, and what is stored is stored even when the screen has gone.
class ReminderFlow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The service can deliver reminders; every reminder control hides otherwise.
    Q_PROPERTY(bool supported READ supported NOTIFY attached FINAL)
    // The reminder is being turned on: permission or the blocked dialog pending.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    // The chosen city's name in the interface language.
    Q_PROPERTY(QString cityName READ cityName NOTIFY cityNameChanged FINAL)

public:
    explicit ReminderFlow(QObject* parent = nullptr);
    // For code that owns its pieces directly (tests).
    ReminderFlow(SettingsNotifier* settings, ReminderScheduler* scheduler,
                 const StringsProvider* strings, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    bool supported() const;
    bool busy() const { return busy_; }
    QString cityName() const;

    // "20:00" for 1200, "07:15" for 435.
    Q_INVOKABLE static QString formatTime(int minutes);
    Q_INVOKABLE static int hourOf(int minutes);
    Q_INVOKABLE static int minuteOf(int minutes);
    Q_INVOKABLE static int minutesAt(int hour, int minute) { return hour * 60 + minute; }

    // True once per installation, when reminders are supported: the flag is
    // written here, before the invitation opens, so a dismissed one never returns.
    Q_INVOKABLE bool takeInvitation();

    // Turns the reminder on after asking permission, storing `minutes` first
    // when it is not negative; `finished` tells how it ended.
    Q_INVOKABLE void enable(int minutes = -1);
    // The learner's answer to `blockedAsked`: open the platform's settings, or not.
    Q_INVOKABLE void answerBlocked(bool openSettings);
    // The settings switch: on asks as `enable` does, off turns it off at once.
    Q_INVOKABLE void switchTo(bool on);
    Q_INVOKABLE void setMinutes(int minutes);

    // Asks permission, sends a test notification and says how it went.
    Q_INVOKABLE void sendTest();

signals:
    void attached();
    void busyChanged();
    void cityNameChanged();
    // Permission was refused: show the blocked-notifications dialog and call
    // answerBlocked with the learner's choice.
    void blockedAsked();
    // The end of `enable`: whether the reminder ended up on.
    void finished(bool on);
    // A message for the screen's message bar; duration in ms, 0 = the bar's own.
    void message(const QString& text, int duration);
    void hideMessage();

private:
    void attach(SettingsNotifier* settings, ReminderScheduler* scheduler,
                const StringsProvider* strings);
    void finish(bool on);
    void cameToForeground();
    void askAgain();

    SettingsNotifier* settings_ = nullptr;
    ReminderScheduler* scheduler_ = nullptr;
    const StringsProvider* strings_ = nullptr;
    bool busy_ = false;
    // The minutes of the `enable` under way, or -1.
    int minutes_ = -1;
    // While waiting for the return from the platform's settings.
    QMetaObject::Connection foreground_;
    bool settingsOpened_ = false;
    bool returned_ = false;
};

}  // namespace tirvanel
