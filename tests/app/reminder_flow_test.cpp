// Turning the reminder on, the blocked-notifications road, the test reminder's
// messages and the one-time invitation, over a scripted scheduler.

#include "app/reminders/reminder_flow.h"
#include "app/prefs/memory_preference_store.h"
#include "app/reminders/reminder_scheduler.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <memory>

namespace tirvanel {
namespace {

// Answers each permission request with the next scripted answer (false when
// none is left), or holds it until the test settles it.
class ScriptedScheduler final : public ReminderScheduler {
public:
    bool supportsReminders() const override { return true; }
    // Accepts whatever is scheduled and completes at once; the tests here look at permissions,
    // settings and messages and not at the planned times.
    QFuture<void> schedule(const QList<QDateTime>&, const QString&, const QString&) override {
        return QtFuture::makeReadyFuture();
    }
    QFuture<bool> requestPermission() override {
        ++permissionAsks;
        // Starting the promise without finishing it leaves the caller's future pending until the
        // test adds a result or an exception. A second held request would replace this promise,
        // and destroying an unfinished one cancels its future.
        if (holdPermission) {
            held = std::make_unique<QPromise<bool>>();
            held->start();
            return held->future();
        }
        bool answer = false;
        if (!permissions.empty()) {
            answer = permissions.front();
            permissions.pop_front();
        }
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<ReminderCheck> sendTest() override {
        ++tests;
        return QtFuture::makeReadyFuture(check);
    }
    QFuture<bool> openNotificationSettings() override {
        ++settingsOpens;
        return QtFuture::makeReadyFuture(settingsOpen);
    }

    // Used from the front, one for each request: {false, true} refuses the first and grants the
    // one made after the return from the settings.
    std::deque<bool> permissions;
    // Looked at before the script, so a held request uses up none of the scripted answers.
    bool holdPermission = false;
    std::unique_ptr<QPromise<bool>> held;
    bool settingsOpen = true;
    // The report that sendTest() hands back, set by a test before it calls the flow.
    ReminderCheck check;
    int permissionAsks = 0;
    int tests = 0;
    int settingsOpens = 0;
};

class ReminderFlowTest : public ::testing::Test {
protected:
    // Runs what the futures' continuations posted.
    static void settle() { QCoreApplication::processEvents(); }

    // Emits the application's own signals, leaving first and then coming back, because the flow
    // waits for the return to the foreground. No window changes state here. The events are
    // processed afterwards so that the new permission request and its answer are done when this
    // returns.
    void comeBack() {
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        settle();
    }

    // Members are built in this order and destroyed in reverse, so the store, settings, scheduler
    // and strings outlive the flow that points to them. The flow sits behind a pointer so that a
    // test can destroy it early.
    MemoryPreferenceStore store;
    SettingsNotifier settings{&store};
    StringsProvider strings{&settings};
    ScriptedScheduler scheduler;
    std::unique_ptr<ReminderFlow> flow =
        std::make_unique<ReminderFlow>(&settings, &scheduler, &strings);
    QSignalSpy finished{flow.get(), &ReminderFlow::finished};
    QSignalSpy blocked{flow.get(), &ReminderFlow::blockedAsked};
    QSignalSpy messages{flow.get(), &ReminderFlow::message};
};

TEST_F(ReminderFlowTest, FormatsTimesInTwentyFourHours) {
    // The argument is minutes since midnight: 435 is 7 * 60 + 15, and 1439 is the last minute of
    // the day. Hours and minutes are both padded to two digits.
    EXPECT_EQ(ReminderFlow::formatTime(1200), u"20:00"_qs);
    EXPECT_EQ(ReminderFlow::formatTime(435), u"07:15"_qs);
    EXPECT_EQ(ReminderFlow::formatTime(0), u"00:00"_qs);
    EXPECT_EQ(ReminderFlow::formatTime(1439), u"23:59"_qs);
}

TEST_F(ReminderFlowTest, GrantedPermissionStoresTheMinutesAndTurnsOn) {
    scheduler.permissions = {true};
    flow->enable(435);
    settle();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.front().front().toBool());
    EXPECT_TRUE(settings.reminder());
    EXPECT_EQ(settings.reminderMinutes(), 435);
    // The time must reach the store as well as the notifier, or it would be lost at the next
    // start.
    EXPECT_EQ(store.integer(u"reminderMinutes"_qs), 435);
    EXPECT_EQ(blocked.count(), 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(flow->busy());
}

TEST_F(ReminderFlowTest, TheSwitchAsksWithoutMinutesAndTurnsOffAtOnce) {
    scheduler.permissions = {true};
    flow->switchTo(true);
    settle();
    EXPECT_TRUE(settings.reminder());
    // No minutes were given, so the time keeps its initial 1200, which is 20:00.
    EXPECT_EQ(settings.reminderMinutes(), 1200);
    flow->switchTo(false);
    // Checked without settle(), since switching off must not wait for a future.
    EXPECT_FALSE(settings.reminder());
    EXPECT_EQ(scheduler.permissionAsks, 1) << "switching off asks nothing";
}

TEST_F(ReminderFlowTest, RefusedAndNotNowLeavesItOff) {
    // Nothing is scripted, so the scheduler refuses.
    flow->enable(435);
    settle();
    ASSERT_EQ(blocked.count(), 1);
    // The flow stays busy while the question about blocked notifications is open; it finishes only
    // after answerBlocked().
    EXPECT_TRUE(flow->busy());
    flow->answerBlocked(false);
    settle();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(settings.reminder());
    // The requested 435 was not kept: the minutes are stored only once permission is granted.
    EXPECT_EQ(settings.reminderMinutes(), 1200);
    EXPECT_EQ(scheduler.settingsOpens, 0);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReminderFlowTest, SettingsThatCannotOpenAnswerFalseAtOnceWithoutAMessage) {
    scheduler.settingsOpen = false;
    flow->enable();
    settle();
    // The learner agrees to open the settings, but the scheduler reports that they did not open,
    // so the flow ends with false and does not wait for a return.
    flow->answerBlocked(true);
    settle();
    EXPECT_EQ(scheduler.settingsOpens, 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.front().front().toBool());
    // Coming back later asks nothing: nobody is listening any more.
    comeBack();
    EXPECT_EQ(scheduler.permissionAsks, 1);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(settings.reminder());
}

TEST_F(ReminderFlowTest, AllowedInTheSettingsTurnsOnOnReturnWithTheMessage) {
    scheduler.permissions = {false, true};
    flow->enable(435);
    settle();
    flow->answerBlocked(true);
    settle();
    EXPECT_EQ(finished.count(), 0) << "waits for the return to the foreground";
    EXPECT_EQ(scheduler.permissionAsks, 1);

    comeBack();
    EXPECT_EQ(scheduler.permissionAsks, 2);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.front().front().toBool());
    EXPECT_TRUE(settings.reminder());
    // The minutes given to enable() survive the detour through the settings. The confirming
    // message belongs to this road only; a permission granted at once gives none.
    EXPECT_EQ(settings.reminderMinutes(), 435);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.front().front().toString(), u"ההתראות אושרו — התזכורת היומית פועלת."_qs);
}

TEST_F(ReminderFlowTest, StillRefusedOnReturnStaysOffWithoutAMessage) {
    scheduler.permissions = {false, false};
    flow->enable(435);
    settle();
    flow->answerBlocked(true);
    settle();
    comeBack();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(settings.reminder());
    // After the second refusal the flow ends, and the time is as untouched as after a plain "not
    // now".
    EXPECT_EQ(settings.reminderMinutes(), 1200);
    EXPECT_EQ(messages.count(), 0);
}

// The learner leaves the screen while the platform is still asking: the
// answer is still stored, and nothing reaches the screen that is gone.
TEST_F(ReminderFlowTest, AnAnswerAfterTheScreenWentStillStores) {
    scheduler.holdPermission = true;
    flow->enable(435);
    settle();
    // The flow is destroyed while its request is pending, so what runs on the answer must rely on
    // the settings, which the fixture keeps alive, and not on the flow.
    flow.reset();
    // The result has to be added before finish(), as a finished promise takes no more results.
    scheduler.held->addResult(true);
    scheduler.held->finish();
    settle();
    EXPECT_TRUE(settings.reminder());
    EXPECT_EQ(settings.reminderMinutes(), 435);
}

TEST_F(ReminderFlowTest, APlatformThatFailsCountsAsARefusal) {
    scheduler.holdPermission = true;
    flow->enable();
    settle();
    // The future now carries an exception in place of an answer. The flow must catch it and go on
    // as if the answer were false, which leads to the blocked question.
    scheduler.held->setException(std::make_exception_ptr(std::runtime_error("no service")));
    scheduler.held->finish();
    settle();
    EXPECT_EQ(blocked.count(), 1);
    EXPECT_FALSE(settings.reminder());
}

TEST_F(ReminderFlowTest, TheInvitationIsTakenOnceEvenWhenDismissed) {
    // Taking the invitation writes the flag in the same call, before the learner has answered, so
    // a dismissal needs no call of its own.
    EXPECT_TRUE(flow->takeInvitation());
    EXPECT_TRUE(store.boolean(u"reminderAsked"_qs).value_or(false));
    // Dismissed: nothing else was done, and it is not offered again, not
    // even to a screen built later.
    EXPECT_FALSE(flow->takeInvitation());
    ReminderFlow later(&settings, &scheduler, &strings);
    EXPECT_FALSE(later.takeInvitation());
    EXPECT_FALSE(settings.reminder());
    EXPECT_EQ(scheduler.permissionAsks, 0);
}

TEST_F(ReminderFlowTest, NothingIsOfferedWithoutAServiceThatSchedules) {
    NoReminders none;
    // Hides the fixture's flow on purpose of using a scheduler without reminders. The flag stays
    // unwritten, so the single invitation is not spent where nothing can be scheduled.
    ReminderFlow flow(&settings, &none, &strings);
    EXPECT_FALSE(flow.supported());
    EXPECT_FALSE(flow.takeInvitation());
    EXPECT_FALSE(store.contains(u"reminderAsked"_qs));
}

// A report with only the given fields.
ReminderCheck checkOf(std::optional<bool> allowed, std::optional<int> pending,
                      std::optional<QString> error, std::optional<bool> followUp) {
    // Empty braces for an argument mean "not reported", which differs from false or 0: an absent
    // count leaves the message short, while a count of 0 adds an explanation.
    return {.allowed = allowed, .pending = pending, .error = error, .followUp = followUp};
}

// The permission answer and the report go in; the message text and its duration, the two arguments
// of the message signal, are expected out.
struct TestCase {
    const char* name;
    bool granted;
    ReminderCheck check;
    QString message;
    int duration;
};

class TestReminderMessage : public ReminderFlowTest,
                            public ::testing::WithParamInterface<TestCase> {};

TEST_P(TestReminderMessage, SaysHowTheTestWent) {
    settings.setLang(AppLang::en);
    scheduler.permissions = {GetParam().granted};
    scheduler.check = GetParam().check;
    QSignalSpy hidden(flow.get(), &ReminderFlow::hideMessage);
    flow->sendTest();
    // One call is enough for both steps, the permission answer and then the report of the test
    // reminder.
    settle();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.front().at(0).toString(), GetParam().message);
    EXPECT_EQ(messages.front().at(1).toInt(), GetParam().duration);
    EXPECT_EQ(scheduler.tests, GetParam().granted ? 1 : 0) << "sent only with permission";
    // sendTest() must also ask for an earlier message to be hidden; how often is left open.
    EXPECT_GE(hidden.count(), 1);
}

const QString kOff =
    u"Tirvanel's notifications are turned off on this phone. Turn them on in Settings → Apps → "
    u"Tirvanel → Notifications."_qs;
// Begins with a space because it is appended to another sentence.
const QString kFollow =
    u" Another one arrives in about a minute, like a regular reminder — you can close the app "
    u"and wait."_qs;

// "refused" and "notAllowed" share a text but differ in where the refusal comes from and in
// duration: the first never sends and expects 0, the second sends and learns it from the report.
// In "notAllowed" the 2 pending reminders go unmentioned, so the refusal outranks the count. In
// "error" the text of the error is put into the message.
INSTANTIATE_TEST_SUITE_P(
    ReminderFlow, TestReminderMessage,
    ::testing::Values(
        TestCase{"refused", false, checkOf({}, {}, {}, {}), kOff, 0},
        TestCase{"pendingAbsent", true, checkOf(true, {}, {}, {}), u"A test reminder was sent."_qs,
                 8000},
        TestCase{"pendingZero", true, checkOf(true, 0, {}, {}),
                 u"A test reminder was sent. No reminders are scheduled: the reminder is off, or "
                 u"it starts tomorrow because you already studied today."_qs,
                 8000},
        TestCase{"threeWithFollowUp", true, checkOf(true, 3, {}, true),
                 u"A test reminder was sent. 3 more reminders are scheduled."_qs + kFollow, 8000},
        TestCase{"error", true, checkOf({}, {}, u"unsupported"_qs, false),
                 u"Couldn't send a reminder: unsupported"_qs, 8000},
        TestCase{"notAllowed", true, checkOf(false, 2, {}, {}), kOff, 8000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvanel
