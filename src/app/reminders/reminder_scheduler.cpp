#include "app/reminders/reminder_scheduler.h"

namespace tirvanel {

QFuture<void> NoReminders::schedule(const QList<QDateTime>& /*times*/, const QString& /*title*/,
                                    const QString& /*body*/) {
    return QtFuture::makeReadyFuture();
}

QFuture<bool> NoReminders::requestPermission() {
    return QtFuture::makeReadyFuture(false);
}

QFuture<ReminderCheck> NoReminders::sendTest() {
    return QtFuture::makeReadyFuture(
        ReminderCheck{.allowed = {}, .pending = {}, .error = u"unsupported"_qs, .followUp = false});
}

QFuture<bool> NoReminders::openNotificationSettings() {
    // Never asked while reminders are unsupported; there is nothing to open.
    return QtFuture::makeReadyFuture(false);
}

}  // namespace tirvanel
