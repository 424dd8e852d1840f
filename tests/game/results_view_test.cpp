/*
 * Builds the real results view in a window and checks what it shows and where its buttons lead for
 * a given round. A case takes the sample round, changes a few fields and passes it to show(),
 * which creates the view; the helpers then find items by object name, read their text or click
 * them. Outcomes are read from the application context: the router's location, the sounds played,
 * the clipboard. Language and reduced motion are fixed in SetUp, so the expected texts are the
 * English ones.
 */
#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/game/round_results.h"
#include "app/router/router.h"
#include "app/share/sharer.h"
#include "app/state/settings_notifier.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "quiet_context.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace tirvanel::test {
namespace {

// A round of passage 2 of a text, in English, with reduced motion as the
// screens' tests have it; each case changes what it needs.
RoundResults::Round roundOf(int stars) {
    RoundResults::Round round;
    round.round = 1;
    round.passageId = u"bereishis-5752/02"_qs;
    round.textId = u"tx_bereishis_5752"_qs;
    round.passageNumber = 2;
    round.stars = stars;
    // Two stars give 10 * 2 * 4 = 80, the figure the points test expects.
    round.score = 10 * stars * 4;
    round.best = 120;
    round.rankId = u"copper"_qs;
    // Together with the total of 40 this leaves 28 words not yet asked.
    round.asked = 12;
    round.total = 40;
    round.correct = 9;
    round.answered = 12;
    round.bestStreak = 5;
    round.sichaName = u"Bereishis 5752"_qs;
    round.siteUrl = u"https://tirvanel.app"_qs;
    round.next = NextPassage{u"bereishis-5752/03"_qs, 3, true, u"Passage 3 · Section 2"_qs};
    return round;
}

class ResultsViewTest : public ::testing::Test {
protected:
    // Language, motion and fonts are set before a view exists, so it is built with them from the
    // start. The window has to be exposed before a test sends it clicks and keys.
    void SetUp() override {
        context = quietContext();
        context->settings()->setLang(AppLang::en);
        context->theme()->setReduceMotion(true);
        loadShippedFonts(context->theme());
        context->attachTo(&engine);
        engine.addImportPath(u"qrc:/"_qs);
        window.resize(420, 860);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Creates the view for a round and returns it, or null after reporting the QML errors. The
    // other helpers start from the view, so tests stop when this returns null.
    QQuickItem* show(const RoundResults::Round& round) {
        results = std::make_unique<RoundResults>(round, S(AppLang::en));
        QQmlComponent component(&engine);
        component.setData("import Tirvanel.Game\nResultsView {}", QUrl());
        // Made inside the window, as the game screen makes it: its dialogs
        // find their window when they are completed.
        QObject* object = component.beginCreate(engine.rootContext());
        if (object == nullptr) {
            // ADD_FAILURE and a return, because the fatal assertions can be used only in functions
            // that return void.
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // Set between beginCreate and completeCreate, so that bindings and completion handlers
        // already find the results when they run.
        component.setInitialProperties(
            object, {{u"results"_qs, QVariant::fromValue<QObject*>(results.get())}});
        view.reset(qobject_cast<QQuickItem*>(object));
        // This sets the visual parent and leaves ownership with the view pointer, which deletes
        // the item when the fixture ends.
        view->setParentItem(window.contentItem());
        component.completeCreate();
        view->setSize(window.size());
        view->forceActiveFocus();
        // A short turn of the event loop lets layout and focus settle before items are measured or
        // clicked.
        QTest::qWait(30);
        return view.get();
    }

    // The first item with that key in the view's visual tree (a repeater's
    // items are not the view's QObject children), preferring a visible one.
    QQuickItem* item(const char* key) const {
        QQuickItem* hidden = nullptr;
        // Searches breadth first. A visible match ends the search at once, while the first hidden
        // one is kept as a fallback, so the properties of a hidden item can still be read.
        QList<QQuickItem*> queue{view.get()};
        while (!queue.isEmpty()) {
            QQuickItem* next = queue.takeFirst();
            if (next->objectName() == QLatin1String(key)) {
                if (next->isVisible()) {
                    return next;
                }
                hidden = hidden != nullptr ? hidden : next;
            }
            queue += next->childItems();
        }
        return hidden;
    }
    bool shown(const char* key) const {
        QQuickItem* found = item(key);
        // isVisible takes the parents into account, but opacity is the item's own: an item inside
        // a faded parent still counts as shown.
        return found != nullptr && found->isVisible() && found->opacity() > 0;
    }
    QString textOf(const char* key, const char* property = "text") const {
        QQuickItem* found = item(key);
        // A missing item reads as an empty string, the same as an item with no text. A test that
        // expects an empty text should first check that the item is there.
        return found != nullptr ? found->property(property).toString() : QString();
    }
    void click(const char* key) {
        QQuickItem* target = item(key);
        // A failure here leaves click() and not the test, which then goes on to its next check.
        ASSERT_NE(target, nullptr) << key;
        const QPointF centre = target->mapToScene(target->boundingRect().center());
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Members are destroyed in reverse order, so the view goes first, then the results it is bound
    // to, the window, the context and the engine. Keep the view last when adding a member.
    QQmlEngine engine;
    std::unique_ptr<AppContext> context;
    QQuickWindow window;
    std::unique_ptr<RoundResults> results;
    std::unique_ptr<QQuickItem> view;
};

struct ActionsCase {
    const char* name;
    int stars;
    int asked;  // of 40 askable words
    bool last;  // the passage is the last of the last text
    const char* main;
    QString mainText;
    QString mainSecondLine;
    const char* secondary;  // in the coverage panel; "" for none
    bool share;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class ResultsActions : public ResultsViewTest, public ::testing::WithParamInterface<ActionsCase> {};

TEST_P(ResultsActions, OfferTheWaysOn) {
    const ActionsCase& c = GetParam();
    RoundResults::Round round = roundOf(c.stars);
    round.asked = c.asked;
    if (c.last) {
        // No next passage is how a round says there is nowhere further to go.
        round.next.reset();
    }
    ASSERT_NE(show(round), nullptr);

    ASSERT_TRUE(shown(c.main)) << c.main;
    EXPECT_EQ(textOf(c.main), c.mainText);
    EXPECT_EQ(textOf(c.main, "secondLine"), c.mainSecondLine);
    // The three ways on are checked together: the main and secondary ones must show and the rest
    // must not. An empty secondary name equals none of the keys, so it asks for nothing.
    for (const char* key : {"next-passage", "next-round", "play-again"}) {
        const bool expected =
            std::string_view(key) == c.main || std::string_view(key) == c.secondary;
        EXPECT_EQ(shown(key), expected) << key;
    }
    EXPECT_EQ(shown("share-result"), c.share);
    EXPECT_TRUE(shown("back-to-study"));
    EXPECT_TRUE(shown("results-home"));
    EXPECT_TRUE(shown("coverage-panel"));
}

// Without a star the way on is this passage again: a new round while words are left, 40 - 12 = 28,
// or a replay when all 40 were asked. With a star the next passage comes first and the round moves
// to the coverage panel. On the last passage the round is the main button again, with 40 - 30 = 10
// words left, and sharing still needs a star.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultsActions,
    ::testing::Values(ActionsCase{"NoStarWithWordsLeft", 0, 12, false, "next-round",
                                  u"Another round · 28 more words"_qs, u""_qs, "", false},
                      ActionsCase{"NoStarAllAsked", 0, 40, false, "play-again", u"Play again"_qs,
                                  u""_qs, "", false},
                      ActionsCase{"OneStar", 1, 30, false, "next-passage", u"Next passage"_qs,
                                  u"Passage 3 · Section 2"_qs, "next-round", true},
                      ActionsCase{"TwoStarsAllAsked", 2, 40, false, "next-passage",
                                  u"Next passage"_qs, u"Passage 3 · Section 2"_qs, "play-again",
                                  true},
                      ActionsCase{"ThreeStarsOnTheLastPassage", 3, 30, true, "next-round",
                                  u"Another round · last 10 words"_qs, u""_qs, "", true},
                      ActionsCase{"ThreeStarsAllAskedOnTheLastPassage", 3, 40, true, "play-again",
                                  u"Play again"_qs, u""_qs, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first star on a text's last passage: the next passage is the next
// text's first, named by that text, and no pill says a passage opened.
TEST_F(ResultsViewTest, LastPassageOfATextLeadsToTheNextText) {
    RoundResults::Round round = roundOf(1);
    round.unlockedNext = true;
    // The flag is false here and true in the sample round, and the pill stays hidden although
    // unlockedNext is set.
    round.next = NextPassage{u"lech-lecha-5752/01"_qs, 1, false, u"Lech Lecha 5752"_qs};
    ASSERT_NE(show(round), nullptr);

    EXPECT_EQ(textOf("next-passage", "secondLine"), u"Lech Lecha 5752");
    EXPECT_FALSE(shown("unlock-pill"));
    click("next-passage");
    EXPECT_EQ(context->router()->location(), u"/read/lech-lecha-5752/01");
}

TEST_F(ResultsViewTest, ShowsTheRoundsFigures) {
    // Fields that the sample round leaves alone are set here, so the optional parts appear
    // together: the pill, the rank, the record note, the comprehension mark and the list of missed
    // words. The pill's number 3 comes from the sample's next passage.
    RoundResults::Round round = roundOf(2);
    round.unlockedNext = true;
    round.newRankId = u"bronze"_qs;
    round.newRecord = true;
    round.comprehension = false;
    round.missed = {{u"אַרבעט"_qs, u"work"_qs}, {u"זאָגן"_qs, u"say"_qs}};
    ASSERT_NE(show(round), nullptr);

    EXPECT_EQ(textOf("results-title"), u"Very good");
    EXPECT_TRUE(shown("unlock-pill"));
    EXPECT_EQ(textOf("unlock-text"), u"Passage 3 unlocked!");
    EXPECT_TRUE(shown("rank-up"));
    EXPECT_EQ(textOf("rank-up-text"), u"New rank: Bronze");
    EXPECT_EQ(textOf("results-points"), u"80");
    EXPECT_EQ(textOf("results-best"), u"points · new record");
    EXPECT_EQ(textOf("coverage"), u"12 of the 40 words in this passage asked");
    EXPECT_TRUE(shown("comprehension-wrong"));
    EXPECT_FALSE(shown("comprehension-right"));
    EXPECT_TRUE(shown("review-list"));
    EXPECT_TRUE(shown("review-1"));
}

// With nothing answered the accuracy has no divisor and must still read 0%. A total of zero hides
// the coverage panel, while the comprehension mark depends on its own field and shows all the
// same.
TEST_F(ResultsViewTest, NothingAnsweredReadsAsNoneRight) {
    RoundResults::Round round = roundOf(0);
    round.correct = 0;
    round.answered = 0;
    round.comprehension = true;
    round.total = 0;
    round.asked = 0;
    ASSERT_NE(show(round), nullptr);

    EXPECT_EQ(textOf("stat-accuracy", "value"), u"0%");
    EXPECT_TRUE(textOf("stat-words", "value").contains(u"0/0"));
    EXPECT_TRUE(shown("comprehension-right"));
    EXPECT_FALSE(shown("coverage-panel"));
    EXPECT_FALSE(shown("review-list"));
    EXPECT_EQ(textOf("results-title"), u"One more round?");
}

// The timeline's sounds, in order, through the gate; with reduced motion
// the confetti stays still.
TEST_F(ResultsViewTest, CelebratesWithSoundsInOrder) {
    // The spy is made before the view, since the sounds start without any further call from the
    // test.
    QSignalSpy played(context->feedback(), &Feedback::played);
    RoundResults::Round round = roundOf(2);
    round.newRankId = u"bronze"_qs;
    ASSERT_NE(show(round), nullptr);
    // Two stars and a new rank end with the fanfare at 2460 ms, so the limit of 4000 leaves room
    // for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return played.count() >= 4; }, 4000)) << played.count();
    QStringList names;
    for (const QList<QVariant>& call : played) {
        names << call.at(0).toString();
    }
    EXPECT_EQ(names, (QStringList{u"star1"_qs, u"star2"_qs, u"complete"_qs, u"fanfare"_qs}));
    EXPECT_FALSE(item("results-confetti")->property("running").toBool());
}

TEST_F(ResultsViewTest, NoStarPlaysNothing) {
    QSignalSpy played(context->feedback(), &Feedback::played);
    ASSERT_NE(show(roundOf(0)), nullptr);
    // One star would have sounded at 310 and 680 ms, so 1200 is long enough to hear a wrong cue.
    // The sample round has no new rank, which would sound even without a star.
    QTest::qWait(1200);
    EXPECT_EQ(played.count(), 0);
}

TEST_F(ResultsViewTest, WaysOnGoWhereTheySay) {
    ASSERT_NE(show(roundOf(1)), nullptr);
    // These signals are declared in QML and have no C++ member pointer, so the spies name them as
    // strings.
    QSignalSpy again(view.get(), SIGNAL(again()));
    QSignalSpy another(view.get(), SIGNAL(anotherRound()));

    click("back-to-study");
    EXPECT_EQ(context->router()->location(), u"/read/bereishis-5752/02");
    // The router changes its location but this view stays in the window, so one view can serve all
    // the clicks.
    click("results-home");
    EXPECT_EQ(context->router()->location(), u"/");
    click("next-round");
    EXPECT_EQ(another.count(), 1);
    EXPECT_EQ(again.count(), 0);

    // Enter takes the main button.
    view->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(context->router()->location(), u"/read/bereishis-5752/03");
}

// Every way on is reached with Tab, each in its turn.
TEST_F(ResultsViewTest, TabReachesEveryWayOn) {
    ASSERT_NE(show(roundOf(1)), nullptr);
    QStringList reached;
    // Eight presses for five buttons leave room for other items that take focus. The check is that
    // each button was reached, not the order in which they came.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        if (QQuickItem* focused = window.activeFocusItem()) {
            reached << focused->objectName();
        }
    }
    for (const char* key :
         {"next-round", "next-passage", "share-result", "back-to-study", "results-home"}) {
        EXPECT_TRUE(reached.contains(QLatin1String(key)))
            << key << " not in " << reached.join(u' ').toStdString();
    }
}

// Share: the card is saved (here to a given path), the text is on the
// clipboard, and the message bar says so.
TEST_F(ResultsViewTest, ShareSavesTheCardAndCopiesTheText) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"tirvanel.png"_qs);
    // Set for the time of show() alone: the path has to be taken up while the view is built, as
    // the variable is gone again before the click. Later tests therefore get the dialog.
    qputenv(Sharer::kSavePathVariable, path.toUtf8());
    ASSERT_NE(show(roundOf(2)), nullptr);
    qunsetenv(Sharer::kSavePathVariable);

    click("share-result");
    QImage saved;
    // Loaded straight after the click without waiting, so with a given path the card must be
    // written before the click returns.
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_EQ(saved.size(), QSize(1080, 1080));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), results->shareText());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("message-bar"); }));
    // The two escapes are Unicode isolates that keep the path left to right inside text of either
    // direction, and they are part of the expected string.
    EXPECT_EQ(textOf("message-bar-text"),
              u"Image saved to \u2066%1\u2069; the text is on the clipboard"_qs.arg(path));
}

}  // namespace
}  // namespace tirvanel::test

namespace tirvanel::test {
namespace {

// Without a given path the save dialog asks, opening in the pictures folder
// every time; a file that is there is replaced only after a yes.
TEST_F(ResultsViewTest, ShareAsksWhereToSaveAndBeforeReplacing) {
    // The pictures folder of the test mode's profile, with a picture there
    // under the proposed name.
    const QString pictures = Sharer::picturesFolder().toLocalFile();
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString path = pictures + u"/tirvanel.png"_qs;
    {
        // The block closes the file, so its content is on disk before the dialogs look at it. The
        // text is no valid PNG, which matters for the last wait.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    ASSERT_NE(show(roundOf(3)), nullptr);
    // Dialogs are looked up as QObject children, because item() walks the visual tree alone.
    QObject* save = view->findChild<QObject*>(u"save-image-dialog"_qs);
    QObject* replace = view->findChild<QObject*>(u"replace-image-dialog"_qs);
    ASSERT_NE(save, nullptr);
    ASSERT_NE(replace, nullptr);
    // Stands in for the user by calling the dialog's own accept or reject; the call fails if the
    // dialog has no such method.
    const auto answer = [](QObject* dialog, const char* method) {
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog, method));
    };

    // The first dialog is dismissed and the second stays open for the accept that follows. Opening
    // it twice shows that a cancelled save still starts from the pictures folder and the proposed
    // name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click("share-result");
        ASSERT_TRUE(QTest::qWaitFor([&] { return save->property("visible").toBool(); }));
        EXPECT_EQ(save->property("currentFolder").toUrl(), Sharer::picturesFolder()) << attempt;
        EXPECT_TRUE(save->property("selectedFile").toUrl().toString().endsWith(u"/tirvanel.png"));
        if (attempt == 0) {
            answer(save, "reject");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !save->property("visible").toBool(); }));
        }
    }
    answer(save, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&] { return replace->property("visible").toBool(); }));
    EXPECT_TRUE(replace->property("text").toString().contains(u"tirvanel.png"));
    answer(replace, "reject");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old picture");
    // Closed before the second try, since some platforms refuse to replace a file that is open.
    kept.close();

    // A no goes back to the dialog; this time the answer is yes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return save->property("visible").toBool(); }));
    answer(save, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&] { return replace->property("visible").toBool(); }));
    answer(replace, "accept");
    QImage saved;
    // Loading is retried until it works. The old text cannot load as a PNG, so success proves the
    // file was replaced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.load(path, "PNG"); }));
    EXPECT_EQ(saved.size(), QSize(1080, 1080));
    // The profile's folder outlasts the test, so the picture is taken out again.
    QFile::remove(path);
}

}  // namespace
}  // namespace tirvanel::test
