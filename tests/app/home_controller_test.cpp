/*
 * Drives the home screen's controller over a real application context and the sample bundle, and
 * checks what it offers the screen. A test calls start() before anything else, because the
 * controller is attached to a context only there. Results then go in through record() or the
 * reading progress, the controller picks them up from the context, and the tests read them back
 * from its labels, its journey nodes and its picker entries. Preferences are held in memory, so no
 * test sees another's state.
 */
#include "app/home/home_controller.h"
#include "app/router/router.h"
#include "app/state/home_text_notifier.h"
#include "app/state/progress_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/settings_notifier.h"
#include "game_test_context.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel::test {
namespace {

// The three-text sample (bereishis 3 passages, lech-lecha 2, vayeira 2) in
// English. `known` is the stored list of known texts; none is a fresh
// installation, where every text is known.
class HomeControllerTest : public ::testing::Test {
protected:
    // The known list has to be in the store before the context takes the store over, since the
    // context works out from it which texts are new. English is set before the controller is
    // attached, so the labels compared below are English unless a test changes the language.
    void start(std::optional<QStringList> known = std::nullopt) {
        auto prefs = std::make_unique<MemoryPreferenceStore>();
        if (known) {
            prefs->setStringList(u"knownTexts"_qs, *known);
        }
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>(sampleBundle());
        fixed.prefs = std::move(prefs);
        fixed.clock =
            Clock([] { return QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone::utc()); });
        context = std::make_unique<AppContext>(std::move(fixed));
        context->settings()->setLang(AppLang::en);
        home.attach(context.get());
    }

    // One letter per node: Locked, Open, Current, Done.
    QString states() const {
        QString letters;
        JourneyModel* nodes = home.nodes();
        for (int row = 0; row < nodes->count(); ++row) {
            const QString state =
                nodes->data(nodes->index(row), JourneyModel::NodeStateRole).toString();
            // D is the last branch, so a state name other than the three tested here would also
            // show as D.
            letters += state == u"locked"    ? u'L'
                       : state == u"open"    ? u'O'
                       : state == u"current" ? u'C'
                                             : u'D';
        }
        return letters;
    }

    QVariant node(int row, JourneyModel::Role role) const {
        return home.nodes()->data(home.nodes()->index(row), role);
    }

    QVariant entry(int row, SichaPickerModel::Role role) const {
        return home.pickerEntries()->data(home.pickerEntries()->index(row), role);
    }

    // Points follow from the stars, ten for each: 2 stars store 20 points, and 0 stars still store
    // a result.
    void record(const QString& passageId, int stars) {
        context->progress()->record(passageId, 10 * stars, stars);
    }

    // Declared before the controller so that it is destroyed after it: the controller never
    // outlives the context it is attached to.
    std::unique_ptr<AppContext> context;
    // Mutable because the const helpers above reach the node and picker models through it.
    mutable HomeController home;
};

// Row 0 is the reading and row n is passage n. COLL therefore means that the reading is suggested,
// passage 1 can already be opened, and passages 2 and 3 are locked.
TEST_F(HomeControllerTest, FreshInstallationSuggestsTheReading) {
    start();
    EXPECT_EQ(home.textId(), u"tx_bereishis_5752"_qs);
    EXPECT_EQ(states(), u"COLL"_qs);
    EXPECT_EQ(home.currentIndex(), 0);
    EXPECT_EQ(home.ctaLabel(), u"Start"_qs);
    EXPECT_EQ(home.resumeLabel(), u"Continue · Reading"_qs);
    EXPECT_EQ(home.stationLine(), u"770 · Sicha 1 of 3"_qs);
    EXPECT_EQ(home.nextTextId(), u"tx_lech_lecha_5752"_qs);
    EXPECT_EQ(home.announceTextId(), QString());
    EXPECT_EQ(node(0, JourneyModel::KeyRole), u"node-reading"_qs);
    EXPECT_EQ(node(0, JourneyModel::LabelRole), u"אָ"_qs);
    EXPECT_EQ(node(0, JourneyModel::SectionTitleRole), u"Reading"_qs);
    EXPECT_EQ(node(1, JourneyModel::KeyRole), u"node-bereishis-5752/01"_qs);
    EXPECT_EQ(node(1, JourneyModel::LabelRole), u"1"_qs);
    EXPECT_EQ(node(1, JourneyModel::SectionTitleRole), u"Section א"_qs);
    // Passage 2 lies in the same section as passage 1, so its row has no title; a title stands
    // only where a section begins.
    EXPECT_EQ(node(2, JourneyModel::SectionTitleRole), QString());
    EXPECT_EQ(node(3, JourneyModel::SectionTitleRole), u"Section ב"_qs);
}

TEST_F(HomeControllerTest, FollowsProgressAndReadingProgress) {
    start();
    QSignalSpy changed(&home, &HomeController::changed);
    QSignalSpy rows(home.nodes(), &QAbstractItemModel::dataChanged);
    // Skipping leaves the reading open, not done, and moves the current mark to passage 1.
    context->readingProgress()->skip();
    EXPECT_EQ(states(), u"OCLL"_qs);
    EXPECT_EQ(home.resumeLabel(), u"Continue · Passage 1"_qs);
    // Two stars finish passage 1: its row turns to D, the current mark moves to row 2, and passage
    // 3 stays locked behind it.
    record(u"bereishis-5752/01"_qs, 2);
    EXPECT_EQ(states(), u"ODCL"_qs);
    EXPECT_EQ(node(1, JourneyModel::StarsRole), 2);
    EXPECT_EQ(node(1, JourneyModel::PointsRole), 20);
    EXPECT_EQ(home.currentIndex(), 2);
    EXPECT_EQ(home.lastDone(), 1);
    EXPECT_TRUE(home.anyDone());
    EXPECT_FALSE(home.allPassagesDone());
    EXPECT_EQ(home.ctaLabel(), u"Continue"_qs);
    EXPECT_EQ(home.resumeLabel(), u"Continue · Passage 2"_qs);
    // The skip and the recorded result must each be signalled. A lower bound is used because one
    // change may signal more than once.
    EXPECT_GE(changed.count(), 2);
    // The same nodes with new results change in place.
    EXPECT_GE(rows.count(), 2);
    // A language change alone has to renew both the computed labels and the titles held in the
    // rows.
    context->settings()->setLang(AppLang::he);
    EXPECT_EQ(home.ctaLabel(), u"המשיכו"_qs);
    EXPECT_EQ(node(1, JourneyModel::SectionTitleRole), u"סעיף א"_qs);
}

TEST_F(HomeControllerTest, AllPassagesDoneLeavesNoCurrentNode) {
    start();
    // A finished round turns the reading node to D, where skipping only left it at O.
    context->readingProgress()->finishRound(1, 1);
    for (const QString& id :
         {u"bereishis-5752/01"_qs, u"bereishis-5752/02"_qs, u"bereishis-5752/03"_qs}) {
        record(id, 1);
    }
    // The home text falls back to the first unfinished one while none is chosen.
    EXPECT_EQ(home.textId(), u"tx_lech_lecha_5752"_qs);
    // Only an explicit choice brings a finished text back while another one is unfinished.
    home.showText(u"tx_bereishis_5752"_qs);
    EXPECT_EQ(states(), u"DDDD"_qs);
    EXPECT_EQ(home.currentIndex(), -1);
    EXPECT_EQ(home.resumeLabel(), QString());
    EXPECT_TRUE(home.allPassagesDone());
}

TEST_F(HomeControllerTest, OpenRoutesOrExplainsTheLock) {
    start();
    Router* router = context->router();
    // Row 3 is passage 3; passage 2 before it has no stars, so the message names passage 2 and the
    // route does not move.
    EXPECT_EQ(home.open(3), u"Finish passage 2 to unlock"_qs);
    EXPECT_EQ(router->location(), u"/"_qs);
    // A starred passage behind an unstarred one stays locked.
    record(u"bereishis-5752/03"_qs, 3);
    EXPECT_EQ(home.open(3), u"Finish passage 2 to unlock"_qs);
    // Row 9 is past the four nodes. The empty result looks the same as a successful open, so the
    // unchanged location is what tells them apart.
    EXPECT_EQ(home.open(9), QString());
    EXPECT_EQ(router->location(), u"/"_qs);

    EXPECT_EQ(home.open(1), QString());
    EXPECT_EQ(router->location(), u"/read/bereishis-5752/01"_qs);
    // The passage id contains a slash and must still reach the page as one whole parameter.
    EXPECT_EQ(router->pages()->pages().last().params.value(u"passageId"_qs),
              u"bereishis-5752/01"_qs);
    EXPECT_EQ(home.open(0), QString());
    EXPECT_EQ(router->location(), u"/reading"_qs);

    // The second text's reading node has its own key and leads to a review route naming the text,
    // while the first text's leads to the plain reading route.
    home.showText(u"tx_lech_lecha_5752"_qs);
    EXPECT_EQ(node(0, JourneyModel::KeyRole), u"node-reading-lech-lecha-5752"_qs);
    EXPECT_EQ(node(0, JourneyModel::NodeStateRole), u"open"_qs);
    EXPECT_EQ(home.open(0), QString());
    EXPECT_EQ(router->location(), u"/reading/review/lech-lecha-5752"_qs);
}

TEST_F(HomeControllerTest, ShowingAnotherTextTellsTheScreenOnce) {
    start();
    QSignalSpy switched(&home, &HomeController::homeTextChanged);
    home.showText(u"tx_vayeira_5751"_qs);
    EXPECT_EQ(switched.count(), 1);
    // The index counts from 0 and the station line from 1, so index 2 reads as 3 of 3. As the last
    // text it has no next one.
    EXPECT_EQ(home.textIndex(), 2);
    EXPECT_EQ(home.work(), u"ליקוטי שיחות — וירא"_qs);
    EXPECT_EQ(home.stationLine(), u"770 · Sicha 3 of 3"_qs);
    EXPECT_EQ(home.nextTextId(), QString());
    EXPECT_EQ(home.nextWork(), QString());
    EXPECT_EQ(context->homeText()->textId(), u"tx_vayeira_5751"_qs);
    // Progress on the same text is no switch.
    record(u"vayeira-5751/01"_qs, 1);
    EXPECT_EQ(switched.count(), 1);
}

TEST_F(HomeControllerTest, ResumeTextIsTheFirstWithAPassageUnderOneStar) {
    start();
    EXPECT_EQ(home.resumeTextId(), u"tx_bereishis_5752"_qs);
    for (const QString& id :
         {u"bereishis-5752/01"_qs, u"bereishis-5752/02"_qs, u"bereishis-5752/03"_qs}) {
        record(id, 1);
    }
    // A stored result of 0 stars does not finish a passage, and passage 01 has no result yet, so
    // this text is the one to resume.
    record(u"lech-lecha-5752/02"_qs, 0);
    EXPECT_EQ(home.resumeTextId(), u"tx_lech_lecha_5752"_qs);
    for (const QString& id : {u"lech-lecha-5752/01"_qs, u"lech-lecha-5752/02"_qs,
                              u"vayeira-5751/01"_qs, u"vayeira-5751/02"_qs}) {
        record(id, 2);
    }
    // With every passage finished there is nothing to resume, and the id is empty instead of
    // falling back to the first text.
    EXPECT_EQ(home.resumeTextId(), QString());
}

TEST_F(HomeControllerTest, PickerEntriesTagNewOverHereOverComplete) {
    // Vayeira is left out of the known list, which is what makes it new.
    start(QStringList{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs});
    for (const QString& id :
         {u"bereishis-5752/01"_qs, u"bereishis-5752/02"_qs, u"bereishis-5752/03"_qs,
          u"vayeira-5751/01"_qs, u"vayeira-5751/02"_qs}) {
        record(id, 1);
    }
    // Without this choice the fallback would show lech-lecha, the only unfinished text, and the
    // here tag would land on row 1.
    home.showText(u"tx_bereishis_5752"_qs);
    ASSERT_EQ(home.pickerEntries()->count(), 3);
    // Reads one role down the three rows as strings, so ordinals compare as "1" and booleans as
    // "true".
    const auto column = [this](SichaPickerModel::Role role) {
        QStringList values;
        for (int row = 0; row < 3; ++row) {
            values.append(entry(row, role).toString());
        }
        return values;
    };
    EXPECT_EQ(
        column(SichaPickerModel::TextIdRole),
        (QStringList{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs, u"tx_vayeira_5751"_qs}));
    EXPECT_EQ(column(SichaPickerModel::OrdinalRole), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    // Bereishis is complete and shown: here wins. Vayeira is complete and new: new wins.
    EXPECT_EQ(column(SichaPickerModel::TagRole),
              (QStringList{u"You are here"_qs, QString(), u"New"_qs}));
    EXPECT_EQ(column(SichaPickerModel::TagKindRole),
              (QStringList{u"here"_qs, QString(), u"new"_qs}));
    EXPECT_EQ(column(SichaPickerModel::CompleteRole),
              (QStringList{u"true"_qs, u"false"_qs, u"true"_qs}));
    EXPECT_EQ(column(SichaPickerModel::ProgressLineRole),
              (QStringList{u"3 of 3 passages"_qs, u"0 of 2 passages"_qs, u"2 of 2 passages"_qs}));
    EXPECT_EQ(column(SichaPickerModel::KindLabelRole),
              (QStringList{u"Sicha"_qs, u"Sicha"_qs, u"Sicha"_qs}));
    // The sum runs over all texts: 3 + 0 + 2 passages done out of 3 + 2 + 2.
    EXPECT_EQ(home.pickerSummary(), u"3 sichos  ·  5 of 7 passages"_qs);

    record(u"lech-lecha-5752/01"_qs, 1);
    // Once here moves to lech-lecha, the finished bereishis shows the Complete tag that here had
    // covered.
    home.showText(u"tx_lech_lecha_5752"_qs);
    EXPECT_EQ(column(SichaPickerModel::TagRole),
              (QStringList{u"Complete"_qs, u"You are here"_qs, u"New"_qs}));
    EXPECT_DOUBLE_EQ(entry(1, SichaPickerModel::FractionRole).toDouble(), 0.5);
    EXPECT_EQ(home.pickerSummary(), u"3 sichos  ·  6 of 7 passages"_qs);
}

TEST_F(HomeControllerTest, AnnouncesTheFirstUnannouncedTextAndMarksAllAnnounced) {
    // An earlier release's learner: only the first text was known.
    start(QStringList{u"tx_bereishis_5752"_qs});
    // Lech-lecha and vayeira are both unannounced; the one listed first is offered.
    EXPECT_EQ(home.announceTextId(), u"tx_lech_lecha_5752"_qs);
    EXPECT_EQ(home.announceKind(), u"Sicha"_qs);
    EXPECT_EQ(home.announceWork(), u"ליקוטי שיחות — לך לך"_qs);
    EXPECT_EQ(home.announceLine(), u"2 passages, with every word and sentence translated"_qs);
    EXPECT_TRUE(home.announcePending());
    // Marks vayeira too, although only lech-lecha was shown, so the stored list below holds three
    // ids.
    home.markAnnounced();
    EXPECT_FALSE(home.announcePending());
    // The sheet showing it still reads the text it announces.
    EXPECT_EQ(home.announceTextId(), u"tx_lech_lecha_5752"_qs);
    EXPECT_EQ(home.announceLine(), u"2 passages, with every word and sentence translated"_qs);
    EXPECT_EQ(
        context->prefs()->stringList(u"announcedTexts"_qs),
        (QStringList{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs, u"tx_vayeira_5751"_qs}));
    // Announced texts stay new until they are opened.
    EXPECT_EQ(entry(1, SichaPickerModel::TagRole), u"New"_qs);
    home.showText(u"tx_lech_lecha_5752"_qs);
    EXPECT_TRUE(home.textIsNew());
}

}  // namespace
}  // namespace tirvanel::test
