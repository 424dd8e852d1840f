#include "app/game/game_controller.h"
#include "app/platform/haptics.h"
#include "app/router/router.h"
#include "app/state/activity_notifier.h"
#include "app/state/coverage_notifier.h"
#include "app/state/passage_views.h"
#include "app/state/progress_notifier.h"
#include "app/state/review_notifier.h"
#include "core/game/question_builder.h"
#include "game_test_context.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace tirvanel::test {
namespace {

using Phase = GameController::Phase;

std::vector<std::string> clips(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

// Right, right, right, wrong, right on a five-word passage: what each verdict
// shows, what the tiles show, what is heard and felt, and what is stored.
TEST(GameController, RoundAnsweredRightAndWrong) {
    GameWorld world(sampleBundle());
    QSignalSpy haptics(world.context->haptics(), &Haptics::requested);
    auto game = world.open(u"bereishis-5752/02"_qs);
    ASSERT_EQ(game->error(), QString());
    ASSERT_EQ(game->totalQuestions(), 5);
    EXPECT_EQ(game->phase(), Phase::Words);
    EXPECT_EQ(game->title(), u"קטע 2");
    EXPECT_EQ(game->header(), u"מה פירוש המילה כאן?");
    EXPECT_FALSE(game->feedbackShown());
    EXPECT_EQ(game->optionStates(), QList<int>(game->options().size(), GameController::Idle));

    const std::vector<int> scores = {10, 20, 30, 28, 38};
    const std::vector<QString> runs = {u""_qs, u""_qs, u"3 ברצף"_qs, u""_qs, u""_qs};
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        const bool right = q != 3;
        const int answer = game->answerIndex();
        const int choice = right ? answer : (answer + 1) % game->options().size();
        const QString rightText = game->options().at(answer);
        game->answer(choice);

        EXPECT_TRUE(game->feedbackShown());
        EXPECT_EQ(game->feedbackOk(), right);
        EXPECT_EQ(game->score(), scores[static_cast<std::size_t>(q)]);
        EXPECT_EQ(game->feedbackRun(), runs[static_cast<std::size_t>(q)]);
        EXPECT_EQ(game->feedbackButton(), u"המשך");
        EXPECT_FALSE(game->canAnswer());
        const QList<int> states = game->optionStates();
        for (int i = 0; i < states.size(); ++i) {
            const int expected = i == answer
                                     ? (right ? GameController::Correct : GameController::Revealed)
                                 : i == choice ? GameController::Wrong
                                               : GameController::Dimmed;
            EXPECT_EQ(states[i], expected) << "tile " << i;
        }
        if (right) {
            EXPECT_TRUE(S(AppLang::he).praise().contains(game->feedbackTitle()));
            EXPECT_EQ(game->feedbackPoints(), 10);
            EXPECT_EQ(game->feedbackAnswer(), QString());
        } else {
            EXPECT_EQ(game->feedbackTitle(), u"התשובה הנכונה:");
            EXPECT_EQ(game->feedbackAnswer(), rightText);
            EXPECT_EQ(game->feedbackPoints(), 0);
        }
        // A second choice on the same question changes nothing.
        game->answer(answer);
        EXPECT_EQ(game->score(), scores[static_cast<std::size_t>(q)]);
        game->proceed();
    }
    EXPECT_EQ(game->answers(), (QList<bool>{true, true, true, false, true}));
    EXPECT_EQ(world.sounds->played, clips({"streak1", "streak2", "streak3", "wrong", "streak1"}));
    ASSERT_EQ(haptics.count(), 5);
    EXPECT_EQ(haptics.at(3).at(0).value<Haptics::Impact>(), Haptics::Heavy);
    EXPECT_EQ(haptics.at(4).at(0).value<Haptics::Impact>(), Haptics::Light);

    // Every answer was stored at once; the wrong one is missed.
    const PassageCoverage coverage = world.context->coverage()->coverageOf(u"bereishis-5752/02"_qs);
    EXPECT_EQ(coverage.asked.size(), 5U);
    ASSERT_EQ(coverage.missed.size(), 1U);
    EXPECT_EQ(*coverage.missed.begin(), game->gameScore().missedGlosses().at(0).key());

    // The passage has a comprehension question: it comes next, then the results.
    EXPECT_EQ(game->phase(), Phase::Comprehension);
    EXPECT_EQ(game->questionKey(), u"comp");
    EXPECT_EQ(game->header(), u"שאלת הבנה — על הקטע כולו");
    EXPECT_EQ(game->progressCurrent(), -1);
    EXPECT_FALSE(game->feedbackShown());
    game->proceed();  // nothing chosen yet: no way on
    EXPECT_EQ(game->phase(), Phase::Comprehension);
    const int wrong = game->answerIndex() == 0 ? 1 : 0;
    game->choose(wrong);
    EXPECT_FALSE(game->feedbackOk());
    EXPECT_EQ(game->feedbackTitle(), u"לא בדיוק");
    EXPECT_EQ(game->feedbackButton(), u"לתוצאות");
    EXPECT_EQ(game->optionStates().at(wrong), GameController::Wrong);
    EXPECT_EQ(game->optionStates().at(game->answerIndex()), GameController::Revealed);
    EXPECT_EQ(world.sounds->played.back(), "wrong");
    game->proceed();
    EXPECT_EQ(game->phase(), Phase::Results);
    ASSERT_NE(game->results(), nullptr);
    // 80 % right, but the comprehension answer was wrong: two stars.
    EXPECT_EQ(game->results()->stars(), 2);
    EXPECT_EQ(world.context->progress()->bestScoreOf(u"bereishis-5752/02"_qs), 38);
}

// A wrong answer on a score of 0 costs nothing and floats no points.
TEST(GameController, WrongFirstAnswerCostsNothing) {
    GameWorld world(sampleBundle());
    auto game = world.open(u"bereishis-5752/02"_qs);
    game->answer(game->answerIndex() == 0 ? 1 : 0);
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(game->feedbackPoints(), 0);
}

// Seven words all right: the fifth brings the combo chime 180 ms after its
// own and a celebration; the last is the perfect sound, not a streak or combo.
TEST(GameController, ComboAtFiveAndPerfectLastAnswer) {
    GameWorld world(drillBundle(7));
    auto game = world.open(u"drill/01"_qs);
    ASSERT_EQ(game->totalQuestions(), 7);
    QSignalSpy celebrations(game.get(), &GameController::celebrationsChanged);
    for (int q = 0; q < 4; ++q) {
        answerAndGoOn(*game, true);
    }
    game->answer(game->answerIndex());
    EXPECT_EQ(world.sounds->played.back(), "streak5");
    EXPECT_EQ(game->celebrations(), 1);
    EXPECT_EQ(game->feedbackRun(), u"5 ברצף");
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.sounds->played.back() == "combo"; }, 1000));
    game->proceed();
    answerAndGoOn(*game, true);
    game->answer(game->answerIndex());
    EXPECT_EQ(world.sounds->played, clips({"streak1", "streak2", "streak3", "streak4", "streak5",
                                           "combo", "streak6", "perfect"}));
    QTest::qWait(2 * GameController::kComboDelayMs);
    EXPECT_EQ(world.sounds->played.back(), "perfect");
    EXPECT_EQ(celebrations.count(), 1);
    // No comprehension question: the last word leads straight to the results.
    game->proceed();
    EXPECT_EQ(game->phase(), Phase::Results);
    EXPECT_EQ(game->results()->stars(), 3);
}

// The combo chime is the screen's: once it is gone, nothing plays.
TEST(GameController, ComboChimeNotPlayedAfterLeaving) {
    GameWorld world(drillBundle(7));
    auto game = world.open(u"drill/01"_qs);
    for (int q = 0; q < 4; ++q) {
        answerAndGoOn(*game, true);
    }
    game->answer(game->answerIndex());
    game.reset();
    QTest::qWait(2 * GameController::kComboDelayMs);
    EXPECT_EQ(world.sounds->played.back(), "streak5");
}

// The comprehension question is asked once per game: a further round starts
// with its result (so a wrong one still caps the stars), play again asks it anew.
TEST(GameController, ComprehensionOncePerGame) {
    GameWorld world(sampleBundle());
    auto game = world.open(u"bereishis-5752/01"_qs);
    answerAndGoOn(*game, true);
    answerAndGoOn(*game, true);
    ASSERT_EQ(game->phase(), Phase::Comprehension);
    game->answerComprehension(game->answerIndex() == 0 ? 1 : 0);
    game->proceed();
    ASSERT_EQ(game->phase(), Phase::Results);
    EXPECT_EQ(game->results()->comprehension(), 0);
    EXPECT_EQ(game->results()->stars(), 2);
    RoundResults* first = game->results();

    game->nextRound();
    EXPECT_EQ(game->round(), 2);
    EXPECT_EQ(game->phase(), Phase::Words);
    EXPECT_EQ(game->gameScore().comprehension(), std::optional<bool>(false));
    answerAndGoOn(*game, true);
    answerAndGoOn(*game, true);
    EXPECT_EQ(game->phase(), Phase::Results);
    EXPECT_NE(game->results(), first);
    EXPECT_EQ(game->results()->round(), 2);
    EXPECT_EQ(game->results()->stars(), 2);

    game->again();
    EXPECT_EQ(game->round(), 1);
    EXPECT_EQ(game->gameScore().comprehension(), std::nullopt);
    answerAndGoOn(*game, true);
    answerAndGoOn(*game, true);
    ASSERT_EQ(game->phase(), Phase::Comprehension);
    game->answerComprehension(game->answerIndex());
    EXPECT_EQ(game->feedbackTitle(), u"נכון!");
    EXPECT_EQ(world.sounds->played.back(), "insight");
    game->proceed();
    EXPECT_EQ(game->results()->stars(), 3);
    EXPECT_EQ(world.context->progress()->playsOf(u"bereishis-5752/01"_qs), 3);
}

QStringList roundWords(const GameController& game) {
    QStringList words;
    for (const ReadingQuestion& question : game.questions()) {
        words.append(question.word);
    }
    return words;
}

// Fifteen words, twelve per round. Seed 7 gives this first round, in reading
// order; the tapped words come first in the first round only as long as they
// were not asked.
TEST(GameController, RoundsFollowTappedAndAskedWords) {
    GameWorld world(drillBundle(15));
    const QStringList tapped = {u"זאס|פירוש15"_qs, u"זאא|פירוש1"_qs};
    auto game = world.open(u"drill/01"_qs, tapped);
    const QStringList first = roundWords(*game);
    EXPECT_EQ(first.join(u' ').toStdString(), "זאא זאב זאד זאה זאו זאז זאח זאט זאי זאכ זאל זאס");
    EXPECT_TRUE(first.contains(u"זאס") && first.contains(u"זאא"));

    // The same seed gives the same round.
    GameWorld again(drillBundle(15));
    EXPECT_EQ(roundWords(*again.open(u"drill/01"_qs, tapped)), first);

    for (int q = 0; q < 12; ++q) {
        answerAndGoOn(*game, q != 0);  // the first tapped word is answered wrongly
    }
    ASSERT_EQ(game->phase(), Phase::Results);
    EXPECT_TRUE(game->results()->anotherRound());
    EXPECT_EQ(game->results()->remaining(), 3);
    game->nextRound();
    // The missed word and the never-asked ones lead; the rest is review.
    const QStringList second = roundWords(*game);
    EXPECT_EQ(second.size(), 12);
    EXPECT_TRUE(second.contains(first.front()));
    int fresh = 0;
    for (const AskableWord& item :
         askable(*world.context->passageViews().view(u"drill/01"_qs).view)) {
        if (!first.contains(item.gloss.word)) {
            ++fresh;
            EXPECT_TRUE(second.contains(item.gloss.word)) << item.gloss.word.toStdString();
        }
    }
    EXPECT_EQ(fresh, 3);
    const auto events = world.events("game_start");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1], R"({"p":"drill/01","questions":12,"tappedFirst":2,"round":2})");
}

// The end of a round: progress recorded, the day credited only with a star,
// a rank gained detected, the next passage unlocked only by its first star.
TEST(GameController, FinishRecordsCreditsAndDetectsRank) {
    GameWorld world(sampleBundle());
    world.context->progress()->record(u"bereishis-5752/03"_qs, 595, 1);

    auto zero = world.open(u"bereishis-5752/02"_qs);
    for (int q = 0; q < 5; ++q) {
        answerAndGoOn(*zero, false);
    }
    zero->answerComprehension(zero->answerIndex());
    zero->proceed();
    ASSERT_EQ(zero->phase(), Phase::Results);
    EXPECT_EQ(zero->results()->stars(), 0);
    EXPECT_EQ(world.context->progress()->playsOf(u"bereishis-5752/02"_qs), 1);
    EXPECT_TRUE(world.context->activity()->days().empty());
    EXPECT_EQ(zero->results()->newRankId(), QString());

    zero->again();
    for (int q = 0; q < 5; ++q) {
        answerAndGoOn(*zero, true);
    }
    zero->answerComprehension(zero->answerIndex());
    zero->proceed();
    RoundResults* won = zero->results();
    EXPECT_EQ(won->stars(), 3);
    EXPECT_EQ(won->unlockedNumber(), 3);     // first star on the passage
    EXPECT_EQ(won->newRankId(), u"bronze");  // 595 + 50 passes 600
    EXPECT_EQ(won->rankId(), u"bronze");
    EXPECT_TRUE(won->newRecord());
    EXPECT_EQ(world.context->activity()->days(), LearningDays{QDate(2025, 6, 11)});

    // A passage that already had its star unlocks nothing.
    auto replay = world.open(u"bereishis-5752/03"_qs);
    for (int q = 0; q < 5; ++q) {
        answerAndGoOn(*replay, true);
    }
    replay->answerComprehension(replay->answerIndex());
    replay->proceed();
    EXPECT_EQ(replay->results()->unlockedNumber(), 0);
    EXPECT_EQ(replay->results()->newRankId(), QString());
    EXPECT_FALSE(replay->results()->newRecord());
}

// The tester events of a round and their fields, in order; times from the clock.
TEST(GameController, EventsCarryTheirFields) {
    GameWorld world(sampleBundle());
    const QDateTime start = world.context->clock().now();
    auto game = world.open(u"bereishis-5752/01"_qs, {u"אנהייבן|להתחיל"_qs});
    world.clock.setNow(start.addMSecs(1500));
    game->answer(game->answerIndex());
    game->proceed();
    world.clock.setNow(start.addMSecs(4000));
    const int wrong = game->answerIndex() == 0 ? 1 : 0;
    const QString chose = game->questions()[1].options[static_cast<std::size_t>(wrong)].heText();
    game->answer(wrong);
    game->proceed();
    world.clock.setNow(start.addMSecs(9000));
    game->answerComprehension(game->answerIndex());
    game->proceed();

    EXPECT_EQ(world.events("game_start"),
              std::vector<std::string>{
                  R"({"p":"bereishis-5752/01","questions":2,"tappedFirst":1,"round":1})"});
    const auto answers = world.events("answer");
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0],
              R"({"p":"bereishis-5752/01","q":0,"word":"הייבט זיך אן","key":"הייבט זיך אן|מתחילה",)"
              R"("ok":true,"ms":1500,"streak":1,"tapped":false,"draft":false})");
    EXPECT_EQ(answers[1],
              R"({"p":"bereishis-5752/01","q":1,"word":"הייבט","key":"אנהייבן|להתחיל",)"
              R"("ok":false,"ms":2500,"streak":0,"tapped":true,"draft":false,"chose":")" +
                  chose.toStdString() + R"("})");
    EXPECT_EQ(world.events("comprehension"),
              std::vector<std::string>{R"({"p":"bereishis-5752/01","ok":true,"ms":5000})"});
    EXPECT_EQ(world.events("game_end"),
              std::vector<std::string>{
                  R"({"p":"bereishis-5752/01","round":1,"score":8,"stars":1,"correct":1,)"
                  R"("answered":2,"comprehension":true,"bestStreak":1,"ms":9000})"});
}

// Leaving mid-round logs where the learner was and records no result.
TEST(GameController, ExitRecordsNothing) {
    GameWorld world(sampleBundle());
    world.context->router()->go(u"/read/bereishis-5752/02/game"_qs);
    auto game = world.open(u"bereishis-5752/02"_qs);
    answerAndGoOn(*game, true);
    game->exit();
    EXPECT_EQ(world.context->router()->location(), u"/");
    EXPECT_EQ(world.context->progress()->playsOf(u"bereishis-5752/02"_qs), 0);
    EXPECT_TRUE(world.context->activity()->days().empty());
    EXPECT_TRUE(world.events("game_end").empty());
    EXPECT_EQ(world.events("game_quit"),
              std::vector<std::string>{
                  R"({"p":"bereishis-5752/02","phase":"words","q":1,"answered":1,"ms":0})"});
    // The answer given before leaving stays in the coverage.
    EXPECT_EQ(world.context->coverage()->coverageOf(u"bereishis-5752/02"_qs).asked.size(), 1U);
}

// An unknown passage is an error state in which no action does anything.
TEST(GameController, UnknownPassageIsAnError) {
    GameWorld world(sampleBundle());
    auto game = world.open(u"nowhere/01"_qs);
    EXPECT_FALSE(game->error().isEmpty());
    EXPECT_EQ(game->totalQuestions(), 0);
    EXPECT_FALSE(game->feedbackShown());
    game->choose(0);
    game->proceed();
    game->finish();
    EXPECT_EQ(game->results(), nullptr);
    EXPECT_TRUE(world.context->progress()->progress().empty());
}

// Nothing to ask and no comprehension question: the verdict bar offers the
// results at once, and the round is recorded as a play with no star.
TEST(GameController, NothingToAskLeadsToResults) {
    GameWorld world(drillBundle(0));
    auto game = world.open(u"drill/01"_qs);
    EXPECT_EQ(game->phase(), Phase::Comprehension);
    EXPECT_EQ(game->questionKey(), u"none");
    EXPECT_TRUE(game->feedbackShown());
    EXPECT_TRUE(game->feedbackOk());
    EXPECT_EQ(game->feedbackTitle(), u"נכון!");
    EXPECT_EQ(game->feedbackButton(), u"לתוצאות");
    game->proceed();
    ASSERT_EQ(game->phase(), Phase::Results);
    EXPECT_EQ(game->results()->stars(), 0);
    EXPECT_EQ(world.context->progress()->playsOf(u"drill/01"_qs), 1);
}

// Ending the tour, skipped or finished, keeps it from showing again.
TEST(GameController, EndingTheTourIsRemembered) {
    GameWorld world(sampleBundle());
    auto game = world.open(u"bereishis-5752/02"_qs);
    game->openTour();
    EXPECT_TRUE(game->showTour());
    game->endTour();
    EXPECT_FALSE(game->showTour());
    EXPECT_EQ(world.context->prefs()->boolean(u"tour.game"_qs), std::optional<bool>(true));
}

}  // namespace
}  // namespace tirvanel::test

namespace tirvanel {
namespace {

// Every word answer enters the review deck, a wrong one rated Again (due the
// next day) and a right one Good (due in three); the second round the same
// day changes no card.
TEST(GameController, AnswersEnterTheReviewDeck) {
    test::GameWorld world(test::sampleBundle());
    auto game = world.open(u"bereishis-5752/02"_qs);
    ASSERT_EQ(game->totalQuestions(), 5);
    std::map<QString, bool> rightByKey;
    for (int q = 0; q < 5; ++q) {
        const QString key = game->questions()[static_cast<std::size_t>(q)].gloss.key();
        rightByKey[key] = q % 2 == 0;
        test::answerAndGoOn(*game, q % 2 == 0);
    }
    const ReviewDeck deck = world.context->review()->deck();
    ASSERT_EQ(deck.cards.size(), 5U);
    const QDate today(2025, 6, 11);
    for (const auto& [key, card] : deck.cards) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(card.due, today.addDays(rightByKey.at(key) ? 3 : 1));
        EXPECT_EQ(card.met.passageId, u"bereishis-5752/02"_qs);
        EXPECT_EQ(card.reviews, 1);
    }
    game->answerComprehension(0);
    game->finish();
    game->nextRound();
    while (game->phase() == GameController::Words) {
        test::answerAndGoOn(*game, true);
    }
    for (const auto& [key, card] : world.context->review()->deck().cards) {
        EXPECT_EQ(card.due, today.addDays(rightByKey.at(key) ? 3 : 1)) << key.toStdString();
    }
}

}  // namespace
}  // namespace tirvanel
