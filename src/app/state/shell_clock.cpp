/*
 * Moves a NowNotifier on from a one-minute timer and whenever the application becomes active.
 * Construction only prepares the timer; ticking begins with start(), which componentComplete()
 * calls with the engine's context or a caller uses directly.
 */
#include "app/state/shell_clock.h"

#include "app/app_context.h"
#include "app/state/clock.h"
#include "app/telemetry/telemetry.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace tirvanel {

ShellClock::ShellClock(QObject* parent) : QObject(parent) {
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { now_->tick(); });
}

void ShellClock::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        AppContext* context = AppContext::of(engine);
        // The shell's start is the first event of a tester's run.
        context->telemetry()->log(u"app_open"_qs);
        start(context->now());
    }
}

void ShellClock::start(NowNotifier* now) {
    now_ = now;
    timer_.start();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Together with a member-function slot, UniqueConnection keeps a repeated start() from
        // ticking twice on each activation.
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &ShellClock::onApplicationStateChanged, Qt::UniqueConnection);
    }
}

void ShellClock::onApplicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        now_->tick();
    }
}

}  // namespace tirvanel
