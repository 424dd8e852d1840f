#pragma once

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>
#include <optional>

namespace tirvanel {

// What a test reminder reported; each field may be absent.
struct ReminderCheck {
    // False when the platform has this application's notifications switched off.
    std::optional<bool> allowed;
    // How many planned reminders the service holds besides the test.
    std::optional<int> pending;
    // Why the test was not sent.
    std::optional<QString> error;
    // A second test notification arrives about a minute later.
    std::optional<bool> followUp;

    bool operator==(const ReminderCheck&) const = default;
};

// The platform's notification service for the daily reminder: one instance for
// the whole run. The operations that wait on the platform answer with a
// QFuture that finishes on the interface thread's event loop; a failure is an
// exception stored in the future, which the caller's continuation sees.
class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;

    // The platform can deliver reminders at all.
    virtual bool supportsReminders() const = 0;
    // Replaces every reminder the service holds by one notification at each
    // of `times`, all with this title and body.
    virtual QFuture<void> schedule(const QList<QDateTime>& times, const QString& title,
                                   const QString& body) = 0;
    // Asks for permission to notify; true when granted.
    virtual QFuture<bool> requestPermission() = 0;
    // Sends one notification now (and possibly one a minute later).
    virtual QFuture<ReminderCheck> sendTest() = 0;
    // Opens the platform's notification settings; true when they were opened.
    virtual QFuture<bool> openNotificationSettings() = 0;
};

// The scheduler of a platform without a notification service: it schedules
// nothing, and every screen hides the reminder controls.
class NoReminders final : public ReminderScheduler {
public:
    bool supportsReminders() const override { return false; }
    QFuture<void> schedule(const QList<QDateTime>& times, const QString& title,
                           const QString& body) override;
    QFuture<bool> requestPermission() override;
    QFuture<ReminderCheck> sendTest() override;
    QFuture<bool> openNotificationSettings() override;
};

}  // namespace tirvanel
