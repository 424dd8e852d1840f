#pragma once

// The real application inside a benchmark process: the start-up, the shell
// and its screens as the program makes them, in an offscreen window drawn by
// the software renderer, with the means to time what a person waits for:
// from an action to the frame that shows its result.

#include "app/app_context.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace tirvanel::bench {

class ScreenHarness : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString bundleFile;
        QString profileDir;
        QSize size{420, 860};
        bool reduceMotion = true;
        quint64 seed = 7;
    };

    // The shell shown and its first frame drawn; null with `error` set when
    // the start fails.
    static std::unique_ptr<ScreenHarness> start(const Options& options, QString* error);
    ~ScreenHarness() override;

    QQuickWindow* window() const { return window_; }
    AppContext& context() { return *context_; }
    QQmlEngine& engine() { return engine_; }

    // Nanoseconds on the harness's clock.
    qint64 now() const { return clock_.nsecsElapsed(); }

    // Runs the event loop until a frame is swapped while `ready` holds and
    // gives that frame's time; none after `timeoutMs`.
    std::optional<qint64> frameWhen(const std::function<bool()>& ready, int timeoutMs = 10000);
    // Runs until `quietMs` pass without a frame and gives the time of the
    // last frame (drawn before the call if none came); none when frames keep
    // coming for `timeoutMs`.
    std::optional<qint64> settled(int quietMs = 150, int timeoutMs = 10000);

    // Whether an item with this key is shown now (as the drive's `items`).
    bool shows(const QString& key) const;
    // A real click at the middle of what shows of the first item with this
    // key; false when none is shown.
    bool click(const QString& key);
    void go(const QString& location);

private:
    ScreenHarness() = default;

    QQmlApplicationEngine engine_;
    std::unique_ptr<AppContext> context_;
    QQuickWindow* window_ = nullptr;
    QElapsedTimer clock_;
    qint64 lastFrame_ = 0;
};

// Resident memory of this process (VmRSS), in kibibytes; 0 when unknown.
qint64 residentKib();

// The median of `values` (sorted in place); 0 for none.
double median(std::vector<double>& values);

}  // namespace tirvanel::bench
