// What a learner waits for on the study and game screens, timed in the real
// application (offscreen, software renderer) over the synthetic large bundle:
//
//   open    route to the study screen of the longest passage, to its first
//           and its settled frame, against the same words as plain Text items
//           in the same window (alternated; medians and their ratio)
//   tap     a click on a word to the frame that shows its gloss card
//   answer  a click on an option to the frame that shows the feedback bar
//   memory  opening and leaving RUNS passages in a row, then the same again:
//           resident memory after the first, the last and the second pass
//   share   painting the share card, and painting it and encoding the PNG
//
// Usage: tirvanel-screen-bench open|tap|answer|memory|share [RUNS]

#include "screen_harness.h"

#include "app/drive/drive_items.h"
#include "app/router/router.h"
#include "app/state/passage_views.h"
#include "core/content/content_bundle.h"
#include "core/text/paragraph_keys.h"
#include "core/text/segmentation.h"
#include "share_card.h"
#include "ui/ui_plugins.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tirvanel;
using bench::ScreenHarness;

constexpr double kNsPerMs = 1e6;

// The words as plain Text items in a page of the study screen's colours and
// reading face: the least any screen showing them can cost.
constexpr auto kPlainWords = R"(
import QtQuick
import Tirvanel.App

Rectangle {
    property list<string> words
    objectName: "plain-words"
    color: Theme.background
    Flickable {
        anchors.fill: parent
        contentHeight: flow.height
        clip: true
        Flow {
            id: flow
            width: parent.width
            padding: 16
            spacing: 6
            layoutDirection: Qt.RightToLeft
            Repeater {
                model: words
                Text {
                    required property string modelData
                    text: modelData
                    font: Theme.reading
                    color: Theme.ink
                }
            }
        }
    }
}
)";

void fail(const QString& message) {
    std::fprintf(stderr, "tirvanel-screen-bench: %s\n", qPrintable(message));
    std::exit(1);
}

double ms(qint64 from, std::optional<qint64> to, const char* what) {
    if (!to) {
        fail(u"no frame for "_qs + QLatin1StringView(what));
    }
    return static_cast<double>(*to - from) / kNsPerMs;
}

struct PassageRef {
    QString id;
    qsizetype words = 0;
};

// Every passage with words, in bundle order, counted without building views
// (building them all would fill the view cache that the memory run watches).
std::vector<PassageRef> passagesOf(const ContentBundle& bundle) {
    std::vector<PassageRef> passages;
    for (const TextDoc& text : bundle.texts) {
        const auto paragraphs = paragraphsByKey(text);
        for (const Passage& passage : text.passages) {
            qsizetype count = 0;
            for (const QString& key : paragraphKeys(text, passage)) {
                if (const QString* paragraph = paragraphs.find(key)) {
                    count += words(*paragraph).size();
                }
            }
            if (count > 0) {
                passages.push_back({passage.id, count});
            }
        }
    }
    return passages;
}

PassageRef longest(const std::vector<PassageRef>& passages) {
    return *std::max_element(
        passages.begin(), passages.end(),
        [](const PassageRef& a, const PassageRef& b) { return a.words < b.words; });
}

// The study screen of `passage` is up once its first word shows.
QString firstWordKey(ScreenHarness& harness, const QString& passage) {
    const PassageViewResult& result = harness.context().passageViews().view(passage);
    if (!result.view || result.view->wordCount() == 0) {
        fail(u"no view of "_qs + passage + u": "_qs + result.error);
    }
    return u"word-"_qs + result.view->allWords().front().position.key();
}

void home(ScreenHarness& harness) {
    if (harness.context().router()->location() == u"/") {
        return;
    }
    harness.go(u"/"_qs);
    if (!harness.frameWhen([&] { return harness.shows(u"home"_qs); }) || !harness.settled()) {
        fail(u"home did not show"_qs);
    }
}

// Items in the window's tree, to tell what an opening builds.
int itemCount(const QQuickItem* item) {
    int count = 1;
    for (const QQuickItem* child : item->childItems()) {
        count += itemCount(child);
    }
    return count;
}

// From the start of an opening: the screen built (the call that makes it
// has returned), its first frame, and its last frame before the window
// settled.
struct OpenTime {
    double built;
    double first;
    double settled;
    int items;  // that the opening added to the window
};

OpenTime openStudy(ScreenHarness& harness, const QString& passage, const QString& firstWord) {
    home(harness);
    const int before = itemCount(harness.window()->contentItem());
    const qint64 start = harness.now();
    harness.go(u"/read/"_qs + passage);
    const double built = ms(start, harness.now(), "the study screen");
    const auto shown = harness.frameWhen([&] { return harness.shows(firstWord); });
    if (!shown) {
        QStringList keys;
        for (const DriveItem& item : visibleItems(harness.window())) {
            keys.append(item.key);
        }
        fail(firstWord + u" did not show; shown: "_qs + keys.mid(0, 40).join(u' '));
    }
    const double first = ms(start, shown, "the study screen");
    const double settled = ms(start, harness.settled(), "the settled study screen");
    return {built, first, settled, itemCount(harness.window()->contentItem()) - before};
}

OpenTime openPlainWords(ScreenHarness& harness, QQmlComponent& component,
                        const QStringList& words) {
    home(harness);
    const qint64 start = harness.now();
    QObject* made = component.beginCreate(harness.engine().rootContext());
    made->setProperty("words", words);
    component.completeCreate();
    auto* page = qobject_cast<QQuickItem*>(made);
    page->setParentItem(harness.window()->contentItem());
    page->setSize(harness.window()->contentItem()->size());
    page->setZ(1000);
    const double built = ms(start, harness.now(), "the words");
    const double first =
        ms(start, harness.frameWhen([&] { return harness.shows(u"plain-words"_qs); }), "the words");
    const OpenTime time{built, first, ms(start, harness.settled(), "the settled words"),
                        itemCount(page)};
    delete page;
    harness.settled();
    return time;
}

// "median M ms (min A, max B) of N".
std::string spread(std::vector<double>& times) {
    const double middle = bench::median(times);
    return QString::asprintf("median %.2f ms (min %.2f, max %.2f) of %d", middle, times.front(),
                             times.back(), static_cast<int>(times.size()))
        .toStdString();
}

// The medians of many openings.
struct OpenTimes {
    std::vector<double> built, first, settled;

    void add(const OpenTime& time) {
        built.push_back(time.built);
        first.push_back(time.first);
        settled.push_back(time.settled);
    }
    void print(const char* what) {
        std::printf("  %s: built %.1f ms, first frame %.1f ms, settled %.1f ms\n", what,
                    bench::median(built), bench::median(first), bench::median(settled));
    }
};

void runOpen(ScreenHarness& harness, const PassageRef& passage, int runs) {
    const QString firstWord = firstWordKey(harness, passage.id);
    QStringList words;
    for (const PassageWord& word :
         harness.context().passageViews().view(passage.id).view->allWords()) {
        words.append(word.word);
    }
    QQmlComponent component(&harness.engine());
    component.setData(kPlainWords, QUrl(u"plain-words.qml"_qs));
    if (!component.isReady()) {
        fail(component.errorString());
    }
    // The first opening also loads the screen's components and fonts.
    const OpenTime cold = openStudy(harness, passage.id, firstWord);
    const OpenTime plainOnce = openPlainWords(harness, component, words);

    OpenTimes study, plain;
    for (int i = 0; i < runs; ++i) {
        // Alternated, so that drift in the machine's load falls on both alike.
        if (i % 2 == 0) {
            study.add(openStudy(harness, passage.id, firstWord));
            plain.add(openPlainWords(harness, component, words));
        } else {
            plain.add(openPlainWords(harness, component, words));
            study.add(openStudy(harness, passage.id, firstWord));
        }
    }
    std::printf("open %s (%lld words), medians of %d alternated runs:\n", qPrintable(passage.id),
                static_cast<long long>(passage.words), runs);
    study.print("study screen");
    plain.print("plain Text words");
    std::printf(
        "  first opening of the study screen: built %.1f ms, first frame %.1f ms, settled "
        "%.1f ms\n",
        cold.built, cold.first, cold.settled);
    std::printf("  items added to the window: study screen %d, plain words %d\n", cold.items,
                plainOnce.items);
    std::printf("  ratio study / plain, settled frame: %.2f\n",
                bench::median(study.settled) / bench::median(plain.settled));
}

// Words on screen now that open a card when tapped, in tree order.
QStringList shownWordKeys(ScreenHarness& harness) {
    QStringList keys;
    for (const DriveItem& item : visibleItems(harness.window())) {
        if (item.key.startsWith(u"word-"_qs) && item.item->property("glossed").toBool() &&
            !keys.contains(item.key)) {
            keys.append(item.key);
        }
    }
    return keys;
}

void runTap(ScreenHarness& harness, const PassageRef& passage, int runs) {
    const QString firstWord = firstWordKey(harness, passage.id);
    openStudy(harness, passage.id, firstWord);
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        // The card closed first, so that each tap opens it anew.
        if (harness.shows(u"gloss-card"_qs)) {
            harness.click(u"gloss-close"_qs);
            harness.frameWhen([&] { return !harness.shows(u"gloss-card"_qs); });
            harness.settled();
        }
        // Another word each time, among those on screen now.
        const QStringList keys = shownWordKeys(harness);
        if (keys.isEmpty()) {
            fail(u"no word on the study screen"_qs);
        }
        const QString key = keys[i % keys.size()];
        const qint64 start = harness.now();
        harness.click(key);
        const double time = ms(
            start, harness.frameWhen([&] { return harness.shows(u"gloss-card"_qs); }), "the card");
        harness.settled();
        if (i > 0) {  // the first also loads the card's components
            times.push_back(time);
        }
    }
    std::printf("tap a word of %s to the frame with its card: %s\n", qPrintable(passage.id),
                spread(times).c_str());
}

void runAnswer(ScreenHarness& harness, const PassageRef& passage, int runs) {
    std::vector<double> times;
    while (static_cast<int>(times.size()) < runs) {
        home(harness);
        harness.go(u"/read/"_qs + passage.id + u"/game"_qs);
        if (!harness.frameWhen([&] { return harness.shows(u"option-0"_qs); })) {
            fail(u"the game showed no option"_qs);
        }
        harness.settled();
        while (harness.shows(u"option-0"_qs) && static_cast<int>(times.size()) < runs) {
            const qint64 start = harness.now();
            harness.click(u"option-0"_qs);
            times.push_back(
                ms(start, harness.frameWhen([&] { return harness.shows(u"feedback-continue"_qs); }),
                   "the feedback"));
            harness.settled();
            harness.click(u"feedback-continue"_qs);
            harness.frameWhen([&] { return !harness.shows(u"feedback-continue"_qs); });
            harness.settled();
        }
    }
    std::printf("answer on %s to the frame with the feedback: %s\n", qPrintable(passage.id),
                spread(times).c_str());
}

void runMemory(ScreenHarness& harness, const std::vector<PassageRef>& passages, int count) {
    if (static_cast<int>(passages.size()) < count) {
        fail(u"the bundle has fewer passages than asked"_qs);
    }
    const auto openAndLeave = [&](int i) {
        const QString& id = passages[static_cast<std::size_t>(i)].id;
        openStudy(harness, id, firstWordKey(harness, id));
        home(harness);
    };
    openAndLeave(0);
    const qint64 afterFirst = bench::residentKib();
    const int itemsAfterFirst = itemCount(harness.window()->contentItem());
    for (int i = 1; i < count; ++i) {
        openAndLeave(i);
    }
    const qint64 afterLast = bench::residentKib();
    // The same passages again: their views are kept, so what grows now is
    // what the screens leave behind.
    for (int i = 0; i < count; ++i) {
        openAndLeave(i);
    }
    const qint64 afterAgain = bench::residentKib();
    const int itemsAfterAgain = itemCount(harness.window()->contentItem());
    // What the kept views alone weigh: those of as many other passages,
    // built without a screen.
    const bool others = static_cast<int>(passages.size()) >= 2 * count;
    for (int i = count; others && i < 2 * count; ++i) {
        harness.context().passageViews().view(passages[static_cast<std::size_t>(i)].id);
    }
    const qint64 afterViews = bench::residentKib();
    const auto mb = [](qint64 kib) { return static_cast<double>(kib) / 1024.0; };
    std::printf("open and leave %d passages in a row, resident memory (VmRSS):\n", count);
    std::printf("  after the first %.1f MB, after the last %.1f MB: %+.1f MB\n", mb(afterFirst),
                mb(afterLast), mb(afterLast - afterFirst));
    std::printf("  after the same %d again %.1f MB: %+.1f MB over the second pass\n", count,
                mb(afterAgain), mb(afterAgain - afterLast));
    std::printf("  items in the window at home: %d after the first, %d after the second pass\n",
                itemsAfterFirst, itemsAfterAgain);
    if (others) {
        std::printf("  the views of %d other passages, built without a screen: %+.1f MB\n", count,
                    mb(afterViews - afterAgain));
    }
}

void runShare(ScreenHarness& harness, int runs) {
    // The look of the running application: its theme, faces and language.
    const ShareCards cards(&harness.context());
    const ShareCardLook look = cards.look();
    const TextDoc& text = harness.context().bundle()->texts.front();
    const ShareCardContent content{.passageNumber = 12,
                                   .textName = look.strings.sichaName(text.id, text.work),
                                   .stars = 3,
                                   .score = 120,
                                   .rankId = u"silver"_qs};
    if (renderShareCard(content, look).size() != QSize(1080, 1080)) {
        fail(u"the share card is not 1080 x 1080"_qs);
    }
    std::vector<double> painted, encoded;
    qsizetype bytes = 0;
    for (int i = 0; i < runs; ++i) {
        qint64 start = harness.now();
        const QImage image = renderShareCard(content, look);
        painted.push_back(static_cast<double>(harness.now() - start) / kNsPerMs);
        start = harness.now();
        bytes = shareCardPng(content, look).size();
        encoded.push_back(static_cast<double>(harness.now() - start) / kNsPerMs);
    }
    if (bytes == 0) {
        fail(u"the share card gave no PNG"_qs);
    }
    std::printf("share card, 1080 x 1080:\n  painted: %s\n", spread(painted).c_str());
    std::printf("  painted and encoded as PNG (%lld bytes): %s\n", static_cast<long long>(bytes),
                spread(encoded).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_qs);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    bool numeric = true;
    const int runs = arguments.size() > 2 ? arguments[2].toInt(&numeric) : 15;
    if (!numeric || runs < 1 ||
        !QStringList{u"open"_qs, u"tap"_qs, u"answer"_qs, u"memory"_qs, u"share"_qs}.contains(
            mode)) {
        std::fprintf(stderr, "usage: tirvanel-screen-bench open|tap|answer|memory|share [RUNS]\n");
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
    const std::vector<PassageRef> passages = passagesOf(*harness->context().bundle());
    if (passages.empty()) {
        fail(u"the bundle has no passage with words"_qs);
    }
    if (mode == u"open") {
        runOpen(*harness, longest(passages), runs);
    } else if (mode == u"tap") {
        runTap(*harness, longest(passages), runs);
    } else if (mode == u"answer") {
        runAnswer(*harness, longest(passages), runs);
    } else if (mode == u"memory") {
        runMemory(*harness, passages, runs);
    } else {
        runShare(*harness, runs);
    }
    return 0;
}
