// What a learner waits for in a reading-practice round, timed in the real
// application (offscreen, software renderer) over the shipped bundle:
//
//   settle  a click on the right reading to the frame that shows the settled
//           view (the feedback bar with the reading, the meaning and the rules)
//   hint    a click on a wrong reading to the frame that shows the second
//           try's hint
//
// Each run opens stage 1 afresh, so every question is a first one.
//
// Usage: tirvanel-decode-bench [RUNS]

#include "screen_harness.h"

#include "core/content/content_bundle.h"
#include "ui/ui_plugins.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tirvanel;
using bench::ScreenHarness;

constexpr double kNsPerMs = 1e6;

void fail(const QString& message) {
    std::fprintf(stderr, "tirvanel-decode-bench: %s\n", qPrintable(message));
    std::exit(1);
}

QQuickItem* findShown(QQuickItem* item, const QString& key) {
    if (!item->isVisible()) {
        return nullptr;
    }
    if (item->objectName() == key) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findShown(child, key)) {
            return found;
        }
    }
    return nullptr;
}

QString textOf(ScreenHarness& harness, const QString& key) {
    QQuickItem* item = findShown(harness.window()->contentItem(), key);
    return item != nullptr ? item->property("text").toString() : QString();
}

// The option that reads the word on screen right (the interface is in
// Hebrew: an option shows the pointed spelling), as a learner who knows it.
int rightOption(ScreenHarness& harness) {
    const QString word = textOf(harness, u"decode-word"_qs);
    for (const DecodeWord& candidate : harness.context().bundle()->reading.words) {
        if (candidate.stage != 1 || candidate.word != word) {
            continue;
        }
        for (int i = 0; harness.shows(u"decode-option-%1"_qs.arg(i)); ++i) {
            if (textOf(harness, u"decode-option-%1"_qs.arg(i)) == candidate.pointed) {
                return i;
            }
        }
    }
    fail(u"no right reading offered for "_qs + word);
    return -1;
}

// A fresh round of stage 1, its first question shown and still; gives the
// right option.
int openRound(ScreenHarness& harness) {
    harness.go(u"/reading"_qs);
    harness.frameWhen([&] { return harness.shows(u"reading-stage-1"_qs); });
    harness.go(u"/reading/stage/1"_qs);
    if (!harness.frameWhen([&] { return harness.shows(u"decode-option-0"_qs); })) {
        fail(u"stage 1 showed no option"_qs);
    }
    harness.settled();
    return rightOption(harness);
}

double timeClick(ScreenHarness& harness, const QString& option, const QString& shownKey) {
    const qint64 start = harness.now();
    if (!harness.click(option)) {
        fail(u"cannot click "_qs + option);
    }
    const auto frame = harness.frameWhen([&] { return harness.shows(shownKey); });
    if (!frame) {
        fail(u"no frame showed "_qs + shownKey);
    }
    return static_cast<double>(*frame - start) / kNsPerMs;
}

void report(const char* what, std::vector<double>& times) {
    const double middle = bench::median(times);
    std::printf("%s: median %.2f ms (min %.2f, max %.2f) of %d; %.2f of a 16 ms frame\n", what,
                middle, times.front(), times.back(), static_cast<int>(times.size()), middle / 16.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_qs);
    bool numeric = true;
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&numeric) : 40;
    if (!numeric || runs < 1) {
        std::fprintf(stderr, "usage: tirvanel-decode-bench [RUNS]\n");
        return 2;
    }
    QTemporaryDir profile;
    QString error;
    auto harness = ScreenHarness::start(
        {.bundleFile = QStringLiteral(TIRVANEL_SHIPPED_BUNDLE), .profileDir = profile.path()},
        &error);
    if (!harness) {
        fail(error);
    }
    std::vector<double> settle;
    std::vector<double> hint;
    for (int run = 0; run < runs; ++run) {
        // Alternated, so that a slow stretch of the machine weighs on both.
        const int right = openRound(*harness);
        settle.push_back(
            timeClick(*harness, u"decode-option-%1"_qs.arg(right), u"decode-explain"_qs));
        harness->settled();

        const int wrong = openRound(*harness) == 0 ? 1 : 0;
        hint.push_back(timeClick(*harness, u"decode-option-%1"_qs.arg(wrong), u"decode-hint"_qs));
        harness->settled();
    }
    report("right reading to the settled view", settle);
    report("wrong reading to the hint", hint);
    return 0;
}
