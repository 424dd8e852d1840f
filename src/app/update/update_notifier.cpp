/*
 * Decides when to ask for a newer build, publishes the outcome as one state, and remembers which
 * build was dismissed. A check goes from start() or checkNow() through check() to settle(), the
 * one place that changes the state and signals. The time of the last check is read from the store
 * each time, while the dismissed build is cached and needs reload() once the store is replaced.
 */
#include "app/update/update_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"
#include "app/state/clock.h"

#include <QPointer>
#include <chrono>

namespace tirvanel {

namespace {

const QString kCheckedAt = u"updateCheckedAt"_qs;
const QString kDismissed = u"updateDismissed"_qs;
constexpr qint64 kQuietMs = std::chrono::milliseconds(std::chrono::hours(20)).count();

std::optional<QDateTime> dateTimeFromText(const QString& text) {
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}

}  // namespace

UpdateNotifier::UpdateNotifier(PreferenceStore* store, const Clock* clock, CheckFunction check,
                               QObject* parent)
    : QObject(parent), store_(store), clock_(clock), check_(std::move(check)) {
    // The time is written over on the next check that finds this build
    // current; keep what could not be read.
    const std::optional<QString> stored = store_->string(kCheckedAt);
    // Covers a key whose value does not read as text and a text that is no valid time; an absent
    // key is left alone.
    if (store_->contains(kCheckedAt) && (!stored || !dateTimeFromText(*stored))) {
        store_->keepAside(kCheckedAt);
    }
}

UpdateNotifier* UpdateNotifier::create(QQmlEngine* engine, QJSEngine*) {
    UpdateNotifier* notifier = AppContext::of(engine)->updates();
    notifier->start();
    return notifier;
}

void UpdateNotifier::start() {
    // check() leaves `unread` at once, so repeated starts do not run a second check.
    if (state_ == State::unread) {
        check(false);
    }
}

void UpdateNotifier::checkNow() {
    check(true);
}

std::optional<QDateTime> UpdateNotifier::lastChecked() const {
    const std::optional<QString> stored = store_->string(kCheckedAt);
    return stored ? dateTimeFromText(*stored) : std::nullopt;
}

void UpdateNotifier::check(bool force) {
    // Counted up before the early exits too, so an answer still pending from an earlier check is
    // dropped even if this one asks nothing.
    const quint64 generation = ++generation_;
    if (!check_) {
        settle(State::data, std::nullopt, QString());
        return;
    }
    const QDateTime now = clock_->now();
    const std::optional<QDateTime> last = lastChecked();
    // An automatic check 19 hours after the last is skipped and reports no update; at exactly 20
    // hours (72000000 ms) it runs. checkNow() skips this test.
    if (!force && last && last->msecsTo(now) < kQuietMs) {
        settle(State::data, std::nullopt, QString());
        return;
    }
    settle(State::loading, std::nullopt, QString());
    QPointer<UpdateNotifier> self(this);
    check_([self, generation, now](const CheckOutcome& outcome) {
        // The callback may come after this object is gone, so the pointer is tested before the
        // generation is read through it.
        if (self == nullptr || generation != self->generation_) {
            return;
        }
        if (const auto* failure = std::get_if<FetchError>(&outcome)) {
            self->settle(State::error, std::nullopt, failure->message);
            return;
        }
        const auto& update = std::get<std::optional<AppUpdate>>(outcome);
        if (!update) {
            // Only a check that found this build current quiets the next starts.
            self->store_->setString(kCheckedAt,
                                    now.toLocalTime().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz"_qs));
        }
        self->settle(State::data, update, QString());
    });
}

void UpdateNotifier::settle(State state, std::optional<AppUpdate> update, QString error) {
    // All three are set before the signal, so listeners never see a new state with an old update
    // or error.
    state_ = state;
    update_ = std::move(update);
    error_ = std::move(error);
    emit changed();
}

UpdateDismissedNotifier::UpdateDismissedNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent), store_(store), dismissed_(store->string(kDismissed)) {
    if (!dismissed_ && store->contains(kDismissed)) {
        store->keepAside(kDismissed);
    }
}

void UpdateDismissedNotifier::reload() {
    dismissed_ = store_->string(kDismissed);
    emit changed();
}

void UpdateDismissedNotifier::dismiss(const AppUpdate& update) {
    dismissed_ = update.build;
    store_->setString(kDismissed, update.build);
    emit changed();
}

}  // namespace tirvanel
