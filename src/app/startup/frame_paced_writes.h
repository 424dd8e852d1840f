#pragma once

#include "app/prefs/preference_store.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QQuickWindow;

namespace tirvanel {

// Runs the preference store's disk writes just after the window has drawn
// its next frame, so that a write (about 10 ms on a real disk) never stands
// between an answer and the frame that shows its verdict. A window that
// draws nothing (hidden, minimised) holds a write back at most kLongestWaitMs.
class FramePacedWrites final : public QObject {
    Q_OBJECT

public:
    static constexpr int kLongestWaitMs = 250;

    explicit FramePacedWrites(QQuickWindow* window);

    // The scheduler to hand to PreferenceStore::setWriteScheduler; it stays
    // valid while this object lives and does nothing once it is gone.
    PreferenceStore::WriteScheduler scheduler();

    void schedule(std::function<void()> write);

private:
    void runPending();

    QPointer<QQuickWindow> window_;
    std::vector<std::function<void()>> pending_;
    QTimer longestWait_;
    bool frameBegun_ = false;
};

}  // namespace tirvanel
