/*
 * Drives a study screen's controller: it opens a passage, taps words and sentences, and reads back
 * the selection, layout marks, logged events and route. Each test builds a StudyWorld, which holds
 * the context and the clock, and opens a controller that works through a pointer to that context,
 * so the world must outlive it. Opening a passage already logs study_open; taps gather the keys
 * that ready() hands to the game page, while exit() logs the quit and goes home. Time passes only
 * when a test moves the clock, which makes the logged durations exact.
 */
#include "app/study/study_controller.h"
#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/platform/haptics.h"
#include "app/prefs/memory_preference_store.h"
#include "app/router/router.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/telemetry/telemetry.h"
#include "core/calendar/zmanim.h"
#include "core/content/bundle_reader.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTimeZone>
#include <boost/json/serialize.hpp>
#include <string>
#include <vector>

namespace tirvanel {
namespace {

const QDateTime kOpened(QDate(2025, 6, 11), QTime(12, 0), QTimeZone::utc());

// The sample bundle, an in-memory store, tester mode and a clock the test
// moves. bereishis-5752/03 (paragraph b:1) has: יעדער (3) and יעדן (9), two
// forms of one lemma; a phrase over 5 and 6; הוראה (8), Loshn-Koydesh;
// געדענקט (18), from the dictionary; and no gloss on פון (0).
struct StudyWorld {
    explicit StudyWorld(ContentBundle bundle = readBundleFile(
                            QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json")))
        : clock(Clock([] { return kOpened; })) {
        // Every tap sound first asks whether a day of rest is in force.
        initializeZmanim();
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>(std::move(bundle));
        auto store = std::make_unique<MemoryPreferenceStore>();
        // The raw pointer is taken before ownership moves into the context; it is usable only as
        // long as the context holds the store.
        prefs = store.get();
        fixed.prefs = std::move(store);
        fixed.clock = clock.clock();
        fixed.tester = true;
        context = std::make_unique<AppContext>(std::move(fixed));
    }

    std::unique_ptr<StudyController> open(const QString& passageId) const {
        auto controller = std::make_unique<StudyController>(context.get());
        controller->setPassageId(passageId);
        return controller;
    }

    // The logged events, each as "<name> <fields>" without time and session.
    std::vector<std::string> events() const {
        std::vector<std::string> found;
        // An unreadable log is treated as an empty one, so it shows up as missing events in a
        // comparison.
        const std::vector<boost::json::object> logged =
            context->telemetry()->events().value_or(std::vector<boost::json::object>{});
        for (const boost::json::object& event : logged) {
            // Copied field by field: erasing would move the last field forward.
            boost::json::object fields;
            for (const auto& field : event) {
                // The time and session would differ between runs of the clock, and the name
                // already leads the line. The other fields keep their logged order, which the
                // expected strings depend on.
                if (field.key() != "t" && field.key() != "s" && field.key() != "e") {
                    fields[field.key()] = field.value();
                }
            }
            found.push_back(std::string(event.at("e").as_string()) + " " +
                            boost::json::serialize(fields));
        }
        return found;
    }

    // Adds to the current test time, so calls accumulate: after(5000) and then after(7000) leave
    // the clock 12 seconds past kOpened.
    void after(int ms) { clock.setNow(clock.clock().now().addMSecs(ms)); }

    SettableClock clock;
    MemoryPreferenceStore* prefs = nullptr;
    std::unique_ptr<AppContext> context;
};

TEST(StudyController, TapsCountEveryTapButKeysOnlyYiddishMeanings) {
    StudyWorld world;
    auto study = world.open(u"bereishis-5752/03"_qs);
    ASSERT_TRUE(study->valid());
    // The spies are connected before the first tap, because they record only signals sent after
    // their creation.
    QSignalSpy clicks(world.context->haptics(), &Haptics::requested);
    QSignalSpy sounds(world.context->feedback(), &Feedback::played);

    study->tapWord(u"b:1:3"_qs);
    study->tapWord(u"b:1:3"_qs);
    study->tapWord(u"b:1:9"_qs);   // another form, same lemma and meaning
    study->tapWord(u"b:1:8"_qs);   // Loshn-Koydesh
    study->tapWord(u"b:1:18"_qs);  // only in the dictionary
    study->tapWord(u"b:1:0"_qs);   // no gloss: not tappable
    study->tapWord(u"b:1:x"_qs);   // not a position
    study->tapWord(u"b:1:5"_qs);   // a phrase

    // Eight calls, six counted: a word without a gloss and a malformed position are ignored. The
    // repeat and the other form share one key, and the Loshn-Koydesh and dictionary words add
    // none. That leaves two keys, one for the word and one for the phrase, each joined to its
    // Hebrew meaning by a bar.
    EXPECT_EQ(study->taps(), 6);
    EXPECT_EQ(study->tappedKeys(), (QStringList{u"יעדער|כל"_qs, u"זיך אפלערנען|ללמוד"_qs}));
    EXPECT_EQ(study->markedLine(), u"2 מילים יישאלו קודם"_qs);
    ASSERT_EQ(clicks.count(), 6);
    EXPECT_EQ(clicks.first().first().value<Haptics::Impact>(), Haptics::SelectionClick);
    EXPECT_EQ(sounds.count(), 6);
    EXPECT_EQ(sounds.first().first().toString(), u"tap");
}

TEST(StudyController, APhraseWordHighlightsTheWholePhraseAndOpensItsCard) {
    StudyWorld world;
    auto study = world.open(u"bereishis-5752/03"_qs);
    study->tapWord(u"b:1:6"_qs);
    // The selection is the tapped word alone, while the highlight covers both words of its phrase.
    EXPECT_EQ(study->selectedKey(), u"b:1:6");
    EXPECT_EQ(study->highlighted(), (QStringList{u"b:1:5"_qs, u"b:1:6"_qs}));
    EXPECT_TRUE(study->hasGloss());
    EXPECT_EQ(study->gloss().word, u"זיך אפלערנען");
    EXPECT_EQ(study->gloss().kindLabel, u"ביטוי");
    const PassageRunModel* run = study->layout()->runAt(1);  // after the section header
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->marksAt(5).highlighted);
    EXPECT_TRUE(run->marksAt(6).highlighted);
    EXPECT_TRUE(run->marksAt(6).selected);
    EXPECT_FALSE(run->marksAt(5).selected);
    EXPECT_FALSE(run->marksAt(7).highlighted);

    // A word keeps its own highlight; closing the card clears it.
    study->tapWord(u"b:1:3"_qs);
    EXPECT_EQ(study->highlighted(), QStringList{u"b:1:3"_qs});
    const int serial = study->revealSerial();
    study->tapWord(u"b:1:3"_qs);
    EXPECT_EQ(study->revealSerial(), serial + 1);  // the same word is revealed again
    study->closeCard();
    EXPECT_FALSE(study->hasGloss());
    EXPECT_TRUE(study->highlighted().isEmpty());
    EXPECT_EQ(study->selectedKey(), u"");
}

TEST(StudyController, ThirteenKeysAreAskedTwelveNowAndOneNextRound) {
    QString paragraph;
    QString glosses;
    // The same word repeats, but its numbered meaning makes each key distinct. arg(i) fills both
    // markers, so word 3 gets the position a:1:3 and the meaning numbered 3.
    for (int i = 0; i < 14; ++i) {
        paragraph += u"ווארט "_qs;
        glosses += (i > 0 ? u","_qs : QString()) +
                   u"{\"at\": \"a:1:%1\", \"gloss\": {\"he\": \"פירוש%1\"}}"_qs.arg(i);
    }
    const QString json =
        uR"({"texts": [{"id": "tx_m", "sections": [{"id": "a", "label": "א", "paragraphs": ["%1"]}],
        "passages": [{"id": "m/01", "from": "a:1", "to": "a:1"}], "wordGlosses": [%2]}]})"_qs.arg(
            paragraph, glosses);
    StudyWorld world(readBundle(json.toUtf8()));
    auto study = world.open(u"m/01"_qs);
    // Tapping 13 of the 14 words passes the limit of 12 keys a round by exactly one.
    for (int i = 0; i < 13; ++i) {
        study->tapWord(u"a:1:"_qs + QString::number(i));
    }
    EXPECT_EQ(study->tappedKeys().size(), 13);
    EXPECT_EQ(study->markedLine(), u"12 יישאלו עכשיו, עוד 1 בסבב הבא"_qs);
}

TEST(StudyController, EventsCarryThePassageTheTapsAndTheTimeSinceOpening) {
    StudyWorld world;
    auto study = world.open(u"bereishis-5752/03"_qs);
    world.after(5000);
    study->tapWord(u"b:1:14"_qs);  // a draft phrase
    world.after(7000);
    study->tapWord(u"b:1:8"_qs);
    study->ready();

    // No first frame is shown here, so study_open comes from opening the passage. A tap logs the
    // word touched and the key of its gloss, which for a phrase names the whole phrase. The
    // Loshn-Koydesh tap counts in taps but not in distinct, and ms is 5000 + 7000 = 12000.
    EXPECT_EQ(
        world.events(),
        (std::vector<std::string>{
            R"(study_open {"p":"bereishis-5752/03","words":24,"yiddish":8})",
            R"(tap {"p":"bereishis-5752/03","word":"פון","key":"פון ס׳ניי|מחדש","yiddish":true,"draft":true})",
            R"(tap {"p":"bereishis-5752/03","word":"הוראה","key":"הוראה|הוראה, לקח","yiddish":false,"draft":false})",
            R"(study_done {"p":"bereishis-5752/03","taps":2,"distinct":1,"ms":12000})",
        }));
    EXPECT_EQ(world.context->router()->location(), u"/read/bereishis-5752/03/game");
    // Only the Yiddish key travels to the game page; the Loshn-Koydesh one is left behind.
    EXPECT_EQ(world.context->router()->pages()->pages().last().extra,
              QStringList{u"פון ס׳ניי|מחדש"_qs});
}

TEST(StudyController, ExitLogsAndGoesHome) {
    StudyWorld world;
    world.context->router()->go(u"/read/bereishis-5752/01"_qs);
    auto study = world.open(u"bereishis-5752/01"_qs);
    study->tapWord(u"a:1:14"_qs);
    world.after(2500);
    study->exit();
    EXPECT_EQ(world.events().back(), R"(study_quit {"p":"bereishis-5752/01","taps":1,"ms":2500})");
    EXPECT_EQ(world.context->router()->location(), u"/");
}

TEST(StudyController, TheFirstFrameMakesTheTextKnownAndHomeAndShowsTheTourOnce) {
    StudyWorld world;
    auto study = world.open(u"lech-lecha-5752/02"_qs);
    // Opening alone changes neither the home text nor the tour; both wait for firstFrameShown().
    EXPECT_EQ(world.context->homeText()->textId(), u"");
    EXPECT_FALSE(study->tourShown());

    study->firstFrameShown();
    EXPECT_EQ(world.context->homeText()->textId(), u"tx_lech_lecha_5752");
    EXPECT_TRUE(world.context->knownTexts()->value().known.contains(u"tx_lech_lecha_5752"_qs));
    EXPECT_TRUE(study->tourShown());

    // The tour's card step opens the first Yiddish word without counting a tap.
    study->showSampleWord();
    EXPECT_EQ(study->selectedKey(), u"a:2:0");
    EXPECT_EQ(study->taps(), 0);
    study->endTour();
    EXPECT_FALSE(study->tourShown());
    EXPECT_FALSE(study->hasGloss());
    EXPECT_EQ(world.prefs->boolean(u"tour.study"_qs), true);

    // A second controller over the same store finds tour.study set and keeps the tour closed, but
    // showTour() opens it regardless of that flag.
    auto again = world.open(u"lech-lecha-5752/02"_qs);
    again->firstFrameShown();
    EXPECT_FALSE(again->tourShown());
    again->showTour();
    EXPECT_TRUE(again->tourShown());
    again->endTour();
    EXPECT_EQ(world.prefs->boolean(u"tour.study"_qs), true);
}

TEST(StudyController, SentencesOpenCloseAndShadeTheirWords) {
    StudyWorld world;
    auto study = world.open(u"bereishis-5752/01"_qs);
    EXPECT_EQ(study->firstSentenceKey(), u"a:1-0");
    EXPECT_EQ(study->phaseTitle(), u"קטע 1");

    // toggleSentence() returns the new state: true when the sentence opens, false when it closes.
    // The key is the paragraph and the index of the sentence's first word.
    EXPECT_TRUE(study->toggleSentence(u"a:1-11"_qs));
    EXPECT_EQ(study->openSentences(), QStringList{u"a:1-11"_qs});
    // Rows go header, run, sentence, run, so row 3 holds the words of the second sentence. The
    // pointer is read again after closing, so toggling must update the run's marks in place and
    // not rebuild the run.
    const PassageRunModel* second = study->layout()->runAt(3);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->marksAt(0).shaded);
    EXPECT_FALSE(second->marksAt(0).spaceShaded);  // the run's first word
    EXPECT_TRUE(second->marksAt(1).spaceShaded);
    EXPECT_FALSE(study->layout()->runAt(1)->marksAt(0).shaded);

    EXPECT_FALSE(study->toggleSentence(u"a:1-11"_qs));
    EXPECT_TRUE(study->openSentences().isEmpty());
    EXPECT_FALSE(second->marksAt(0).shaded);
}

TEST(StudyController, AnUnknownPassageIsAnErrorAndNothingBreaks) {
    StudyWorld world;
    auto study = world.open(u"nowhere/01"_qs);
    EXPECT_FALSE(study->valid());
    EXPECT_EQ(study->error(), u"no passage nowhere/01");
    EXPECT_EQ(study->layout()->count(), 0);
    // With no passage open these calls must return quietly: no tap, tour or event comes of them,
    // and exit() still leads home.
    study->tapWord(u"a:1:0"_qs);
    study->showSampleWord();
    EXPECT_FALSE(study->toggleSentence(u"a:1-0"_qs));
    study->firstFrameShown();
    EXPECT_FALSE(study->tourShown());
    EXPECT_EQ(study->taps(), 0);
    EXPECT_TRUE(world.events().empty());
    study->exit();
    EXPECT_EQ(world.context->router()->location(), u"/");
}

}  // namespace
}  // namespace tirvanel
