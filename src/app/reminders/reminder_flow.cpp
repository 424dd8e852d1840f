/*
 * Runs the exchange with the platform's notification service that turns the daily reminder on, and
 * sends the test notification. enable() asks for permission: a grant is stored and finishes the
 * run, a refusal emits blockedAsked and keeps busy_ set until answerBlocked() ends the run or
 * opens the settings, waits for the application to become active and asks once more. Continuations
 * run in the context of the settings node and hold the flow through a QPointer, so a grant is
 * stored even when the flow has gone.
 */
#include "app/reminders/reminder_flow.h"

#include "app/app_context.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"
#include "core/calendar/city.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <exception>
#include <functional>
#include <optional>

namespace tirvanel {

namespace {

// The value a finished future carries, or none when it failed or was
// cancelled: a platform that cannot answer is a platform that said no.
template <typename T>
std::optional<T> valueOf(QFuture<T> future) {
    try {
        // result() needs a result to exist, so a future without one is handled first:
        // waitForFinished() rethrows a stored exception into the catch below, and a cancelled
        // future gives nullopt.
        if (future.resultCount() == 0) {
            future.waitForFinished();
            return std::nullopt;
        }
        return future.result();
    } catch (...) {
        return std::nullopt;
    }
}

// Calls `done` on `context`'s thread once `future` settles, whatever way. The
// context must outlive the future (a continuation's context may not vanish
// before it runs), so callers pass a node that lives for the whole run and
// check their own lifetime inside `done`.
template <typename T>
void whenSettled(QFuture<T> future, QObject* context, std::function<void(std::optional<T>)> done) {
    // The continuation takes the future, not its value, so that it also runs after a failure; a
    // cancelled future skips it and reaches onCanceled instead.
    future.then(context, [done](QFuture<T> settled) { done(valueOf(std::move(settled))); })
        .onCanceled(context, [done] { done(std::nullopt); });
}

// A failed test reminder carries the reason when the platform gave one.
std::optional<ReminderCheck> checkOf(QFuture<ReminderCheck> future) {
    try {
        if (future.resultCount() == 0) {
            future.waitForFinished();
            return std::nullopt;
        }
        return future.result();
    } catch (const std::exception& error) {
        ReminderCheck failed;
        // Unlike valueOf(), this keeps the exception's text, which testMessage() then shows as the
        // reason.
        failed.error = QString::fromLocal8Bit(error.what());
        return failed;
    } catch (...) {
        return std::nullopt;
    }
}

QString testMessage(const S& s, const std::optional<ReminderCheck>& check) {
    if (!check) {
        return s.reminderTestFailed(QString());
    }
    if (check->error) {
        return s.reminderTestFailed(*check->error);
    }
    // Only a present false counts as blocked. A check with allowed and followUp absent and pending
    // 3 reads as sent, with 3 and false; an absent pending is passed as -1.
    if (check->allowed == false) {
        return s.reminderBlocked();
    }
    return s.reminderTestSent(check->pending.value_or(-1), check->followUp.value_or(false));
}

void store(SettingsNotifier* settings, int minutes) {
    // A negative count keeps the stored time. The time is written before the switch, so whoever
    // reacts to the reminder turning on already finds the new time.
    if (minutes >= 0) {
        settings->setReminderMinutes(minutes);
    }
    settings->setReminder(true);
}

// How long the test reminder's outcome stays on screen.
constexpr int kTestMessageMs = 8000;

}  // namespace

ReminderFlow::ReminderFlow(QObject* parent) : QObject(parent) {}

ReminderFlow::ReminderFlow(SettingsNotifier* settings, ReminderScheduler* scheduler,
                           const StringsProvider* strings, QObject* parent)
    : QObject(parent) {
    attach(settings, scheduler, strings);
}

void ReminderFlow::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    AppContext* context = AppContext::of(engine);
    attach(context->settings(), context->reminders(), context->strings());
}

void ReminderFlow::attach(SettingsNotifier* settings, ReminderScheduler* scheduler,
                          const StringsProvider* strings) {
    settings_ = settings;
    scheduler_ = scheduler;
    strings_ = strings;
    // The name depends on both the city and the language, so either change announces it.
    connect(settings_, &SettingsNotifier::cityChanged, this, &ReminderFlow::cityNameChanged);
    connect(settings_, &SettingsNotifier::langChanged, this, &ReminderFlow::cityNameChanged);
    // Until now supported() gave false and cityName() an empty text; both signals make bindings
    // read them again.
    emit attached();
    emit cityNameChanged();
}

bool ReminderFlow::supported() const {
    return scheduler_ != nullptr && scheduler_->supportsReminders();
}

QString ReminderFlow::cityName() const {
    if (settings_ == nullptr) {
        return {};
    }
    return tirvanel::cityName(settings_->settings().city(), settings_->settings().lang);
}

// For -30 the sum is -89 / 60 = -1, which wraps to 23; 1500 gives 25 % 24 = 1.
int ReminderFlow::hourOf(int minutes) {
    // Floor division, so a minute count below zero still gives a time of day.
    return ((minutes >= 0 ? minutes : minutes - 59) / 60 % 24 + 24) % 24;
}

int ReminderFlow::minuteOf(int minutes) {
    // The remainder keeps the dividend's sign in C++, hence the added 60: -30 gives 30, and 75
    // gives 15.
    return (minutes % 60 + 60) % 60;
}

QString ReminderFlow::formatTime(int minutes) {
    return u"%1:%2"_qs.arg(hourOf(minutes), 2, 10, QLatin1Char('0'))
        .arg(minuteOf(minutes), 2, 10, QLatin1Char('0'));
}

bool ReminderFlow::takeInvitation() {
    // supported() comes first: it is false before attach(), which keeps settings_ from being used
    // while null, and an unsupported platform does not use up the invitation.
    if (!supported() || settings_->reminderAsked()) {
        return false;
    }
    settings_->markReminderAsked();
    return true;
}

void ReminderFlow::enable(int minutes) {
    // A call during a run is dropped without a finished signal of its own.
    if (busy_) {
        return;
    }
    if (!supported()) {
        emit finished(false);
        return;
    }
    busy_ = true;
    minutes_ = minutes;
    emit busyChanged();
    QPointer<ReminderFlow> self(this);
    // Copied out of the object, since the continuation may run after the flow is destroyed.
    SettingsNotifier* settings = settings_;
    whenSettled<bool>(scheduler_->requestPermission(), settings_,
                      [self, settings, minutes](std::optional<bool> granted) {
                          if (granted.value_or(false)) {
                              store(settings, minutes);
                              if (self) {
                                  self->finish(true);
                              }
                              return;
                          }
                          // Only a screen that is still there explains.
                          if (self) {
                              // busy_ stays set here; the run goes on only through
                              // answerBlocked().
                              emit self->blockedAsked();
                          }
                      });
}

void ReminderFlow::answerBlocked(bool openSettings) {
    // A live connection means the settings were already requested, so a second answer is ignored.
    if (!busy_ || foreground_) {
        return;
    }
    if (!openSettings) {
        finish(false);
        return;
    }
    // Listening starts before the settings open, so a quick return is not missed.
    settingsOpened_ = false;
    // Both flags are cleared, as an earlier run may have left them set.
    returned_ = false;
    foreground_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                          [this](Qt::ApplicationState state) {
                              if (state == Qt::ApplicationActive) {
                                  cameToForeground();
                              }
                          });
    QPointer<ReminderFlow> self(this);
    whenSettled<bool>(scheduler_->openNotificationSettings(), settings_,
                      [self](std::optional<bool> opened) {
                          if (!self) {
                              return;
                          }
                          if (!opened.value_or(false)) {
                              // Without opened settings there is no return to wait for, so a later
                              // activation must not ask again.
                              disconnect(self->foreground_);
                              self->foreground_ = {};
                              self->finish(false);
                              return;
                          }
                          self->settingsOpened_ = true;
                          // The return and the answer that the settings opened may come in either
                          // order; whichever is second calls askAgain().
                          if (self->returned_) {
                              self->askAgain();
                          }
                      });
}

void ReminderFlow::cameToForeground() {
    returned_ = true;
    if (settingsOpened_) {
        askAgain();
    }
}

void ReminderFlow::askAgain() {
    // Stops listening before asking, so that a further activation does not start another request.
    disconnect(foreground_);
    foreground_ = {};
    QPointer<ReminderFlow> self(this);
    SettingsNotifier* settings = settings_;
    const int minutes = minutes_;
    whenSettled<bool>(scheduler_->requestPermission(), settings_,
                      [self, settings, minutes](std::optional<bool> granted) {
                          const bool on = granted.value_or(false);
                          if (on) {
                              // Stored before the check for the flow, which the grant does not
                              // depend on. A second refusal ends the run without another
                              // blockedAsked.
                              store(settings, minutes);
                          }
                          if (!self) {
                              return;
                          }
                          if (on) {
                              emit self->message(self->strings_->s().reminderOnNow(), 0);
                          }
                          self->finish(on);
                      });
}

void ReminderFlow::finish(bool on) {
    // The state is reset before the signals go out, so a handler of finished can start a new
    // enable().
    busy_ = false;
    minutes_ = -1;
    emit busyChanged();
    emit finished(on);
}

void ReminderFlow::switchTo(bool on) {
    if (on) {
        // Called without minutes, so the stored time stays as it is.
        enable();
    } else if (settings_ != nullptr) {
        settings_->setReminder(false);
    }
}

void ReminderFlow::setMinutes(int minutes) {
    if (settings_ != nullptr && minutes >= 0) {
        settings_->setReminderMinutes(minutes);
    }
}

void ReminderFlow::sendTest() {
    if (!supported()) {
        return;
    }
    emit hideMessage();
    QPointer<ReminderFlow> self(this);
    ReminderScheduler* scheduler = scheduler_;
    QObject* context = settings_;
    whenSettled<bool>(
        scheduler_->requestPermission(), context,
        [self, scheduler, context](std::optional<bool> granted) {
            // Nothing is stored here, so when the flow has gone the test is not sent at all.
            if (!self) {
                return;
            }
            if (!granted.value_or(false)) {
                emit self->message(self->strings_->s().reminderBlocked(), 0);
                return;
            }
            // Chained directly instead of through whenSettled(), which would drop the failure's
            // reason before checkOf() could read it.
            scheduler->sendTest()
                .then(context,
                      [self](QFuture<ReminderCheck> sent) {
                          if (!self) {
                              return;
                          }
                          emit self->hideMessage();
                          emit self->message(testMessage(self->strings_->s(), checkOf(sent)),
                                             kTestMessageMs);
                      })
                .onCanceled(context, [self] {
                    if (self) {
                        emit self->hideMessage();
                        // A cancelled test carries no check, so the message is the failure text
                        // with an empty reason.
                        emit self->message(testMessage(self->strings_->s(), std::nullopt),
                                           kTestMessageMs);
                    }
                });
        });
}

}  // namespace tirvanel
