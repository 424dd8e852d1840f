// The reminder plan node, the sync and the shell's hooks, with a recording
// scheduler, an in-memory store and a fake clock in New York's zone.

#include "app/prefs/memory_preference_store.h"
#include "app/reminders/reminder_plan_provider.h"
#include "app/reminders/reminder_scheduler.h"
#include "app/reminders/reminder_sync.h"
#include "app/reminders/shell_reminders.h"
#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"
#include "core/calendar/zmanim.h"
#include "core/content/text_doc.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimeZone>

namespace tirvanel {
namespace {

// Stands in for the platform's service and keeps each schedule call. Every method returns a
// finished future, so the tests can check results directly without running an event loop.
class RecordingScheduler final : public ReminderScheduler {
public:
    struct Call {
        QList<QDateTime> times;
        QString title;
        QString body;
    };

    explicit RecordingScheduler(bool supports) : supports_(supports) {}

    bool supportsReminders() const override { return supports_; }
    QFuture<void> schedule(const QList<QDateTime>& times, const QString& title,
                           const QString& body) override {
        // Calls with no times are recorded too; that is how the tests see that reminders were
        // switched off.
        calls.append({times, title, body});
        return QtFuture::makeReadyFuture();
    }
    QFuture<bool> requestPermission() override { return QtFuture::makeReadyFuture(true); }
    QFuture<ReminderCheck> sendTest() override {
        return QtFuture::makeReadyFuture(ReminderCheck{});
    }
    QFuture<bool> openNotificationSettings() override { return QtFuture::makeReadyFuture(true); }

    QList<Call> calls;

private:
    bool supports_;
};

// Given explicitly, so the expected times do not depend on the zone of the machine running the
// tests.
const QTimeZone kNewYork("America/New_York");
// A Monday in January 2026: no festival for three weeks, Fridays at 20:00 are
// Shabbos in Brooklyn.
const QDate kMonday(2026, 1, 12);

class RemindersTest : public ::testing::Test {
protected:
    // GoogleTest runs this once per suite, and the two parameterized fixtures below inherit it, so
    // initializeZmanim() is called more than once when all suites run in one process.
    static void SetUpTestSuite() { initializeZmanim(); }

    // The order of these members matters: each one takes pointers to those above it, so they must
    // be constructed first and destroyed last.
    MemoryPreferenceStore store;
    SettingsNotifier settings{&store};
    StringsProvider strings{&settings};
    // One hour before the 20:00 reminder that the tests expect when no other time is set, so
    // today's reminder is still ahead.
    QDateTime wall{kMonday, QTime(19, 0), kNewYork};
    // Reads wall on each call, so a test moves time by assigning to wall. Nothing is signalled
    // when it does.
    Clock clock{[this] { return wall; }};
    LearningDays learnt;
    // Calendar and learnt days come through callbacks that read the fixture's current state.
    // Changing learnt alone goes unnoticed until inputsChanged() is called.
    ReminderPlan plan{&settings, &clock,
                      [this] { return LearningCalendar(settings.settings().city()); },
                      [this] { return learnt; }};
};

TEST_F(RemindersTest, PlanIsEmptyWhileTheReminderIsOff) {
    EXPECT_TRUE(plan.times().isEmpty());
    QSignalSpy changed(&plan, &ReminderPlan::changed);

    settings.setReminder(true);
    ASSERT_EQ(changed.count(), 1);
    // ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(plan.times().isEmpty());
    EXPECT_EQ(plan.times().front(), QDateTime(kMonday, QTime(20, 0), kNewYork));

    settings.setReminder(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(plan.times().isEmpty());
}

TEST_F(RemindersTest, PlanTellsOnlyOfARealChange) {
    settings.setReminder(true);
    ASSERT_EQ(plan.times().front(), QDateTime(kMonday, QTime(20, 0), kNewYork));
    QSignalSpy changed(&plan, &ReminderPlan::changed);

    settings.setLang(AppLang::en);  // a setting the plan does not depend on
    EXPECT_EQ(changed.count(), 0);

    // Minutes are counted from midnight: 19 * 60 = 1140 is 19:00. A time equal to now no longer
    // counts as ahead, so the plan begins on Tuesday the 13th.
    settings.setReminderMinutes(19 * 60);  // now is 19:00: today's time has passed
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(plan.times().front(), QDateTime(kMonday.addDays(1), QTime(19, 0), kNewYork));

    learnt.insert(kMonday);  // today's time is already out of the plan
    // The plan is computed again but comes out the same, and so it must stay silent.
    plan.inputsChanged();
    EXPECT_EQ(changed.count(), 1);

    // Tuesday is the first day in the plan, so learning it moves the front to Wednesday the 14th
    // at 19:00.
    learnt.insert(kMonday.addDays(1));
    plan.inputsChanged();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(plan.times().front(), QDateTime(kMonday.addDays(2), QTime(19, 0), kNewYork));
}

TEST_F(RemindersTest, PlanDoesNotFollowTheClock) {
    settings.setReminder(true);
    const QList<QDateTime> before = plan.times();
    QSignalSpy changed(&plan, &ReminderPlan::changed);

    // Now it is Wednesday 19:00, and the plan still begins with Monday 20:00, a time already past.
    wall = wall.addDays(2);  // time passes; no input changes
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(plan.times(), before);

    // 21 * 60 is 21:00. Computed from Wednesday 19:00, the first time is that same evening.
    settings.setReminderMinutes(21 * 60);  // computed again, from the new now
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(plan.times().front(), QDateTime(kMonday.addDays(2), QTime(21, 0), kNewYork));
}

TEST(NoReminders, SupportsNothingAndSaysSo) {
    NoReminders none;
    EXPECT_FALSE(none.supportsReminders());

    QFuture<void> scheduled =
        none.schedule({QDateTime(kMonday, QTime(20, 0), kNewYork)}, u"Tirvanel"_qs, u"body"_qs);
    EXPECT_TRUE(scheduled.isFinished());

    QFuture<bool> permission = none.requestPermission();
    // Has to come before result(), which would block on a future that never finishes.
    ASSERT_TRUE(permission.isFinished());
    EXPECT_FALSE(permission.result());

    QFuture<ReminderCheck> check = none.sendTest();
    ASSERT_TRUE(check.isFinished());
    // Permission and pending count stay empty, meaning not known, rather than false or 0. The
    // extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(check.result(), (ReminderCheck{.allowed = std::nullopt,
                                             .pending = std::nullopt,
                                             .error = u"unsupported"_qs,
                                             .followUp = false}));

    QFuture<bool> opened = none.openNotificationSettings();
    ASSERT_TRUE(opened.isFinished());
    EXPECT_FALSE(opened.result());
}

// Sets the id and nothing else, so the names expected in the message bodies cannot come from a
// title in the document.
TextDoc textWithId(const QString& id) {
    TextDoc text;
    text.id = id;
    return text;
}

struct SyncTextCase {
    const char* name;
    AppLang lang;
    bool withNewTexts;
    QString title;
    QString body;
};

// WithParamInterface instead of TestWithParam, because RemindersTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class SyncTexts : public RemindersTest, public ::testing::WithParamInterface<SyncTextCase> {};

TEST_P(SyncTexts, NameTheAppAndTheFirstNewText) {
    const SyncTextCase& c = GetParam();
    settings.setLang(c.lang);
    settings.setReminder(true);
    const TextDoc lechLecha = textWithId(u"tx_lech_lecha_5752"_qs);
    const TextDoc vayeira = textWithId(u"tx_vayeira_5751"_qs);
    // Two new texts are offered but the message may name only the first, Lech Lecha. The pointers
    // refer to the locals above, which therefore have to outlive the sync.
    const std::vector<const TextDoc*> newTexts =
        c.withNewTexts ? std::vector<const TextDoc*>{&lechLecha, &vayeira}
                       : std::vector<const TextDoc*>{};
    RecordingScheduler scheduler(true);
    ReminderSync sync(&scheduler, &strings, &plan, [&] { return newTexts; });

    EXPECT_TRUE(sync.sync().isFinished());
    ASSERT_EQ(scheduler.calls.size(), 1);
    EXPECT_EQ(scheduler.calls[0].title, c.title);
    EXPECT_EQ(scheduler.calls[0].body, c.body);
    EXPECT_EQ(scheduler.calls[0].times, plan.times());
    // Without this, the comparison above would also pass with two empty lists.
    EXPECT_FALSE(scheduler.calls[0].times.isEmpty());
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Languages, SyncTexts,
    ::testing::Values(SyncTextCase{"hebrew", AppLang::he, false, u"טירוונל"_qs,
                                   u"הקטע של היום מחכה לך."_qs},
                      SyncTextCase{"english", AppLang::en, false, u"Tirvanel"_qs,
                                   u"Today's passage is waiting for you."_qs},
                      SyncTextCase{"hebrewNewText", AppLang::he, true, u"טירוונל"_qs,
                                   u"שיחה חדשה מחכה לכם: ש\"פ לך לך"_qs},
                      SyncTextCase{"englishNewText", AppLang::en, true, u"Tirvanel"_qs,
                                   u"A new sicha is waiting for you: Lech Lecha"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// The shell's hooks: a change of the plan always syncs; the first frame, a
// return to the foreground and new texts only when the service can schedule.
struct HookCase {
    const char* name;
    bool supports;
    // How many syncs the shell's own events cause: 3 with support, one each for the first frame,
    // the return to the foreground and the new texts, and 0 without.
    qsizetype syncsBeforePlanChanges;
};

class ShellHooks : public RemindersTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(ShellHooks, SyncWhenTheServiceCanScheduleAndOnEveryPlanChange) {
    const HookCase& c = GetParam();
    RecordingScheduler scheduler(c.supports);
    ReminderSync sync(&scheduler, &strings, &plan, [] { return std::vector<const TextDoc*>(); });
    ShellReminders shell;
    shell.start(&sync);

    shell.firstFrameShown();
    shell.firstFrameShown();  // only the first frame counts
    // The application states are emitted by hand, as no window changes here. Only the step to
    // active may sync; going inactive adds no call.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    emit sync.newTextsChanged();
    EXPECT_EQ(scheduler.calls.size(), c.syncsBeforePlanChanges);

    // No call to sync is needed here: the setting changes the plan, and the plan's change reaches
    // the scheduler through the started hooks, even when it reports no support.
    settings.setReminder(true);
    ASSERT_EQ(scheduler.calls.size(), c.syncsBeforePlanChanges + 1);
    EXPECT_EQ(scheduler.calls.back().times, plan.times());
    EXPECT_FALSE(scheduler.calls.back().times.isEmpty());

    // Switched off: the service is told to hold nothing.
    settings.setReminder(false);
    // Counted from the start of the test: one call for switching on and one for switching off.
    ASSERT_EQ(scheduler.calls.size(), c.syncsBeforePlanChanges + 2);
    EXPECT_TRUE(scheduler.calls.back().times.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Schedulers, ShellHooks,
                         ::testing::Values(HookCase{"unsupported", false, 0},
                                           HookCase{"supported", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvanel
