// Scrolling the home journey of the longest text end to end, timed frame by
// frame in the real application (offscreen, software renderer) over the
// synthetic large bundle. The first half of its passages are finished (three
// stars), so the road is paved there and dotted on, with stars, badges and
// locks along it. The journey is shown as the home screen shows it: the
// home controller's nodes in a JourneyPath inside a Flickable.
//
// Each step moves the view by STEP pixels and times from the move to the
// swap of the frame that shows it (update requests are not delayed:
// QT_QPA_UPDATE_IDLE_TIME=0); down to the end and back up again.
//
// Usage: tirvanel-journey-bench [PASSES] [STEP] [PNG]   (default 3 passes, 24 px)
// With PNG, the window at the first finished node is saved there, to look at.

#include "screen_harness.h"

#include "app/state/home_text_notifier.h"
#include "app/state/progress_notifier.h"
#include "core/content/content_bundle.h"
#include "ui/ui_plugins.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace tirvanel;
using bench::ScreenHarness;

constexpr double kNsPerMs = 1e6;

constexpr auto kJourneyPage = R"(
import QtQuick
import Tirvanel.App
import Tirvanel.Home

Rectangle {
    readonly property JourneyPath path: path
    color: Theme.background
    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true
    HomeController { id: home }
    Flickable {
        objectName: "journey-scroll"
        anchors.fill: parent
        contentHeight: path.implicitHeight
        clip: true
        JourneyPath {
            id: path
            width: parent.width
            model: home.nodes
            textId: home.textId
            ctaLabel: home.ctaLabel
            currentIndex: home.currentIndex
            lastDone: home.lastDone
        }
    }
}
)";

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "tirvanel-journey-bench: %s\n", qPrintable(message));
    std::exit(1);
}

const TextDoc& longestText(const ContentBundle& bundle) {
    if (bundle.texts.empty()) {
        fail(u"the bundle has no texts"_qs);
    }
    return *std::max_element(
        bundle.texts.begin(), bundle.texts.end(),
        [](const TextDoc& a, const TextDoc& b) { return a.passages.size() < b.passages.size(); });
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // A frame is drawn as soon as it is asked for, so the time to its swap is
    // the work it took, not a wait for the platform's update timer.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_qs);
    const QStringList arguments = QCoreApplication::arguments();
    bool numeric = true;
    const int passes = arguments.size() > 1 ? arguments[1].toInt(&numeric) : 3;
    bool stepNumeric = true;
    const int step = arguments.size() > 2 ? arguments[2].toInt(&stepNumeric) : 24;
    if (!numeric || !stepNumeric || passes < 1 || step < 1) {
        std::fprintf(stderr, "usage: tirvanel-journey-bench [PASSES] [STEP]\n");
        return 2;
    }

    QTemporaryDir profile;
    const char* bundle = std::getenv("TIRVANEL_LARGE_BUNDLE");
    QString error;
    auto harness = ScreenHarness::start(
        {.bundleFile = QString::fromLocal8Bit(bundle != nullptr ? bundle : TIRVANEL_LARGE_BUNDLE),
         .profileDir = profile.path()},
        &error);
    if (!harness) {
        fail(error);
    }
    AppContext& context = harness->context();
    const TextDoc& text = longestText(*context.bundle());
    const std::size_t finished = text.passages.size() / 2;
    for (std::size_t i = 0; i < finished; ++i) {
        context.progress()->record(text.passages[i].id, 100, 3);
    }
    context.homeText()->select(text.id);

    QQmlComponent component(&harness->engine());
    component.setData(kJourneyPage, QUrl(u"journey-bench.qml"_qs));
    const qint64 created = harness->now();
    auto* page = qobject_cast<QQuickItem*>(component.create());
    if (page == nullptr) {
        fail(component.errorString());
    }
    QQuickItem* content = harness->window()->contentItem();
    page->setParentItem(content);
    page->setSize(content->size());
    page->setZ(1000);
    const auto shown = harness->frameWhen([] { return true; });
    if (!shown || !harness->settled()) {
        fail(u"the journey drew no frame"_qs);
    }
    auto* path = page->property("path").value<QQuickItem*>();
    QQuickItem* scroll = page->findChild<QQuickItem*>(u"journey-scroll"_qs);
    QObject* road = page->findChild<QObject*>(u"journey-road"_qs);
    if (path == nullptr || scroll == nullptr || road == nullptr) {
        fail(u"the journey is not shown"_qs);
    }
    const qreal end = scroll->property("contentHeight").toReal() - scroll->height();
    if (end <= 0) {
        fail(u"the journey fits the window: nothing to scroll"_qs);
    }
    int roadPaints = 0;
    QMetaObject::invokeMethod(road, "paintCount", Q_RETURN_ARG(int, roadPaints));
    const int paintsBefore = roadPaints;

    std::vector<double> frames;
    const auto moveTo = [&](qreal y) {
        const qint64 start = harness->now();
        scroll->setProperty("contentY", y);
        const auto swapped = harness->frameWhen([] { return true; });
        if (!swapped) {
            fail(u"no frame after a scroll step"_qs);
        }
        frames.push_back(static_cast<double>(*swapped - start) / kNsPerMs);
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (qreal y = step; y < end; y += step) {
            moveTo(y);
        }
        moveTo(end);
        for (qreal y = end - step; y > 0; y -= step) {
            moveTo(y);
        }
        moveTo(0);
    }
    QMetaObject::invokeMethod(road, "paintCount", Q_RETURN_ARG(int, roadPaints));
    if (arguments.size() > 3) {
        scroll->setProperty("contentY", std::min<qreal>(end, 120));
        harness->settled();
        if (!harness->window()->grabWindow().save(arguments[3])) {
            fail(u"cannot save "_qs + arguments[3]);
        }
    }

    std::vector<double> sorted = frames;
    const double slowest = *std::max_element(frames.begin(), frames.end());
    const double middle = bench::median(sorted);
    const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    const auto over =
        std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16; });
    std::printf("text %s: %zu nodes (%zu finished), journey %.0f px high, window %dx%d\n",
                qPrintable(text.id), text.passages.size() + 1, finished, path->implicitHeight(),
                harness->window()->width(), harness->window()->height());
    std::printf("first frame of the journey: %.1f ms\n",
                static_cast<double>(*shown - created) / kNsPerMs);
    std::printf("scroll: %zu frames, %d px a step, %d passes down and up\n", frames.size(), step,
                passes);
    std::printf("  median %.2f ms, 95th percentile %.2f ms, slowest %.2f ms, over 16 ms: %td\n",
                middle, p95, slowest, over);
    std::printf("  road painted %d times while scrolling\n", roadPaints - paintsBefore);
    delete page;
    return 0;
}
