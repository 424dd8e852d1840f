/*
 * Starts the program in this process, then lets a benchmark steer it and time its frames. start()
 * prepares the context, loads the shell into the QML engine and returns once the window has drawn
 * and gone quiet. After that a caller acts through click() or go() and waits with frameWhen() or
 * settled(), which spin a local event loop fed by the window's frameSwapped signal. Frame times
 * come from one clock, so they can be subtracted from each other and from now(). Two free
 * functions give the process's memory use and the median of a set of samples.
 */
#include "screen_harness.h"

#include "app/drive/drive_input.h"
#include "app/drive/drive_items.h"
#include "app/platform/motion_preference.h"
#include "app/router/router.h"
#include "app/startup/startup.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <variant>

namespace tirvanel::bench {

std::unique_ptr<ScreenHarness> ScreenHarness::start(const Options& options, QString* error) {
    StartupOptions startup;
    startup.bundleFile = options.bundleFile;
    startup.profileDir = options.profileDir;
    startup.reduceMotion = options.reduceMotion;
    startup.seed = options.seed;
    auto prepared = prepareStartup(startup);
    if (const auto* failure = std::get_if<StartupFailure>(&prepared)) {
        *error = failure->message;
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, so the object is created
    // with a plain new.
    std::unique_ptr<ScreenHarness> harness(new ScreenHarness);
    harness->context_ =
        std::make_unique<AppContext>(std::move(std::get<AppContext::Fixed>(prepared)));
    AppContext& context = *harness->context_;
    // The guided tours would cover the screens on a first visit.
    context.prefs()->setBoolean(u"tour.study"_qs, true);
    context.prefs()->setBoolean(u"tour.game"_qs, true);
    context.theme()->finishChange();
    MotionPreference::follow(context.theme(), options.reduceMotion, &context);
    loadShippedFonts(context.theme());

    harness->engine_.addImportPath(u"qrc:/"_qs);
    // Must come before load(): QML singletons look up the context through a property that
    // attachTo() sets on the engine.
    context.attachTo(&harness->engine_);
    harness->engine_.load(QUrl(u"qrc:/Tirvanel/Shell/TirvanelApp.qml"_qs));
    const auto roots = harness->engine_.rootObjects();
    harness->window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (harness->window_ == nullptr) {
        *error = u"the interface could not be loaded"_qs;
        return nullptr;
    }
    harness->window_->resize(options.size);
    // Started before the swap handler is connected, since that handler reads the clock.
    harness->clock_.start();
    // Offscreen, the software renderer draws and swaps on this thread.
    connect(
        harness->window_, &QQuickWindow::frameSwapped, harness.get(),
        [raw = harness.get()] { raw->lastFrame_ = raw->now(); }, Qt::DirectConnection);
    if (!harness->frameWhen([] { return true; }) || !harness->settled()) {
        *error = u"the window drew no first frame"_qs;
        return nullptr;
    }
    return harness;
}

ScreenHarness::~ScreenHarness() {
    // The pages go before the objects they show.
    for (QObject* root : engine_.rootObjects()) {
        // context_ is declared after engine_ and so destroyed first. Without this loop the pages
        // would live on until the engine goes, bound to nodes already deleted.
        delete root;
    }
}

// `ready` is tested only when a frame is swapped. A condition that turns true without causing a
// redraw goes unnoticed until the next frame or the timeout.
std::optional<qint64> ScreenHarness::frameWhen(const std::function<bool()>& ready, int timeoutMs) {
    QEventLoop loop;
    std::optional<qint64> at;
    const auto connection = connect(window_, &QQuickWindow::frameSwapped, &loop, [&] {
        // The time of the swap, before the check (which walks the items).
        const qint64 swapped = now();
        if (!at && ready()) {
            at = swapped;
            loop.quit();
        }
    });
    // With the loop as its context, the timer dies with it when a frame comes first.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(connection);
    return at;
}

std::optional<qint64> ScreenHarness::settled(int quietMs, int timeoutMs) {
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(quietMs);
    connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Each swap restarts the quiet timer. With quietMs 150 and frames at 100 and 200 ms, the loop
    // ends near 350 ms, and the result is the time of the frame at 200.
    const auto connection =
        connect(window_, &QQuickWindow::frameSwapped, &quiet, qOverload<>(&QTimer::start));
    bool timedOut = false;
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    quiet.start();
    loop.exec();
    disconnect(connection);
    // Pages left behind are deleted later: let that happen here, not while
    // the next measurement runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (timedOut) {
        return std::nullopt;
    }
    return lastFrame_;
}

bool ScreenHarness::shows(const QString& key) const {
    return firstVisibleItem(window_, key).has_value();
}

bool ScreenHarness::click(const QString& key) {
    const auto item = firstVisibleItem(window_, key);
    if (!item) {
        return false;
    }
    const QPointF point = item->visiblePart.center();
    pressAt(window_, point);
    releaseAt(window_, point, 0);
    return true;
}

// Waits for no frame itself; follow it with frameWhen() or settled().
void ScreenHarness::go(const QString& location) {
    context_->router()->go(location);
}

qint64 residentKib() {
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // Six is the length of "VmRSS:". A line such as "VmRSS:   51200 kB" is cut to "51200
            // kB", then to "51200". A number that cannot be parsed gives 0.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

double median(std::vector<double>& values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For 1, 2, 4, 8 the middle index is 2, so the result is (2 + 4) / 2 = 3; for 1, 2, 4 it is 1,
    // giving 2.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace tirvanel::bench
