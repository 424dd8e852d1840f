/*
 * Drives the gate that decides whether a sound plays and whether the app celebrates. A fixture
 * wires that gate to real settings, calendar and theme, then each test changes a setting or the
 * wall time and checks what reached the recording player and what celebrate() returned. A table
 * covers the combinations of inputs, and further tests cover the passage into rest time and the
 * lookup of sounds by name. The last test leaves the fixture and goes through a whole application
 * context and a QML engine.
 */
#include "app/feedback/feedback.h"
#include "app/app_context.h"
#include "app/platform/haptics.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/calendar_node.h"
#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "app/theme/theme.h"
#include "catalogue_test_bundle.h"
#include "core/calendar/zmanim.h"
#include "recording_sound_player.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTimeZone>

// The plugin is linked statically, so this reference keeps it in the binary; without it the import
// of Tirvanel.App below could not be resolved.
Q_IMPORT_QML_PLUGIN(Tirvanel_AppPlugin)

namespace tirvanel::test {
namespace {

using Played = std::vector<std::string>;

// The zone is explicit, so the instants do not shift with the time zone of the machine running the
// tests.
QDateTime newYork(QDate day, QTime time) {
    return QDateTime(day, time, QTimeZone("America/New_York"));
}

// Brooklyn is the default city.
const QDateTime kWednesdayAfternoon = newYork({2025, 6, 11}, {15, 0});
const QDateTime kShabbosAfternoon = newYork({2025, 6, 14}, {15, 0});

// A gate over real settings, calendar and theme, with a clock the test moves
// and a player that only records.
class FeedbackGate : public ::testing::Test {
protected:
    // Runs before the first fixture is built, so the calendar member never exists without the
    // zmanim set up.
    static void SetUpTestSuite() { initializeZmanim(); }

    MemoryPreferenceStore store;
    SettingsNotifier settings{&store};
    CalendarNode calendar{&settings, nullptr};
    Theme theme{nullptr};
    QDateTime wall = kWednesdayAfternoon;
    // The lambda reads wall at each call, so assigning wall moves the clock without rebuilding
    // anything.
    Clock clock{[this] { return wall; }};
    NowNotifier now{&clock};
    RecordingSoundPlayer player;
    // Holds pointers to the members above, so it is declared last: built after them and destroyed
    // before them.
    Feedback feedback{{.settings = &settings,
                       .player = &player,
                       .calendar = &calendar,
                       .clock = &clock,
                       .theme = &theme,
                       .now = &now},
                      nullptr};
};

TEST_F(FeedbackGate, TheRealCalendarRestsOnShabbosAfternoonOnly) {
    EXPECT_TRUE(calendar.calendar().isRestTime(kShabbosAfternoon));
    EXPECT_FALSE(calendar.calendar().isRestTime(kWednesdayAfternoon));
}

// The first four fields are inputs, the last two the expected outcome. Sound needs the sound
// setting and no rest; celebrating needs its own setting, no rest and no reduced motion. So
// {false, true, false, false} is silent yet celebrates.
struct GateCase {
    bool sound;
    bool celebrations;
    bool rest;
    bool reduceMotion;
    bool plays;
    bool celebrates;
};

class Gate : public FeedbackGate, public ::testing::WithParamInterface<GateCase> {};

// The settings are changed after the gate is made: it reads them when asked.
TEST_P(Gate, DecidesWhatPlaysAndWhetherToCelebrate) {
    const GateCase& c = GetParam();
    settings.setSound(c.sound);
    settings.setCelebrations(c.celebrations);
    theme.setReduceMotion(c.reduceMotion);
    wall = c.rest ? kShabbosAfternoon : kWednesdayAfternoon;

    // Checked first, so a wrong rest state shows up apart from the sounds that depend on it.
    EXPECT_EQ(feedback.inRest(), c.rest);
    feedback.playCorrect(3, false);
    feedback.play(u"fanfare"_qs);
    EXPECT_EQ(player.played, (c.plays ? Played{"streak3", "fanfare"} : Played{}));
    EXPECT_EQ(feedback.celebrate(), c.celebrates);
}

// sound, celebrations, rest, reduced motion → plays, celebrates.
INSTANTIATE_TEST_SUITE_P(Table, Gate,
                         ::testing::Values(GateCase{true, true, false, false, true, true},
                                           GateCase{true, true, false, true, true, false},
                                           GateCase{true, true, true, false, false, false},
                                           GateCase{true, true, true, true, false, false},
                                           GateCase{true, false, false, false, true, false},
                                           GateCase{true, false, false, true, true, false},
                                           GateCase{true, false, true, false, false, false},
                                           GateCase{true, false, true, true, false, false},
                                           GateCase{false, true, false, false, false, true},
                                           GateCase{false, true, false, true, false, false},
                                           GateCase{false, true, true, false, false, false},
                                           GateCase{false, true, true, true, false, false},
                                           GateCase{false, false, false, false, false, false},
                                           GateCase{false, false, false, true, false, false},
                                           GateCase{false, false, true, false, false, false},
                                           GateCase{false, false, true, true, false, false}));

TEST_F(FeedbackGate, FallsSilentWhenShabbosComesIn) {
    QSignalSpy restChanged(&feedback, &Feedback::inRestChanged);
    wall = newYork({2025, 6, 13}, {12, 0});  // Friday noon
    // Relies on the defaults of an empty store: sound and celebrations are on.
    feedback.playTap();
    EXPECT_FALSE(feedback.inRest());
    EXPECT_TRUE(feedback.celebrate());

    wall = newYork({2025, 6, 13}, {21, 30});  // after candle lighting
    // Assigning wall notifies nobody; the tick is what lets the gate notice the new time and emit
    // inRestChanged.
    now.tick();
    EXPECT_GE(restChanged.count(), 1);
    EXPECT_TRUE(feedback.inRest());
    feedback.playTap();
    EXPECT_FALSE(feedback.celebrate());
    // Only the Friday noon tap is recorded; the one after nightfall left no entry.
    EXPECT_EQ(player.played, Played{"tap"});
}

TEST_F(FeedbackGate, PlaysByNameAndIgnoresUnknownNames) {
    feedback.play(u"star2"_qs);
    // Seven is beyond the highest star sound and comes out as star3.
    feedback.playStar(7);
    feedback.play(u"trumpet"_qs);
    feedback.play(QString());
    EXPECT_EQ(player.played, (Played{"star2", "star3"}));
}

// QML reaches the application's own Feedback and Haptics.
TEST(FeedbackInQml, SingletonsAreTheContextsOwn) {
    initializeZmanim();
    auto recording = std::make_unique<RecordingSoundPlayer>();
    // Taken before the move below; the context then owns the player, so this pointer is valid only
    // while the context lives.
    RecordingSoundPlayer* player = recording.get();
    AppContext::Fixed fixed;
    fixed.bundle = catalogueBundle();
    fixed.prefs = std::make_unique<MemoryPreferenceStore>();
    fixed.soundPlayer = std::move(recording);
    fixed.clock = Clock([] { return kWednesdayAfternoon; });
    AppContext context(std::move(fixed));
    QSignalSpy impacts(context.haptics(), &Haptics::requested);

    // Declared after the context, so the engine is destroyed while the objects it exposes still
    // exist.
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_qs);
    context.attachTo(&engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Tirvanel.App
        QtObject {
            property bool rest: Feedback.inRest
            property bool party: Feedback.celebrate()
            Component.onCompleted: {
                Feedback.playTap()
                Feedback.playCorrect(25, false)
                Feedback.play("wrong")
                Haptics.heavy()
                Haptics.selectionClick()
            }
        })",
                      QUrl());
    // Bindings and Component.onCompleted run inside create(), so the results can be checked right
    // away.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << qPrintable(component.errorString());

    EXPECT_FALSE(object->property("rest").toBool());
    EXPECT_TRUE(object->property("party").toBool());
    // A run of 25 is played as streak11, while the run of 3 in the table test kept its own number.
    EXPECT_EQ(player->played, (Played{"tap", "streak11", "wrong"}));
    // Exactly two: the three Feedback calls request no haptics. It asserts because the next lines
    // index into the spy.
    ASSERT_EQ(impacts.count(), 2);
    EXPECT_EQ(impacts[0][0].value<Haptics::Impact>(), Haptics::Heavy);
    EXPECT_EQ(impacts[1][0].value<Haptics::Impact>(), Haptics::SelectionClick);
}

}  // namespace
}  // namespace tirvanel::test
