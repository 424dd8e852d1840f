#include "app/startup/frame_paced_writes.h"

#include <QQuickWindow>
#include <utility>

namespace tirvanel {

FramePacedWrites::FramePacedWrites(QQuickWindow* window) : QObject(window), window_(window) {
    longestWait_.setSingleShot(true);
    longestWait_.setInterval(kLongestWaitMs);
    connect(&longestWait_, &QTimer::timeout, this, &FramePacedWrites::runPending);
    // Only a frame begun after the write was asked for shows the change: a
    // swap of an earlier one may still be on its way.
    connect(window, &QQuickWindow::afterAnimating, this,
            [this] { frameBegun_ = !pending_.empty(); });
    // Queued: a threaded render loop swaps on its own thread, and the write
    // belongs to this one.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (frameBegun_) {
                runPending();
            }
        },
        Qt::QueuedConnection);
}

PreferenceStore::WriteScheduler FramePacedWrites::scheduler() {
    return [self = QPointer<FramePacedWrites>(this)](std::function<void()> write) {
        if (self) {
            self->schedule(std::move(write));
        } else {
            write();
        }
    };
}

void FramePacedWrites::schedule(std::function<void()> write) {
    pending_.push_back(std::move(write));
    if (!longestWait_.isActive()) {
        longestWait_.start();
    }
    // The change that made the write usually changes what is shown too; if
    // it does not, this frame costs little and the write still follows it.
    if (window_) {
        window_->update();
    }
}

void FramePacedWrites::runPending() {
    longestWait_.stop();
    frameBegun_ = false;
    auto writes = std::exchange(pending_, {});
    for (auto& write : writes) {
        write();
    }
}

}  // namespace tirvanel
