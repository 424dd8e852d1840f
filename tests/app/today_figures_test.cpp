#include "app/home/today_figures.h"
#include "catalogue_test_bundle.h"

#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/activity_notifier.h"
#include "app/state/clock.h"
#include "app/state/progress_notifier.h"
#include "app/state/review_notifier.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTimeZone>

namespace tirvanel {
namespace {

// Three listed texts of 3, 2 and 2 passages, named as the interface names them.
std::shared_ptr<const ContentBundle> threeTexts() {
    const auto text = test::textWithPassages;
    auto bundle = std::make_shared<ContentBundle>();
    bundle->texts = {text(u"tx_bereishis_5752"_qs, u"bereishis-5752"_qs, 3),
                     text(u"tx_lech_lecha_5752"_qs, u"lech-lecha-5752"_qs, 2),
                     text(u"tx_vayeira_5751"_qs, u"vayeira-5751"_qs, 2)};
    return bundle;
}

QDateTime jerusalem(QDate day, QTime time) {
    return QDateTime(day, time, QTimeZone("Asia/Jerusalem"));
}

const QDate kFriday(2025, 6, 13);

// The figures over a whole application: an in-memory store, a clock the test
// moves, the city and the language set through the settings.
class TodayFiguresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }

    void build(std::function<void(MemoryPreferenceStore&)> preset = {}) {
        auto store = std::make_unique<MemoryPreferenceStore>();
        if (preset) {
            preset(*store);
        }
        AppContext::Fixed fixed;
        fixed.bundle = threeTexts();
        fixed.prefs = std::move(store);
        fixed.clock = Clock([this] { return wall; });
        app = std::make_unique<AppContext>(std::move(fixed));
        app->settings()->setLang(AppLang::en);
        app->settings()->setCity(u"jerusalem"_qs);
        figures.attach(app.get());
    }

    void moveTo(const QDateTime& at) {
        wall = at;
        app->now()->tick();
    }

    QDateTime wall = jerusalem(kFriday, {12, 0});
    std::unique_ptr<AppContext> app;
    TodayFigures figures;
};

TEST_F(TodayFiguresTest, FreshLearnerHasEverythingAtZero) {
    build();
    EXPECT_EQ(figures.hebrewDate(), u"י״ז סיון התשפ״ה");
    EXPECT_EQ(figures.cityName(), u"Jerusalem");
    EXPECT_EQ(figures.starsShown(), u"0/21");
    EXPECT_EQ(figures.passagesCard(), u"0/7");
    EXPECT_EQ(figures.passagesBar(), u"0/7");
    EXPECT_EQ(figures.points(), 0);
    EXPECT_EQ(figures.streakDays(), 0);
    EXPECT_EQ(figures.rankId(), u"copper");
    EXPECT_EQ(figures.rankName(), u"Copper");
    EXPECT_EQ(figures.rankLine(), u"600 more points to Bronze");
    EXPECT_DOUBLE_EQ(figures.rankProgress(), 0);
    EXPECT_FALSE(figures.restNow());
    EXPECT_DOUBLE_EQ(figures.goalFill(), 0.06);
    EXPECT_EQ(figures.goalIcon(), u"book");
    EXPECT_EQ(figures.goalLine(), u"Today's goal: one passage");
    EXPECT_EQ(figures.goalTooltip(), u"Today's goal: one passage");
    // A fresh installation knows every text.
    EXPECT_EQ(figures.newChipTextId(), u"");
    EXPECT_EQ(figures.newChipText(), u"");
}

// Results, points and the learnt day reach the figures at once; a result for
// a passage the catalogue no longer has counts on the card, not in the bar.
TEST_F(TodayFiguresTest, FollowsResultsPointsAndTheDay) {
    build();
    QSignalSpy spy(&figures, &TodayFigures::changed);
    app->progress()->record(u"lech-lecha-5752/01"_qs, 100, 3);
    app->progress()->record(u"gone-5700/01"_qs, 550, 2);
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(figures.starsShown(), u"5/21");
    EXPECT_EQ(figures.passagesCard(), u"2/7");
    EXPECT_EQ(figures.passagesBar(), u"1/7");
    EXPECT_EQ(figures.points(), 650);
    EXPECT_EQ(figures.rankId(), u"bronze");
    EXPECT_EQ(figures.rankLine(), u"1150 more points to Silver");
    EXPECT_DOUBLE_EQ(figures.rankProgress(), 50.0 / 1200);

    app->activity()->credit(wall);
    EXPECT_EQ(figures.streakDays(), 1);
    EXPECT_DOUBLE_EQ(figures.goalFill(), 1);
    EXPECT_EQ(figures.goalIcon(), u"check");
    EXPECT_EQ(figures.goalLine(), u"Today's goal is done");

    figures.setHomeTextId(u"tx_lech_lecha_5752"_qs);
    EXPECT_EQ(figures.compactText(), u"Lech Lecha  ·  1/2");
    app->settings()->setLang(AppLang::he);
    EXPECT_EQ(figures.compactText(), u"ש\"פ לך לך  ·  1/2");
    EXPECT_EQ(figures.cityName(), u"ירושלים");
    EXPECT_EQ(figures.goalLine(), u"היעד להיום הושלם");
}

// Candle lighting shows on a Friday until Shabbos begins; during Shabbos the
// ring is empty with the moon, the card has no goal line and the tooltip says
// why. The date is the city's: past its midnight it is already the next day.
TEST_F(TodayFiguresTest, FridayShabbosAndOtherDays) {
    build();
    EXPECT_EQ(figures.candleLine(), u"Candle lighting: 19:09");

    app->activity()->credit(wall);
    moveTo(jerusalem(kFriday, {20, 30}));
    EXPECT_TRUE(figures.restNow());
    EXPECT_EQ(figures.candleLine(), u"");
    EXPECT_DOUBLE_EQ(figures.goalFill(), 0);
    EXPECT_EQ(figures.goalIcon(), u"moon");
    EXPECT_EQ(figures.goalLine(), u"");
    EXPECT_EQ(figures.goalTooltip(),
              u"Shabbos and Yom Tov: no goal and no count — the streak is kept");

    moveTo(QDateTime(kFriday, {22, 30}, QTimeZone::utc()));
    EXPECT_EQ(figures.hebrewDate(), u"י״ח סיון התשפ״ה");

    moveTo(jerusalem({2025, 6, 17}, {12, 0}));
    EXPECT_FALSE(figures.restNow());
    EXPECT_EQ(figures.candleLine(), u"");
    EXPECT_EQ(figures.goalIcon(), u"book");
}

// Learners from an earlier release knew only the first text: the others are
// new, and the chip names the first of them in catalogue order.
TEST_F(TodayFiguresTest, ChipNamesOnlyTheFirstNewText) {
    build([](MemoryPreferenceStore& store) {
        store.setStringList(u"knownTexts"_qs, {u"tx_bereishis_5752"_qs});
    });
    EXPECT_EQ(figures.newChipTextId(), u"tx_lech_lecha_5752");
    EXPECT_EQ(figures.newChipText(), u"New sicha: Lech Lecha");
}

}  // namespace
}  // namespace tirvanel

namespace tirvanel {
namespace {

// The review line: nothing while nothing is due, the day's count when some
// is, never past the day's cap and with a friendly word when the backlog is
// larger; it follows the answers and the clock.
TEST_F(TodayFiguresTest, ReviewLineFollowsTheDeckTheClockAndTheCap) {
    build();
    moveTo(jerusalem(QDate(2025, 6, 10), QTime(12, 0)));
    EXPECT_EQ(figures.reviewDue(), 0);
    EXPECT_EQ(figures.reviewLine(), QString());
    const MetAt met{u"bereishis-5752/01"_qs, {0, u"a:1"_qs}};
    // A first Again is due the next day.
    app->review()->answered(u"one|1"_qs, met, Grade::again, QDate(2025, 6, 10), AnswerSource::game);
    EXPECT_EQ(figures.reviewDue(), 0);
    moveTo(jerusalem(QDate(2025, 6, 11), QTime(12, 0)));
    EXPECT_EQ(figures.reviewDue(), 1);
    EXPECT_EQ(figures.reviewLine(), u"1 word to review today"_qs);
    EXPECT_EQ(figures.reviewWelcome(), QString());

    for (int i = 0; i < 70; ++i) {
        app->review()->answered(u"k%1|x"_qs.arg(i), met, Grade::again, QDate(2025, 6, 1),
                                AnswerSource::game);
    }
    EXPECT_EQ(figures.reviewDue(), 50);
    EXPECT_EQ(figures.reviewLine(), u"50 words to review today"_qs);
    EXPECT_EQ(figures.reviewWelcome(), app->strings()->s().reviewWelcome());
}

}  // namespace
}  // namespace tirvanel
