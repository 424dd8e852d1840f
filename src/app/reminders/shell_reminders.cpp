#include "app/reminders/shell_reminders.h"

#include "app/app_context.h"
#include "app/reminders/reminder_plan_provider.h"
#include "app/reminders/reminder_scheduler.h"
#include "app/reminders/reminder_sync.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace tirvanel {

namespace {

// The window this object was declared in: its parent is the window itself or
// an item of it (the content item of an ApplicationWindow).
QQuickWindow* windowOf(QObject* object) {
    for (QObject* up = object->parent(); up != nullptr; up = up->parent()) {
        if (auto* window = qobject_cast<QQuickWindow*>(up)) {
            return window;
        }
        if (auto* item = qobject_cast<QQuickItem*>(up); item != nullptr && item->window()) {
            return item->window();
        }
    }
    return nullptr;
}

}  // namespace

ShellReminders::ShellReminders(QObject* parent) : QObject(parent) {}

void ShellReminders::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    start(AppContext::of(engine)->reminderSync());
    if (QQuickWindow* window = windowOf(this)) {
        // Drawn possibly on the render thread: the call is queued to this one.
        connect(window, &QQuickWindow::frameSwapped, this, &ShellReminders::firstFrameShown,
                Qt::SingleShotConnection);
    } else {
        QTimer::singleShot(0, this, &ShellReminders::firstFrameShown);
    }
}

void ShellReminders::start(ReminderSync* sync) {
    sync_ = sync;
    // Listening takes the plan's current value, so that every later change
    // of it is seen.
    static_cast<void>(sync_->plan()->times());
    connect(sync_->plan(), &ReminderPlan::changed, this, [this] { sync_->sync(); });
    connect(sync_, &ReminderSync::newTextsChanged, this, &ShellReminders::syncIfSupported);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) {
                        syncIfSupported();
                    }
                });
    }
}

void ShellReminders::firstFrameShown() {
    if (firstFrameSeen_ || sync_ == nullptr) {
        return;
    }
    firstFrameSeen_ = true;
    syncIfSupported();
}

void ShellReminders::syncIfSupported() {
    if (sync_->scheduler()->supportsReminders()) {
        sync_->sync();
    }
}

}  // namespace tirvanel
