#include "app/reading/decode_game_controller.h"
#include "app/platform/haptics.h"
#include "app/router/router.h"
#include "app/state/activity_notifier.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/settings_notifier.h"
#include "decode_test_world.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace tirvanel::test {
namespace {

const DecodeQuestion& current(const DecodeGameController& game) {
    return game.questions().at(static_cast<std::size_t>(game.questionIndex()));
}

// The option of the question on screen that misreads `focus`.
int optionFocused(const DecodeGameController& game, const QString& focus) {
    const std::vector<DecodeOption>& options = current(game).options;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].focus == focus) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no option focused on " << focus.toStdString();
    return -1;
}

int firstWrong(const DecodeGameController& game) {
    return game.answerIndex() == 0 ? 1 : 0;
}

// Settles the question on screen right at the first try, or at the second,
// then goes on.
void answerAndGoOn(DecodeGameController& game, bool firstTry) {
    if (!firstTry) {
        game.choose(firstWrong(game));
    }
    game.choose(game.answerIndex());
    game.next();
}

std::vector<QString> roundIds(const DecodeGameController& game) {
    std::vector<QString> ids;
    for (const DecodeQuestion& question : game.questions()) {
        ids.push_back(question.word.id);
    }
    return ids;
}

std::vector<std::string> clips(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

using State = DecodeGameController::OptionState;

// Seed 7 pins the round of stage 1: its three unseen words shuffled, then
// repeated in that order, and the options of the first question.
TEST(DecodeGame, SeededRoundIsReproducible) {
    ReadingWorld world;
    auto game = world.open(1);
    const QString tog = u"tog"_qs, er = u"er"_qs, mame = u"mame"_qs;
    EXPECT_EQ(roundIds(*game),
              (std::vector<QString>{tog, er, mame, tog, er, mame, tog, er, mame, tog}));
    EXPECT_EQ(game->options(), (QStringList{u"טאָג"_qs, u"טעג"_qs, u"טוג"_qs, u"טאַג"_qs}));
    EXPECT_EQ(game->answerIndex(), 0);
    EXPECT_EQ(roundIds(*ReadingWorld().open(1)), roundIds(*game));
}

// The question on screen before and after a right first pick: what it shows,
// what is heard and felt, and the answer stored at once.
TEST(DecodeGame, FirstTryRightIsScoredAndStoredAtOnce) {
    ReadingWorld world;
    QSignalSpy haptics(world.context->haptics(), &Haptics::requested);
    auto game = world.open(1);
    ASSERT_FALSE(game->empty());
    EXPECT_FALSE(game->review());
    EXPECT_EQ(game->title(), u"קריאה · שלב 1");
    EXPECT_EQ(game->totalQuestions(), 10);
    EXPECT_EQ(game->progressCurrent(), 0);
    EXPECT_EQ(game->prompt(), u"איך קוראים?");
    EXPECT_EQ(game->word(), u"טאג");
    EXPECT_FALSE(game->hasSentence());
    EXPECT_FALSE(game->draft());
    EXPECT_FALSE(game->settled());
    EXPECT_EQ(game->optionStates(), QList<int>(4, State::Idle));
    EXPECT_EQ(game->feedbackTitle(), QString());
    EXPECT_EQ(game->gloss(), QString());

    game->choose(0);
    EXPECT_TRUE(game->settled());
    EXPECT_EQ(game->chosen(), 0);
    EXPECT_EQ(game->roundPoints(), 10);
    EXPECT_EQ(game->feedbackPoints(), 10);
    EXPECT_EQ(game->results(), QList<bool>{true});
    EXPECT_EQ(game->combo(), 1);
    EXPECT_EQ(game->optionStates(),
              (QList<int>{State::Correct, State::Dimmed, State::Dimmed, State::Dimmed}));
    EXPECT_FALSE(game->canChoose(1));
    EXPECT_TRUE(game->feedbackOk());
    EXPECT_TRUE(S().praise().contains(game->feedbackTitle()))
        << game->feedbackTitle().toStdString();
    EXPECT_EQ(game->feedbackAnswer(), u"קוראים: טאָג");
    EXPECT_EQ(game->feedbackExplain(), u"\u200Fאלף קמץ נקראת o");
    EXPECT_EQ(game->feedbackRun(), QString());
    EXPECT_EQ(game->feedbackButton(), u"המשך");
    EXPECT_EQ(game->gloss(), u"יום");
    EXPECT_EQ(game->sources(), QString());  // the word names no text

    const ReadingProgress& stored = world.progress();
    EXPECT_EQ(stored.seen, std::set<QString>{u"tog"_qs});
    EXPECT_TRUE(stored.missed.empty());
    EXPECT_EQ(stored.recent.at(1), std::vector<bool>{true});
    EXPECT_EQ(stored.points, 10);
    ASSERT_EQ(haptics.count(), 1);
    EXPECT_EQ(haptics.at(0).at(0).value<Haptics::Impact>(), Haptics::Light);
    EXPECT_EQ(world.sounds->played, clips({"streak1"}));

    game->next();
    EXPECT_EQ(game->questionIndex(), 1);
    EXPECT_FALSE(game->settled());
    EXPECT_EQ(game->feedbackPoints(), 10);  // the last settled question's
}

// A first wrong pick opens a second try with the misread rule's hint and
// records nothing; the right second pick earns 5, breaks the run and leaves
// the word missed.
TEST(DecodeGame, WrongThenRightLeavesTheWordMissed) {
    ReadingWorld world;
    auto game = world.open(1);
    for (int q = 0; q < 3; ++q) {  // tog, er, mame
        answerAndGoOn(*game, true);
    }
    ASSERT_EQ(current(*game).word.id, u"tog");
    ASSERT_EQ(game->combo(), 3);
    QSignalSpy haptics(world.context->haptics(), &Haptics::requested);
    world.sounds->played.clear();

    const int miss = optionFocused(*game, u"אָ"_qs);
    const int answer = game->answerIndex();
    game->choose(miss);
    EXPECT_FALSE(game->settled());
    EXPECT_TRUE(game->secondTry());
    EXPECT_EQ(game->firstMiss(), miss);
    EXPECT_TRUE(game->hintShown());
    EXPECT_EQ(game->hint(), u"\u200Fאלף קמץ נקראת o");
    EXPECT_EQ(game->combo(), 0);
    EXPECT_EQ(game->bestCombo(), 3);
    EXPECT_EQ(game->stateOf(miss), State::Wrong);
    EXPECT_EQ(game->stateOf(answer), State::Idle);
    EXPECT_FALSE(game->canChoose(miss));
    EXPECT_TRUE(game->canChoose(answer));
    EXPECT_EQ(game->results().size(), 3);
    EXPECT_EQ(world.progress().recent.at(1), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(world.progress().points, 30);
    EXPECT_EQ(world.sounds->played, clips({"wrong"}));
    ASSERT_EQ(haptics.count(), 1);
    EXPECT_EQ(haptics.at(0).at(0).value<Haptics::Impact>(), Haptics::Heavy);

    game->choose(answer);
    EXPECT_TRUE(game->settled());
    EXPECT_FALSE(game->secondTry());
    EXPECT_FALSE(game->hintShown());
    EXPECT_TRUE(game->feedbackOk());
    EXPECT_EQ(game->feedbackPoints(), 5);
    EXPECT_EQ(game->roundPoints(), 35);
    EXPECT_EQ(game->combo(), 0);
    EXPECT_EQ(game->results(), (QList<bool>{true, true, true, false}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->stateOf(i), i == answer ? State::Correct
                                    : i == miss ? State::Wrong
                                                : State::Dimmed)
            << "option " << i;
    }
    EXPECT_EQ(world.progress().missed, std::set<QString>{u"tog"_qs});
    EXPECT_EQ(world.progress().recent.at(1), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(world.progress().points, 35);
    EXPECT_EQ(world.sounds->played, clips({"wrong", "streak1"}));
    EXPECT_EQ(haptics.at(1).at(0).value<Haptics::Impact>(), Haptics::Light);
}

// Wrong twice: −2 that never takes the round below 0, the right reading
// revealed, both picks red and the rest dimmed.
TEST(DecodeGame, WrongTwiceRevealsTheAnswer) {
    ReadingWorld world;
    QSignalSpy haptics(world.context->haptics(), &Haptics::requested);
    auto game = world.open(1);
    const int first = optionFocused(*game, u"ע"_qs);
    const int second = optionFocused(*game, u"אָ"_qs);
    game->choose(first);
    game->choose(second);
    EXPECT_TRUE(game->settled());
    EXPECT_FALSE(game->feedbackOk());
    EXPECT_EQ(game->feedbackTitle(), u"התשובה הנכונה:");
    EXPECT_EQ(game->feedbackAnswer(), u"קוראים: טאָג");
    EXPECT_EQ(game->feedbackPoints(), -2);
    EXPECT_EQ(game->roundPoints(), 0);
    EXPECT_EQ(game->results(), QList<bool>{false});
    const QList<int> states = game->optionStates();
    for (int i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i], i == game->answerIndex()    ? State::Revealed
                             : i == first || i == second ? State::Wrong
                                                         : State::Dimmed)
            << "option " << i;
    }
    EXPECT_EQ(world.progress().points, 0);
    EXPECT_EQ(world.progress().missed, std::set<QString>{u"tog"_qs});
    EXPECT_EQ(world.progress().recent.at(1), std::vector<bool>{false});
    EXPECT_EQ(world.sounds->played, clips({"wrong", "wrong"}));
    ASSERT_EQ(haptics.count(), 2);
    EXPECT_EQ(haptics.at(1).at(0).value<Haptics::Impact>(), Haptics::Heavy);
}

// A wrong reading whose focus names no rule: no hint, but the second try is
// offered all the same and the picked option stays red and closed.
TEST(DecodeGame, FocusNamingNoRuleStillGivesASecondTry) {
    ReadingWorld world;
    auto game = world.open(1);
    game->choose(optionFocused(*game, u"nowhere"_qs));  // tog
    EXPECT_TRUE(game->secondTry());
    EXPECT_FALSE(game->hintShown());
    EXPECT_EQ(game->hint(), QString());
    game->choose(game->answerIndex());
    game->next();

    ASSERT_EQ(current(*game).word.id, u"er");  // its only wrong reading names no rule
    EXPECT_TRUE(game->draft());
    const int wrong = firstWrong(*game);
    game->choose(wrong);
    EXPECT_TRUE(game->secondTry());
    EXPECT_FALSE(game->hintShown());
    EXPECT_EQ(game->stateOf(wrong), State::Wrong);
    EXPECT_FALSE(game->canChoose(wrong));
    EXPECT_FALSE(game->pressKey(Qt::Key_1 + wrong));
    EXPECT_TRUE(game->canChoose(game->answerIndex()));
    game->choose(game->answerIndex());
    EXPECT_EQ(game->feedbackPoints(), 5);
    EXPECT_EQ(game->gloss(), QString());  // the Hebrew gloss is the word itself
}

// A word inside its sentence: the pieces, the target's trailing punctuation,
// and once settled the texts it appears in; in English the readings lead
// with the transliteration.
TEST(DecodeGame, SentenceSourcesAndEnglishTexts) {
    ReadingWorld world;
    auto game = world.open(1);
    answerAndGoOn(*game, true);
    answerAndGoOn(*game, true);
    ASSERT_EQ(current(*game).word.id, u"mame");
    EXPECT_TRUE(game->hasSentence());
    EXPECT_EQ(game->prompt(), u"איך קוראים את המילה המודגשת?");
    const auto piece = [](const char16_t* text, bool target, const char16_t* rest) {
        return QVariant(QVariantMap{{u"text"_qs, QString::fromUtf16(text)},
                                    {u"target"_qs, target},
                                    {u"rest"_qs, QString::fromUtf16(rest)}});
    };
    EXPECT_EQ(game->sentence(),
              (QVariantList{piece(u"די", false, u""), piece(u"מאמע", true, u","),
                            piece(u"זאגט", false, u""), piece(u"גוט", false, u"")}));
    EXPECT_EQ(game->sources(), QString());
    game->choose(game->answerIndex());
    EXPECT_EQ(game->sources(), u"מופיעה ב: ש\"פ בראשית");
    EXPECT_EQ(game->feedbackRun(), u"3 ברצף");

    world.context->settings()->setLang(AppLang::en);
    EXPECT_EQ(game->title(), u"Reading · Stage 1");
    EXPECT_EQ(game->options(), (QStringList{u"mame  ·  מאַמע"_qs, u"mome  ·  מאָמע"_qs}));
    EXPECT_EQ(game->feedbackAnswer(), u"Read: mame (מאַמע)");
    EXPECT_EQ(game->feedbackExplain(), u"\u200EAlef with a pasekh reads a\n\u200EAyin reads e");
    EXPECT_EQ(game->sources(), u"Appears in: Bereishis");
    EXPECT_EQ(game->gloss(), u"mother");
    EXPECT_EQ(game->feedbackRun(), u"3 in a row");
}

// The eyAy note follows the rule names; a word of one stage alone is asked
// ten times.
TEST(DecodeGame, EyAyNoteInTheExplanation) {
    ReadingWorld world;
    world.context->settings()->setLang(AppLang::en);
    auto game = world.open(2);
    EXPECT_EQ(roundIds(*game), std::vector<QString>(10, u"zayn"_qs));
    game->choose(game->answerIndex());
    EXPECT_EQ(game->feedbackExplain(),
              u"\u200ETwo yuds with a pasekh read ai\n\u200EHere יי is ai.");
}

// Ten right at the first try: the fifth brings a celebration and the combo
// chime 180 ms after its own sound; the last plays the perfect sound only.
TEST(DecodeGame, ComboAtFiveAndPerfectAtTen) {
    ReadingWorld world;
    auto game = world.open(1);
    QSignalSpy celebrations(game.get(), &DecodeGameController::celebrationsChanged);
    for (int q = 0; q < 4; ++q) {
        answerAndGoOn(*game, true);
    }
    game->choose(game->answerIndex());
    EXPECT_EQ(game->celebrations(), 1);
    EXPECT_EQ(world.sounds->played.back(), "streak5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.sounds->played.back() == "combo"; }, 1000));
    game->next();
    for (int q = 5; q < 9; ++q) {
        answerAndGoOn(*game, true);
    }
    game->choose(game->answerIndex());
    QTest::qWait(2 * DecodeGameController::kComboDelayMs);
    EXPECT_EQ(world.sounds->played,
              clips({"streak1", "streak2", "streak3", "streak4", "streak5", "combo", "streak6",
                     "streak7", "streak8", "streak9", "perfect"}));
    EXPECT_EQ(celebrations.count(), 1);
    EXPECT_EQ(game->bestCombo(), 10);
}

TEST(DecodeGame, ComboChimeNotPlayedAfterLeaving) {
    ReadingWorld world;
    auto game = world.open(1);
    for (int q = 0; q < 4; ++q) {
        answerAndGoOn(*game, true);
    }
    game->choose(game->answerIndex());
    game.reset();
    QTest::qWait(2 * DecodeGameController::kComboDelayMs);
    EXPECT_EQ(world.sounds->played.back(), "streak5");
}

// The end of a round: stars by the first-try count, the stage's best kept,
// a new best only over a lower earlier one, the day credited even at 0 stars.
TEST(DecodeGame, RoundEndRecordsStarsAndCreditsTheDay) {
    struct Case {
        int firstTry;
        std::optional<int> earlier;
        int stars;
        bool newBest;
        int storedBest;
    };
    const std::vector<Case> cases = {
        {10, std::nullopt, 3, false, 3},  // a first result is never a new best
        {9, 2, 3, true, 3},
        {7, 1, 2, true, 2},
        {8, 2, 2, false, 2},
        {6, 3, 1, false, 3},
        {5, std::nullopt, 1, false, 1},
        {4, std::nullopt, 0, false, 0},
        {0, 1, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstTry << " right at the first try");
        ReadingWorld world;
        if (c.earlier) {
            world.context->readingProgress()->finishRound(1, *c.earlier);
        }
        auto game = world.open(1);
        for (int q = 0; q < 10; ++q) {
            ASSERT_FALSE(game->finished());
            answerAndGoOn(*game, q < c.firstTry);
        }
        ASSERT_TRUE(game->finished());
        EXPECT_EQ(game->progressCurrent(), -1);
        ASSERT_NE(game->summary(), nullptr);
        EXPECT_EQ(game->summary()->stars(), c.stars);
        EXPECT_EQ(game->summary()->newBest(), c.newBest);
        EXPECT_EQ(game->newBest(), c.newBest);
        EXPECT_EQ(game->summary()->firstTryFigure(), QString::number(c.firstTry) + u"/10"_qs);
        EXPECT_EQ(world.context->readingProgress()->stageStars(1), c.storedBest);
        EXPECT_EQ(world.context->activity()->days(), LearningDays{QDate(2025, 6, 11)});
        EXPECT_EQ(world.progress().points, c.firstTry * 10 + (10 - c.firstTry) * 5);
    }
}

// Five first-try right among the last six of the highest open stage open the
// next one at the answer that makes them; the summary then leads on to it.
// Another round starts afresh on the same screen.
TEST(DecodeGame, StageOpensAfterFiveOfTheLastSix) {
    ReadingWorld world;
    auto game = world.open(1);
    answerAndGoOn(*game, false);
    for (int q = 1; q < 5; ++q) {
        answerAndGoOn(*game, true);
    }
    EXPECT_EQ(game->openedStage(), 0);
    EXPECT_EQ(world.progress().unlocked, 1);
    game->choose(game->answerIndex());  // the sixth answer: F T T T T T
    EXPECT_EQ(game->openedStage(), 2);
    EXPECT_EQ(world.progress().unlocked, 2);
    game->next();
    for (int q = 6; q < 10; ++q) {
        answerAndGoOn(*game, true);
    }
    DecodeSummary* summary = game->summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->stars(), 3);
    EXPECT_EQ(summary->openedStage(), 2);
    EXPECT_EQ(summary->unlockedText(), u"שלב 2 נפתח!");
    EXPECT_EQ(summary->nextStage(), 2);
    EXPECT_FALSE(summary->showRecent());
    EXPECT_EQ(summary->primaryKey(), u"decode-next-stage");
    EXPECT_EQ(summary->primaryLabel(), u"לשלב 2");
    EXPECT_EQ(summary->primarySecondLine(), u"צירופים: וי, יי");
    EXPECT_EQ(summary->primaryIcon(), u"arrow");
    EXPECT_EQ(summary->againLabel(), u"עוד סבב · חזרה על המילים");
    EXPECT_EQ(summary->bestRun(), 9);
    EXPECT_EQ(summary->points(), 95);

    QSignalSpy summaries(game.get(), &DecodeGameController::summaryChanged);
    summary->again();
    EXPECT_EQ(summaries.count(), 1);
    EXPECT_EQ(game->summary(), nullptr);
    EXPECT_FALSE(game->finished());
    EXPECT_EQ(game->questionIndex(), 0);
    EXPECT_EQ(game->roundPoints(), 0);
    EXPECT_EQ(game->results(), QList<bool>());
    EXPECT_EQ(game->openedStage(), 0);
    EXPECT_EQ(game->celebrations(), 1);  // the confetti count runs on
    EXPECT_EQ(game->totalQuestions(), 10);
}

// The reading progress feeds the next round: a word missed in this one leads it.
TEST(DecodeGame, AnotherRoundStartsWithTheMissedWord) {
    ReadingWorld world;
    auto game = world.open(1);
    for (int q = 0; q < 10; ++q) {
        answerAndGoOn(*game, current(*game).word.id != u"er");
    }
    ASSERT_EQ(world.progress().missed, std::set<QString>{u"er"_qs});
    game->again();
    EXPECT_EQ(current(*game).word.id, u"er");
    EXPECT_EQ(roundIds(*game).size(), 10U);
}

// A review draws only the words whose sources name the text, records them
// without touching the stages, makes the text known and the home text after
// the first frame, and leads on to the text.
TEST(DecodeGame, ReviewOfAText) {
    ReadingWorld world;
    world.context->readingProgress()->finishReview(u"tx_lech_lecha_5752"_qs, 2);
    auto game = world.open(0, u"lech-lecha-5752"_qs);
    EXPECT_TRUE(game->review());
    EXPECT_EQ(game->title(), u"קריאה · ש\"פ לך לך");
    for (const QString& id : roundIds(*game)) {
        EXPECT_TRUE(id == u"zayn" || id == u"torah") << id.toStdString();
    }
    EXPECT_FALSE(world.context->knownTexts()->value().known.contains(u"tx_lech_lecha_5752"_qs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(world.context->knownTexts()->value().known.contains(u"tx_lech_lecha_5752"_qs));
    EXPECT_EQ(world.context->homeText()->textId(), u"tx_lech_lecha_5752");

    for (int q = 0; q < 10; ++q) {
        answerAndGoOn(*game, true);
    }
    const ReadingProgress& stored = world.progress();
    EXPECT_TRUE(stored.recent.empty());
    EXPECT_EQ(stored.unlocked, 1);
    EXPECT_EQ(stored.seen, (std::set<QString>{u"torah"_qs, u"zayn"_qs}));
    EXPECT_EQ(stored.points, 100);
    EXPECT_EQ(stored.review.at(u"tx_lech_lecha_5752"_qs), 3);
    EXPECT_TRUE(stored.stars.empty());
    EXPECT_EQ(world.context->activity()->days(), LearningDays{QDate(2025, 6, 11)});

    DecodeSummary* summary = game->summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->newBest());
    EXPECT_FALSE(summary->stagePractice());
    EXPECT_EQ(summary->primaryKey(), u"decode-to-sicha");
    EXPECT_EQ(summary->primaryLabel(), u"לשיחה");
    EXPECT_EQ(summary->primarySecondLine(), u"ש\"פ לך לך");
    EXPECT_EQ(summary->primaryIcon(), u"arrow");
    summary->primary();
    EXPECT_EQ(world.location(), u"/read/lech-lecha-5752/01");
    game->exit();
    EXPECT_EQ(world.location(), u"/");
}

// A screen gone before its first frame marks nothing.
TEST(DecodeGame, ReviewLeftBeforeTheFirstFrameMarksNothing) {
    ReadingWorld world;
    auto game = world.open(0, u"lech-lecha-5752"_qs);
    game.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(world.context->knownTexts()->value().known.contains(u"tx_lech_lecha_5752"_qs));
    EXPECT_EQ(world.context->homeText()->textId(), QString());
}

// A slug no text has falls back to the stage-0 words: here one word without
// distractors, whose only option is right.
TEST(DecodeGame, UnknownSlugTakesStageZeroWords) {
    ReadingWorld world;
    auto game = world.open(0, u"no-such-text"_qs);
    EXPECT_EQ(roundIds(*game), std::vector<QString>(10, u"alef"_qs));
    EXPECT_EQ(game->options(), QStringList{u"אָ"_qs});
    EXPECT_TRUE(game->pressKey(Qt::Key_1));
    EXPECT_TRUE(game->feedbackOk());
    QCoreApplication::processEvents();
    EXPECT_EQ(world.context->homeText()->textId(), QString());
    game->exit();
    EXPECT_EQ(world.location(), u"/");
}

// Rounds with no words: the page is empty and nothing acts or is stored.
TEST(DecodeGame, NoWordsGiveAnEmptyPage) {
    struct Case {
        const char* what;
        bool sample;
        int stage;
        QString slug;
    };
    const std::vector<Case> cases = {
        {"a text none of whose words lists it", false, 0, u"vayeira-5751"_qs},
        {"a stage without words", false, 9, QString()},
        {"a slug no text has, no stage-0 words", true, 0, u"no-such-text"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadingWorld reading;
        GameWorld sample(sampleBundle());
        AppContext* context = c.sample ? sample.context.get() : reading.context.get();
        DecodeGameController game;
        game.setStage(c.stage);
        game.setTextSlug(c.slug);
        game.attach(context);
        EXPECT_TRUE(game.empty());
        EXPECT_EQ(game.totalQuestions(), 0);
        EXPECT_EQ(game.word(), QString());
        EXPECT_EQ(game.options(), QStringList());
        EXPECT_FALSE(game.canChoose(0));
        game.choose(0);
        game.next();
        EXPECT_FALSE(game.pressKey(Qt::Key_1));
        EXPECT_FALSE(game.pressKey(Qt::Key_Return));
        EXPECT_FALSE(game.finished());
        EXPECT_EQ(game.summary(), nullptr);
        EXPECT_FALSE(context->readingProgress()->started());
        EXPECT_TRUE(context->activity()->days().empty());
    }
}

// Keys: 1 to 4 pick an option that can be picked, Enter, Return and Space go
// on once the question is settled.
TEST(DecodeGame, PressKey) {
    ReadingWorld world;
    auto game = world.open(1);
    const int miss = optionFocused(*game, u"ע"_qs);
    EXPECT_FALSE(game->pressKey(Qt::Key_5));
    EXPECT_FALSE(game->pressKey(Qt::Key_0));
    EXPECT_FALSE(game->pressKey(Qt::Key_Return));
    EXPECT_TRUE(game->pressKey(Qt::Key_1 + miss));
    EXPECT_EQ(game->firstMiss(), miss);
    EXPECT_FALSE(game->pressKey(Qt::Key_1 + miss));
    EXPECT_FALSE(game->pressKey(Qt::Key_Space));
    EXPECT_TRUE(game->pressKey(Qt::Key_1 + game->answerIndex()));
    EXPECT_TRUE(game->settled());
    EXPECT_FALSE(game->pressKey(Qt::Key_1));
    EXPECT_TRUE(game->pressKey(Qt::Key_Enter));
    EXPECT_EQ(game->questionIndex(), 1);
    game->choose(game->answerIndex());
    EXPECT_TRUE(game->pressKey(Qt::Key_Space));
    EXPECT_EQ(game->questionIndex(), 2);
    game->choose(game->answerIndex());
    EXPECT_TRUE(game->pressKey(Qt::Key_Return));
    EXPECT_EQ(game->questionIndex(), 3);
}

TEST(DecodeGame, ExitFromStagePracticeGoesToReading) {
    ReadingWorld world;
    world.open(2)->exit();
    EXPECT_EQ(world.location(), u"/reading");
}

// A summary built straight from a round, over the reading section above.

}  // namespace
}  // namespace tirvanel::test
