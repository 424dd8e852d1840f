/*
 * Tests how stored learning days, the calendar of the chosen city and the clock together yield the
 * streak. Each test fills the in-memory store and sets the wall time, then calls build(), which
 * chains the nodes over them. After that it credits days, changes settings or moves the clock, and
 * checks the values, the stored list and how often each signal fired. Signal counts matter as much
 * as values here: they pin down that nothing is announced when nothing shown has changed.
 */
#include "app/prefs/memory_preference_store.h"
#include "app/state/activity_notifier.h"
#include "app/state/calendar_node.h"
#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "app/state/streak_node.h"
#include "core/calendar/custom_place.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTimeZone>

namespace tirvanel {
namespace {

const QString kKey = u"learningDays"_qs;
// Receives the raw stored value when some or all of it cannot be read.
const QString kAside = u"learningDays.unreadable"_qs;

QDateTime newYork(QDate day, QTime time) {
    return QDateTime(day, time, QTimeZone("America/New_York"));
}

// The learning-day nodes over an in-memory store and a clock the test moves.
class CalendarNodes : public ::testing::Test {
protected:
    // Runs once per suite, before a calendar is built. UnreadableList inherits it, so the
    // parameterised suite is prepared too.
    static void SetUpTestSuite() { initializeZmanim(); }

    // Each node takes plain pointers to those made before it, so this order is fixed. The members
    // are declared in the same order and are therefore destroyed in reverse, users before what
    // they use.
    void build() {
        settings = std::make_unique<SettingsNotifier>(&store);
        calendar = std::make_unique<CalendarNode>(settings.get(), nullptr);
        activity = std::make_unique<ActivityNotifier>(&store, calendar.get(), nullptr);
        now = std::make_unique<NowNotifier>(&clock, nullptr);
        streak = std::make_unique<StreakNode>(calendar.get(), activity.get(), now.get(), nullptr);
    }

    MemoryPreferenceStore store;
    QDateTime wall = newYork({2025, 6, 13}, {12, 0});  // a Friday
    // Reads `wall` afresh at each call. Assigning `wall` alone announces nothing; a test then
    // calls now->tick() to make the streak follow.
    Clock clock{[this] { return wall; }};
    std::unique_ptr<SettingsNotifier> settings;
    std::unique_ptr<CalendarNode> calendar;
    std::unique_ptr<ActivityNotifier> activity;
    std::unique_ptr<NowNotifier> now;
    std::unique_ptr<StreakNode> streak;
};

TEST_F(CalendarNodes, MissingListStartsEmptyAndKeepsNothingAside) {
    build();
    EXPECT_TRUE(activity->days().empty());
    EXPECT_FALSE(store.contains(kAside));
    EXPECT_EQ(streak->streak(), (Streak{0, false}));
}

// `name` becomes the test's suffix, so it may hold only letters and digits.
struct UnreadableCase {
    const char* name;
    QString raw;
    LearningDays kept;
};

class UnreadableList : public CalendarNodes,
                       public ::testing::WithParamInterface<UnreadableCase> {};

// What cannot be read is copied aside before the first credit rewrites it.
TEST_P(UnreadableList, IsKeptAsideAndTheReadableDaysStay) {
    store.setRaw(kKey, GetParam().raw);
    build();
    EXPECT_EQ(activity->days(), GetParam().kept);
    EXPECT_EQ(store.raw(kAside), GetParam().raw);
    activity->credit(wall);
    // The credit has rewritten the main list by now, yet the copy must still hold the original
    // text, bad entries included.
    EXPECT_EQ(store.raw(kAside), GetParam().raw);
    EXPECT_TRUE(activity->days().contains(QDate(2025, 6, 13)));
}

INSTANTIATE_TEST_SUITE_P(Values, UnreadableList,
                         ::testing::Values(UnreadableCase{"notAList", u"2025-06-12"_qs, {}},
                                           UnreadableCase{"notJson", u"[\"2025-06-12\""_qs, {}},
                                           UnreadableCase{"oneBadEntry",
                                                          uR"(["2025-06-12","12/06/2025"])"_qs,
                                                          {QDate(2025, 6, 12)}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarNodes, CreditRewritesTheWholeListSortedEvenForAKnownDay) {
    store.setStringList(kKey, {u"2025-06-13"_qs, u"2025-06-11"_qs});
    build();
    QSignalSpy changed(activity.get(), &ActivityNotifier::changed);
    // 13 June is already stored, but behind 11 June; the credit puts the two in order without
    // changing the set.
    EXPECT_EQ(activity->credit(wall), QDate(2025, 6, 13));
    EXPECT_EQ(store.stringList(kKey), (QStringList{u"2025-06-11"_qs, u"2025-06-13"_qs}));
    EXPECT_EQ(changed.count(), 0);  // the set is the same

    // Saturday at 22:00 is after Shabbos, so the credit counts for Sunday, 15 June.
    EXPECT_EQ(activity->credit(newYork({2025, 6, 14}, {22, 0})), QDate(2025, 6, 15));
    EXPECT_EQ(store.stringList(kKey),
              (QStringList{u"2025-06-11"_qs, u"2025-06-13"_qs, u"2025-06-15"_qs}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CalendarNodes, NothingIsCreditedDuringShabbos) {
    build();
    QSignalSpy changed(activity.get(), &ActivityNotifier::changed);
    // Saturday at 15:00 falls within Shabbos. The refusal must leave no trace: the key stays
    // absent instead of holding an empty list.
    EXPECT_EQ(activity->credit(newYork({2025, 6, 14}, {15, 0})), std::nullopt);
    EXPECT_TRUE(activity->days().empty());
    EXPECT_FALSE(store.contains(kKey));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CalendarNodes, StreakFollowsCreditsAndTheClock) {
    store.setStringList(kKey, {u"2025-06-12"_qs});
    build();
    // 12 June is learnt and the 13th is still open, so the streak is 1 and the flag, which tells
    // whether the current day is learnt, is false.
    EXPECT_EQ(streak->streak(), (Streak{1, false}));
    QSignalSpy changed(streak.get(), &StreakNode::streakChanged);

    activity->credit(wall);
    EXPECT_EQ(streak->streak(), (Streak{2, true}));
    EXPECT_EQ(changed.count(), 1);

    // Sunday: not learnt yet, the streak still stands.
    wall = newYork({2025, 6, 15}, {9, 0});
    now->tick();
    // The run is still 12 and 13 June: Saturday is no learning day and so does not break it. Only
    // the flag drops, and that alone counts as a change.
    EXPECT_EQ(streak->streak(), (Streak{2, false}));
    EXPECT_EQ(changed.count(), 2);

    // Tuesday: Monday was missed.
    wall = newYork({2025, 6, 17}, {9, 0});
    now->tick();
    // Neither 15 nor 16 June was credited, and a learning day that has passed without credit ends
    // the run.
    EXPECT_EQ(streak->streak(), (Streak{0, false}));
    EXPECT_EQ(changed.count(), 3);

    // A later minute of the same day changes nothing that is shown.
    wall = wall.addSecs(120);
    now->tick();
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(CalendarNodes, CalendarIsRebuiltOnlyWhenTheCityChanges) {
    build();
    QSignalSpy rebuilt(calendar.get(), &CalendarNode::calendarChanged);
    EXPECT_EQ(calendar->cityId(), u"brooklyn");
    settings->setCity(u"atlantis"_qs);  // unknown: still Brooklyn
    EXPECT_EQ(rebuilt.count(), 0);
    settings->setCity(u"jerusalem"_qs);
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(calendar->cityId(), u"jerusalem");
    EXPECT_FALSE(calendar->diaspora());
    EXPECT_TRUE(calendar->calendar().isLearningDay(QDate(2025, 10, 8)));  // 16 Tishri
}

TEST_F(CalendarNodes, CityChangeMovesTheStreakToTheNewCalendar) {
    // 16 Tishri 5786 learnt: Yom Tov in Brooklyn, a light learning day in Jerusalem.
    store.setStringList(kKey, {u"2025-10-06"_qs, u"2025-10-08"_qs});
    wall = newYork({2025, 10, 9}, {12, 0});
    build();
    // In Brooklyn 7 and 8 October are both Yom Tov, so only the 6th counts. In Jerusalem the 8th
    // is a learning day and the 7th is passed over, which joins the 6th and the 8th into a streak
    // of 2.
    EXPECT_EQ(streak->days(), 1);
    QSignalSpy changed(streak.get(), &StreakNode::streakChanged);
    settings->setCity(u"jerusalem"_qs);
    EXPECT_EQ(streak->days(), 2);
    EXPECT_EQ(changed.count(), 1);
}

// The learner's own place is followed at once, as a city is: a place in the
// Land of Israel makes 16 Tishri a learning day, and another place of the
// same kind rebuilds the calendar again.
TEST_F(CalendarNodes, TheOwnPlaceIsFollowedAtOnce) {
    store.setStringList(kKey, {u"2025-10-06"_qs, u"2025-10-08"_qs});
    wall = newYork({2025, 10, 9}, {12, 0});
    build();
    EXPECT_EQ(streak->days(), 1);  // 16 Tishri is Yom Tov in Brooklyn
    QSignalSpy rebuilt(calendar.get(), &CalendarNode::calendarChanged);
    QSignalSpy changed(streak.get(), &StreakNode::streakChanged);
    const City place =
        customPlace(u"Efrat"_qs, 31.6536, 35.1497, u"Asia/Jerusalem"_qs, 900, true, 30);
    // Setting the place also selects it, with no setCity call, and the calendar is rebuilt just
    // once.
    ASSERT_TRUE(settings->setPlace(place));
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(calendar->cityId(), u"custom");
    EXPECT_EQ(calendar->calendar().city(), place);
    EXPECT_EQ(streak->days(), 2);
    EXPECT_EQ(changed.count(), 1);

    // Only the elevation differs while the id remains "custom", so comparing ids would not be
    // enough to notice that the calendar must be rebuilt.
    City higher = place;
    higher.elevation = 950;
    ASSERT_TRUE(settings->setPlace(higher));
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(calendar->calendar().city().elevation, 950);

    settings->setCity(u"brooklyn"_qs);  // the place stays stored for next time
    EXPECT_EQ(calendar->cityId(), u"brooklyn");
    EXPECT_EQ(settings->settings().place, higher);
    // The 8th drops out again under Brooklyn's calendar, although the stored days were never
    // touched.
    EXPECT_EQ(streak->days(), 1);
}

}  // namespace
}  // namespace tirvanel
