/*
 * Pages a Hebrew-month calendar model through a real AppContext and checks its cells, its count
 * lines and its limits. The fixture builds the context over an in-memory store and a settable
 * clock and then attaches the model, so a test must call build() before it reads a cell. Changes
 * reach the model through the stored learning days, through the context's activity, settings and
 * now notifiers, and through the clock. The expected rows follow from a grid that starts on Sunday
 * and is padded with blank cells to whole weeks.
 */
#include "app/home/streak_month.h"
#include "../core/strings/qstring_printer.h"
#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/activity_notifier.h"
#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTimeZone>

namespace tirvanel {
namespace {

// Noon UTC falls on the same date in both cities used here: in June it is 08:00 in Brooklyn and
// 15:00 in Jerusalem, so neither the change of city nor nightfall moves the day.
QDateTime utcNoon(QDate day) {
    return QDateTime(day, QTime(12, 0), QTimeZone::utc());
}

// The application over an in-memory store that already holds `stored` as
// its learning days, on a clock the test moves; Brooklyn, Hebrew.
class StreakMonthInApp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }

    void build(const QStringList& stored) {
        auto prefs = std::make_unique<MemoryPreferenceStore>();
        // With no days the key is left unset, so the model meets a store without learningDays
        // rather than one with an empty list.
        if (!stored.isEmpty()) {
            prefs->setStringList(u"learningDays"_qs, stored);
        }
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>();
        fixed.prefs = std::move(prefs);
        fixed.clock = clock.clock();
        context = std::make_unique<AppContext>(std::move(fixed));
        month.attach(context.get());
    }

    QString role(int row, StreakMonth::Role r) const {
        return month.data(month.index(row), r).toString();
    }
    bool flag(int row, StreakMonth::Role r) const {
        return month.data(month.index(row), r).toBool();
    }
    // The row of the cell keyed "cal-y-m-d"; -1 when the page has none.
    int rowOf(const QString& key) const {
        for (int row = 0; row < month.rowCount(); ++row) {
            if (role(row, StreakMonth::KeyRole) == key) {
                return row;
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order: the month goes before the context it is attached to,
    // and the context before the clock it was built from. Keep this order when adding fields.
    SettableClock clock{Clock([] { return utcNoon({2025, 6, 13}); })};  // 17 Sivan 5785, a Friday
    std::unique_ptr<AppContext> context;
    StreakMonth month;
};

TEST_F(StreakMonthInApp, NoLearningDaysShowTodaysMonthWithBothButtonsOff) {
    build({});
    EXPECT_EQ(month.title(), u"סיון תשפ״ה"_qs);
    EXPECT_EQ(month.streakLine(), u"0 ימים ברצף"_qs);
    EXPECT_EQ(month.monthCountLine(), u"למדת 0 ימים בחודש הזה"_qs);
    EXPECT_FALSE(month.canPrev());
    EXPECT_FALSE(month.canNext());
    month.prev();
    EXPECT_EQ(month.monthStart(), QDate(2025, 5, 28));
    // Wednesday 28 May is the 1st: three blanks, 30 days, two blanks.
    ASSERT_EQ(month.rowCount(), 35);
    EXPECT_TRUE(flag(2, StreakMonth::BlankRole));
    EXPECT_EQ(role(2, StreakMonth::KeyRole), QString());
    EXPECT_EQ(role(3, StreakMonth::KeyRole), u"cal-2025-5-28"_qs);
    EXPECT_EQ(role(3, StreakMonth::IsoDateRole), u"2025-05-28"_qs);
    EXPECT_EQ(role(3, StreakMonth::HebrewDayRole), u"א׳"_qs);
    // A day's row is the blanks plus the day less one: the 15th sits at 3 + 14 = 17 and is 28 May
    // plus 14 days, 11 June.
    EXPECT_EQ(role(17, StreakMonth::HebrewDayRole), u"ט״ו"_qs);
    EXPECT_EQ(role(17, StreakMonth::GregorianDayRole), u"11"_qs);
    EXPECT_EQ(role(32, StreakMonth::KeyRole), u"cal-2025-6-26"_qs);
    EXPECT_TRUE(flag(33, StreakMonth::BlankRole));
    EXPECT_EQ(month.weekdays().first(), u"א׳"_qs);
}

TEST_F(StreakMonthInApp, PagesBackToTheFirstLearningMonthAndForwardToToday) {
    build({u"2025-04-10"_qs, u"2025-06-11"_qs, u"2025-06-12"_qs});
    // Today, 13 June, is not learnt yet, but the run of 11 and 12 June still counts as 2.
    EXPECT_EQ(month.streakLine(), u"2 ימים ברצף"_qs);
    EXPECT_EQ(month.monthCountLine(), u"למדת 2 ימים בחודש הזה"_qs);
    QSignalSpy reset(&month, &QAbstractItemModel::modelReset);

    std::vector<QString> titles{month.title()};
    for (int step = 0; step < 3; ++step) {
        month.prev();
        titles.push_back(month.title());
    }
    // The third step back does nothing: Nisan holds the first learning day.
    EXPECT_EQ(titles, (std::vector{u"סיון תשפ״ה"_qs, u"אייר תשפ״ה"_qs, u"ניסן תשפ״ה"_qs,
                                   u"ניסן תשפ״ה"_qs}));
    EXPECT_FALSE(month.canPrev());
    EXPECT_TRUE(month.canNext());
    EXPECT_EQ(month.monthCountLine(), u"למדת יום אחד בחודש הזה"_qs);
    EXPECT_TRUE(flag(rowOf(u"cal-2025-4-10"_qs), StreakMonth::LearntRole));
    // Only the two steps that changed the page reset the model; the refused third step emits
    // nothing.
    EXPECT_EQ(reset.count(), 2);

    month.next();
    EXPECT_EQ(month.title(), u"אייר תשפ״ה"_qs);
    EXPECT_EQ(month.rowCount(), 35);  // Tuesday the 1st, 29 days
    // Two blanks precede Tuesday 29 April, so 27 May, the 29th day, is at 2 + 28 = 30, and four
    // blanks fill the fifth week.
    EXPECT_EQ(rowOf(u"cal-2025-5-27"_qs), 30);
    EXPECT_EQ(month.monthCountLine(), u"למדת 0 ימים בחודש הזה"_qs);
    month.next();
    EXPECT_FALSE(month.canNext());
    month.next();
    EXPECT_EQ(month.title(), u"סיון תשפ״ה"_qs);

    month.go(QDate(2025, 4, 15));
    EXPECT_EQ(month.title(), u"ניסן תשפ״ה"_qs);
    month.reset();
    EXPECT_EQ(month.title(), u"סיון תשפ״ה"_qs);
}

TEST_F(StreakMonthInApp, FollowsCreditsTheClockAndTheLanguage) {
    build({u"2025-06-12"_qs});
    // The row is looked up once and reused: credits, city and language change a cell's contents
    // but not its place while the month is still Sivan. Here it is 3 + 16 = 19.
    const int today = rowOf(u"cal-2025-6-13"_qs);
    ASSERT_GE(today, 0);
    EXPECT_TRUE(flag(today, StreakMonth::IsTodayRole));
    EXPECT_FALSE(flag(today, StreakMonth::LearntRole));
    EXPECT_TRUE(flag(today, StreakMonth::LightRole));  // the eve of Shabbos
    EXPECT_TRUE(flag(rowOf(u"cal-2025-6-14"_qs), StreakMonth::FutureRole));
    EXPECT_TRUE(flag(rowOf(u"cal-2025-6-14"_qs), StreakMonth::RestRole));
    // Shavuos outside the Land of Israel: two days of rest.
    EXPECT_TRUE(flag(rowOf(u"cal-2025-6-2"_qs), StreakMonth::RestRole));
    EXPECT_TRUE(flag(rowOf(u"cal-2025-6-3"_qs), StreakMonth::RestRole));

    context->activity()->credit(clock.clock().now());
    EXPECT_TRUE(flag(today, StreakMonth::LearntRole));
    EXPECT_EQ(month.monthCountLine(), u"למדת 2 ימים בחודש הזה"_qs);
    EXPECT_EQ(month.streakLine(), u"2 ימים ברצף"_qs);

    context->settings()->setCity(u"jerusalem"_qs);
    EXPECT_FALSE(flag(rowOf(u"cal-2025-6-3"_qs), StreakMonth::RestRole));
    EXPECT_TRUE(flag(rowOf(u"cal-2025-6-3"_qs), StreakMonth::LightRole));

    context->settings()->setLang(AppLang::en);
    EXPECT_EQ(month.title(), u"Sivan 5785"_qs);
    EXPECT_EQ(month.streakLine(), u"2 days in a row"_qs);
    EXPECT_EQ(month.monthCountLine(), u"2 days learned this month"_qs);
    EXPECT_EQ(role(today, StreakMonth::HebrewDayRole), u"17"_qs);
    EXPECT_EQ(month.weekdays(),
              (QStringList{u"S"_qs, u"M"_qs, u"T"_qs, u"W"_qs, u"T"_qs, u"F"_qs, u"S"_qs}));

    // Past the month's end, today's month moves on and the paging follows.
    clock.setNow(utcNoon({2025, 6, 30}));
    // The clock is moved first and tick() follows, so the now notifier works with the new time. 30
    // June is 4 Tammuz; prev() is possible because the learning days lie in Sivan.
    context->now()->tick();
    EXPECT_EQ(month.title(), u"Tammuz 5785"_qs);
    EXPECT_TRUE(month.canPrev());
    EXPECT_EQ(month.monthCountLine(), u"0 days learned this month"_qs);
}

}  // namespace
}  // namespace tirvanel
