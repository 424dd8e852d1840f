// The program entry: start-up in its fixed order, then the shell.

#include "app/app_context.h"
#include "app/drive/drive_session.h"
#include "app/platform/desktop_text_scale.h"
#include "app/platform/motion_preference.h"
#include "app/router/router.h"
#include "app/startup/screenshot.h"
#include "app/startup/startup.h"
#include "app/state/settings_notifier.h"
#include "app/theme/brand_palette.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "ui/ui_plugins.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>
#include <optional>

namespace {

// A bad command line has its own exit code, so a caller can tell it from a start that failed.
constexpr int kUsageExit = 64;
constexpr int kStartupFailedExit = 1;

// Null both when nothing was loaded and when the first root is not a window, so callers need one
// test.
QQuickWindow* firstWindow(const QQmlApplicationEngine& engine) {
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

// A start that failed: say why on stderr and in a window, and exit non-zero.
int showStartupError(QQmlApplicationEngine& engine, const QString& message,
                     const tirvanel::StartupOptions& options) {
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    const auto palette = tirvanel::BrandPalette::light();
    // Initial properties are applied while the root object is created, so they must be set before
    // load().
    engine.setInitialProperties({{u"message"_qs, message},
                                 {u"pageColor"_qs, palette[tirvanel::BrandRole::background]},
                                 {u"inkColor"_qs, palette[tirvanel::BrandRole::ink]},
                                 {u"dangerColor"_qs, palette[tirvanel::BrandRole::danger]}});
    engine.load(QUrl(u"qrc:/Tirvanel/Shell/StartupErrorWindow.qml"_qs));
    QQuickWindow* window = firstWindow(engine);
    // The message is already on stderr; with no window to close, entering the event loop would
    // leave the process waiting.
    if (window == nullptr) {
        return kStartupFailedExit;
    }
    if (!options.screenshot.isEmpty()) {
        new tirvanel::Screenshot(window, options.screenshot, kStartupFailedExit);
    }
    QObject::connect(window, &QWindow::visibleChanged, qApp, [](bool visible) {
        if (!visible) {
            QCoreApplication::exit(kStartupFailedExit);
        }
    });
    QGuiApplication::exec();
    // The loop's own result is ignored, so the process reports failure however the window was
    // closed.
    return kStartupFailedExit;
}

// The icon every window of the run shows; the name ties the windows to the
// installed launcher entry (desktops that group windows by it).
void setAppIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(u":/assets/icon/hicolor/%1x%1/apps/app.tirvanel.tirvanel.png"_qs.arg(size),
                     QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(u"app.tirvanel.tirvanel"_qs);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(u"Tirvanel"_qs);
    QGuiApplication::setApplicationName(u"Tirvanel"_qs);
    QGuiApplication::setApplicationVersion(QStringLiteral(TIRVANEL_VERSION));
    QQuickStyle::setStyle(u"Material"_qs);
    setAppIcon();

    const auto parsed = tirvanel::parseStartupOptions(QCoreApplication::arguments());
    if (const auto* usage = std::get_if<tirvanel::UsageError>(&parsed)) {
        std::fprintf(stderr, "%s\n", qPrintable(usage->message));
        return kUsageExit;
    }
    const auto& options = std::get<tirvanel::StartupOptions>(parsed);

    QQmlApplicationEngine engine;
    // Our modules live at the root of the resources (Qt 6.4 does not look there).
    engine.addImportPath(u"qrc:/"_qs);
    auto prepared = tirvanel::prepareStartup(options);
    if (const auto* failure = std::get_if<tirvanel::StartupFailure>(&prepared)) {
        if (options.drive) {
            // No one is there to close the window: the driver reads stderr.
            std::fprintf(stderr, "error: %s\n", qPrintable(failure->message));
            return kStartupFailedExit;
        }
        return showStartupError(engine, failure->message, options);
    }

    auto& fixed = std::get<tirvanel::AppContext::Fixed>(prepared);
    // A driven run checks which link was asked for; it starts no browser.
    fixed.openLinks = !options.drive;
    // A driven run moves the clock with its `now` command.
    std::optional<tirvanel::SettableClock> driveClock;
    if (options.drive) {
        driveClock.emplace(std::move(fixed.clock));
        fixed.clock = driveClock->clock();
    }
    tirvanel::AppContext context(std::move(fixed));
    context.settings()->overrideForSession(options.lang, options.theme);
    context.theme()->finishChange();
    tirvanel::MotionPreference::follow(context.theme(), options.reduceMotion, &context);
    tirvanel::followDesktopTextScale(context.theme());
    tirvanel::loadShippedFonts(context.theme());
    if (!options.route.isEmpty()) {
        context.router()->go(options.route);
    }

    context.attachTo(&engine);
    engine.load(QUrl(u"qrc:/Tirvanel/Shell/TirvanelApp.qml"_qs));
    QQuickWindow* window = firstWindow(engine);
    if (window == nullptr) {
        std::fprintf(stderr, "error: the interface could not be loaded\n");
        return kStartupFailedExit;
    }
    if (options.size) {
        window->resize(*options.size);
    }
    if (!options.screenshot.isEmpty()) {
        new tirvanel::Screenshot(window, options.screenshot);
    }
    if (options.drive) {
        auto* session = new tirvanel::DriveSession(
            {window, context.router(), context.now(), *driveClock, context.prefs()}, window);
        if (!session->start()) {
            return kStartupFailedExit;
        }
    }
    return QGuiApplication::exec();
}
