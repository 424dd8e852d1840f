#include "app/reading/decode_game_controller.h"
#include "app/platform/haptics.h"
#include "app/reading/decode_summary.h"
#include "app/router/router.h"
#include "app/state/activity_notifier.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/settings_notifier.h"
#include "game_test_context.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <boost/json/parse.hpp>

namespace tirvanel::test {
namespace {

// A reading section small enough to reason about: stage 1 has three words
// ("tog" with four distractors, one of whose focus names no rule; "er" whose
// only distractor names no rule), stage 2 one, stage 3 one word without
// distractors, and stage 0 (no practice stage) one word. Texts: "mame" and "torah" come from
// bereishis, "zayn" and "torah" from lech-lecha, none from vayeira.
constexpr auto kReading =
    uR"({"vowels": {
  "אַ": {"he": "אלף פתח נקראת a", "en": "Alef with a pasekh reads a",
         "nikud": {"he": "פתח", "en": "pasekh"}, "sound": "a"},
  "אָ": {"he": "אלף קמץ נקראת o", "en": "Alef with a komets reads o",
         "nikud": {"he": "קמץ", "en": "komets"}, "sound": "o"},
  "ע": {"he": "ע נקראת e", "en": "Ayin reads e", "sound": "e"},
  "ײַ": {"he": "יי עם פתח נקראות ai", "en": "Two yuds with a pasekh read ai", "sound": "ai"}},
 "words": [
  {"id": "mame", "word": "מאמע", "stage": 1, "vowels": ["אַ", "ע"], "pointed": "מאַמע",
   "translit": "mame", "gloss": {"he": "אמא", "en": "mother"}, "draft": false,
   "distractors": [{"pointed": "מאָמע", "translit": "mome", "focus": "אַ"}],
   "sentence": "די מאמע, זאגט גוט", "sources": ["tx_bereishis_5752"]},
  {"id": "tog", "word": "טאג", "stage": 1, "vowels": ["אָ"], "pointed": "טאָג",
   "translit": "tog", "gloss": {"he": "יום", "en": "day"}, "draft": false,
   "distractors": [{"pointed": "טאַג", "translit": "tag", "focus": "אָ"},
                   {"pointed": "טעג", "translit": "teg", "focus": "ע"},
                   {"pointed": "טוג", "translit": "tug", "focus": "nowhere"},
                   {"pointed": "טיג", "translit": "tig", "focus": "אַ"}]},
  {"id": "er", "word": "ער", "stage": 1, "vowels": ["ע"], "pointed": "ער", "translit": "er",
   "gloss": {"he": "ער"}, "distractors": [{"pointed": "אָר", "translit": "or", "focus": "nowhere"}]},
  {"id": "zayn", "word": "זיין", "stage": 2, "vowels": ["ײַ"], "pointed": "זײַן",
   "translit": "zayn", "gloss": {"he": "להיות", "en": "to be"}, "eyAy": "ai",
   "distractors": [{"pointed": "זיין", "translit": "zeyn", "focus": "ײַ"}],
   "sources": ["tx_lech_lecha_5752"]},
  {"id": "alef", "word": "א", "stage": 0, "vowels": [], "pointed": "אָ", "translit": "o",
   "distractors": []},
  {"id": "torah", "word": "תורה", "stage": 3, "vowels": [], "pointed": "תּוֹרָה",
   "translit": "toyre", "distractors": [], "lk": true,
   "sources": ["tx_bereishis_5752", "tx_lech_lecha_5752"]}]})";

// The sample bundle's texts with the reading section above.
ContentBundle readingBundle() {
    QFile file(QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sample = file.readAll();
    boost::json::value document =
        boost::json::parse({sample.constData(), std::size_t(sample.size())});
    const QByteArray reading = QString::fromUtf16(kReading).toUtf8();
    document.as_object()["reading"] =
        boost::json::parse({reading.constData(), static_cast<std::size_t>(reading.size())});
    return readBundle(QByteArray::fromStdString(boost::json::serialize(document)));
}

// An application over the reading bundle whose store already knows
// `knownTexts`, so that a review's marking a text known can be seen.
struct ReadingWorld {
    explicit ReadingWorld(const QStringList& knownTexts = {u"tx_bereishis_5752"_qs},
                          quint64 seed = 7) {
        initializeZmanim();
        auto player = std::make_unique<RecordingSoundPlayer>();
        sounds = player.get();
        auto prefs = std::make_unique<MemoryPreferenceStore>();
        prefs->setStringList(u"knownTexts"_qs, knownTexts);
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>(readingBundle());
        fixed.prefs = std::move(prefs);
        fixed.soundPlayer = std::move(player);
        fixed.clock = clock.clock();
        fixed.newRandom = seededRandomFactory(seed);
        context = std::make_unique<AppContext>(std::move(fixed));
    }

    std::unique_ptr<DecodeGameController> open(int stage, const QString& slug = {}) const {
        auto game = std::make_unique<DecodeGameController>();
        game->setStage(stage);
        game->setTextSlug(slug);
        game->attach(context.get());
        return game;
    }

    const ReadingProgress& progress() const { return context->readingProgress()->value(); }
    QString location() const { return context->router()->location(); }

    SettableClock clock{
        Clock([] { return QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone::utc()); })};
    RecordingSoundPlayer* sounds = nullptr;
    std::unique_ptr<AppContext> context;
};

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
    EXPECT_EQ(game->feedbackExplain(), u"אלף קמץ נקראת o");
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
    EXPECT_EQ(game->hint(), u"אלף קמץ נקראת o");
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
    EXPECT_EQ(game->feedbackExplain(), u"Alef with a pasekh reads a\nAyin reads e");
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
    EXPECT_EQ(game->feedbackExplain(), u"Two yuds with a pasekh read ai\nHere יי is ai.");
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
struct SummaryFixture {
    SummaryFixture() : content(world.context->bundle()->reading) {}

    DecodeQuestion question(const QString& id) const {
        for (const DecodeWord& word : content.words) {
            if (word.id == id) {
                return {word, {DecodeOption{word.pointed, word.translit, std::nullopt}}};
            }
        }
        ADD_FAILURE() << "no word " << id.toStdString();
        return {};
    }

    // A stage-1 round of these words and results.
    DecodeSummary::Round round(std::initializer_list<std::pair<const char16_t*, bool>> asked,
                               int stars = 1) const {
        DecodeSummary::Round r;
        r.stage = 1;
        for (const auto& [id, right] : asked) {
            r.questions.push_back(question(QString::fromUtf16(id)));
            r.results.push_back(right);
            r.firstTryRight += right ? 1 : 0;
        }
        r.stars = stars;
        return r;
    }

    std::unique_ptr<DecodeSummary> make(DecodeSummary::Round r, AppLang lang = AppLang::he) const {
        return std::make_unique<DecodeSummary>(std::move(r), content, progress, S(lang),
                                               world.context->router());
    }

    ReadingWorld world;
    const DecodingContent& content;
    ReadingProgress progress;
};

QVariantMap ruleEntry(const char16_t* key, const char16_t* line, QList<bool> results,
                      const char16_t* name) {
    QVariantList list;
    for (const bool result : results) {
        list.append(result);
    }
    return {{u"key"_qs, QString::fromUtf16(key)},   {u"glyph"_qs, QString::fromUtf16(key)},
            {u"line"_qs, QString::fromUtf16(line)}, {u"results"_qs, list},
            {u"name"_qs, QString::fromUtf16(name)}, {u"missed"_qs, true}};
}

QVariantMap wordEntry(const char16_t* word, const char16_t* reading, const char16_t* gloss,
                      bool right) {
    return {{u"word"_qs, QString::fromUtf16(word)},
            {u"reading"_qs, QString::fromUtf16(reading)},
            {u"gloss"_qs, QString::fromUtf16(gloss)},
            {u"right"_qs, right}};
}

QStringList wordsOf(const QVariantList& entries) {
    QStringList words;
    for (const QVariant& entry : entries) {
        words.append(entry.toMap().value(u"word"_qs).toString());
    }
    return words;
}

// Rules to practise by misses, most first and ties in the order met; solid
// rules after them; the missed words listed until all are asked for.
TEST(DecodeSummary, RulesAndWordsOfARoundWithMisses) {
    SummaryFixture f;
    // Rules met: אָ (tog), ע (er, mame), אַ (mame), ײַ (zayn).
    const auto summary = f.make(f.round({{u"tog", true},
                                         {u"er", true},
                                         {u"mame", false},
                                         {u"tog", false},
                                         {u"er", false},
                                         {u"mame", true},
                                         {u"zayn", true}}));
    EXPECT_EQ(summary->practise(),
              (QVariantList{ruleEntry(u"ע", u"e", {true, false, false, true}, u"ע נקראת e"),
                            ruleEntry(u"אָ", u"קמץ · o", {true, false}, u"אלף קמץ נקראת o"),
                            ruleEntry(u"אַ", u"פתח · a", {false, true}, u"אלף פתח נקראת a")}));
    EXPECT_EQ(summary->solid(),
              (QVariantList{QVariantMap{{u"key"_qs, u"ײַ"_qs}, {u"glyph"_qs, u"ײַ"_qs}}}));
    EXPECT_EQ(summary->practiseHeading(), u"מה לחזק");
    EXPECT_EQ(summary->solidHeading(), u"יושב:");

    EXPECT_FALSE(summary->showAll());
    EXPECT_EQ(summary->words(),
              (QVariantList{wordEntry(u"מאמע", u"מאַמע", u"אמא", false),
                            wordEntry(u"טאג", u"טאָג", u"יום", false),
                            wordEntry(u"ער", u"ער", u"", false)}));  // a gloss equal to the word
    EXPECT_EQ(summary->wordsHeading(), u"המילים שטעיתם בהן");
    EXPECT_EQ(summary->wordsToggle(), u"הצגת כל 7 המילים");
    QSignalSpy changed(summary.get(), &DecodeSummary::changed);
    summary->toggleWords();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(summary->showAll());
    EXPECT_EQ(wordsOf(summary->words()), (QStringList{u"טאג"_qs, u"ער"_qs, u"מאמע"_qs, u"טאג"_qs,
                                                      u"ער"_qs, u"מאמע"_qs, u"זיין"_qs}));
    EXPECT_EQ(summary->wordsHeading(), u"המילים בסבב");
    EXPECT_EQ(summary->wordsToggle(), u"הסתרה");
}

// Nothing missed: every rule solid, every word listed until hidden, after
// which only the button to show them remains.
TEST(DecodeSummary, RoundWithoutMisses) {
    SummaryFixture f;
    const auto summary =
        f.make(f.round({{u"tog", true}, {u"mame", true}, {u"torah", true}}, 3), AppLang::en);
    EXPECT_TRUE(summary->practise().isEmpty());
    EXPECT_EQ(summary->practiseHeading(), QString());
    EXPECT_EQ(summary->solid().size(), 3);
    EXPECT_EQ(summary->solidHeading(), u"All letters solid:");
    EXPECT_TRUE(summary->showAll());
    EXPECT_EQ(summary->words().at(1), QVariant(wordEntry(u"מאמע", u"mame", u"mother", true)));
    EXPECT_EQ(summary->words().at(2), QVariant(wordEntry(u"תורה", u"toyre", u"", true)));
    EXPECT_EQ(summary->wordsHeading(), u"Words you read");
    EXPECT_EQ(summary->wordsToggle(), u"Hide");
    summary->toggleWords();
    EXPECT_TRUE(summary->words().isEmpty());
    EXPECT_EQ(summary->wordsHeading(), QString());
    EXPECT_EQ(summary->wordsToggle(), u"Show all 3 words");
}

// The figures and the title by stars; the confetti sized by them.
TEST(DecodeSummary, TitleFiguresAndConfettiByStars) {
    struct Case {
        int stars;
        const char16_t* title;
        int confetti;
    };
    const std::vector<Case> cases = {{0, u"עוד סיבוב?", DecodeSummary::Small},
                                     {1, u"עבר", DecodeSummary::Small},
                                     {2, u"יפה מאוד", DecodeSummary::Medium},
                                     {3, u"מושלם", DecodeSummary::Large}};
    SummaryFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        DecodeSummary::Round round = f.round({{u"tog", true}, {u"er", false}}, c.stars);
        round.points = 15;
        round.bestRun = 1;
        round.newBest = c.stars == 3;
        const auto summary = f.make(std::move(round));
        EXPECT_EQ(summary->title(), QString::fromUtf16(c.title));
        EXPECT_EQ(summary->confettiSize(), c.confetti);
        EXPECT_EQ(summary->firstTryFigure(), u"1/2");
        EXPECT_EQ(summary->firstTryLabel(), u"נכונות בניסיון הראשון: 1 מתוך 2");
        EXPECT_EQ(summary->recordText(), u"★ שיא חדש");
        EXPECT_EQ(summary->newBest(), c.stars == 3);
        EXPECT_EQ(summary->points(), 15);
        EXPECT_EQ(summary->openedStage(), 0);
        EXPECT_EQ(summary->unlockedText(), QString());
    }
}

// The stage panel: words met, the last six answers while they can still open
// the next stage, and the label of another round by words never met.
TEST(DecodeSummary, StagePanel) {
    SummaryFixture f;
    f.progress.seen = {u"tog"_qs, u"mame"_qs, u"zayn"_qs};
    f.progress.recent[1] = {true, false, true};
    auto summary = f.make(f.round({{u"tog", true}}));
    EXPECT_TRUE(summary->stagePractice());
    EXPECT_EQ(summary->metLine(), u"פגשתם 2 מתוך 3 המילים בשלב");
    EXPECT_DOUBLE_EQ(summary->metFraction(), 2.0 / 3.0);
    EXPECT_TRUE(summary->showRecent());
    EXPECT_EQ(summary->recentMarks(), (QList<int>{1, 0, 1, -1, -1, -1}));
    EXPECT_EQ(summary->recentLine(), u"2 מתוך 6 האחרונות נכונות — 5 פותחות את השלב הבא");
    EXPECT_EQ(summary->againLabel(), u"עוד סבב · 1 מילים חדשות");
    EXPECT_EQ(summary->nextStage(), 0);
    EXPECT_EQ(summary->primaryKey(), u"decode-again");
    EXPECT_EQ(summary->primaryLabel(), u"עוד סבב");
    EXPECT_EQ(summary->primarySecondLine(), QString());
    EXPECT_EQ(summary->primaryIcon(), u"replay");
    QSignalSpy again(summary.get(), &DecodeSummary::againRequested);
    summary->primary();
    EXPECT_EQ(again.count(), 1);
    EXPECT_EQ(f.world.location(), u"/");

    // Every stage word met, eight recent answers of which the last six show,
    // and an earlier stage now that stage 2 is open.
    f.progress.seen.insert(u"er"_qs);
    f.progress.recent[1] = {false, false, true, true, false, true, true, true};
    f.progress.unlocked = 2;
    summary = f.make(f.round({{u"tog", true}}));
    EXPECT_EQ(summary->againLabel(), u"עוד סבב · חזרה על המילים");
    EXPECT_DOUBLE_EQ(summary->metFraction(), 1.0);
    EXPECT_FALSE(summary->showRecent());
    EXPECT_EQ(summary->recentMarks(), (QList<int>{1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(summary->nextStage(), 2);
    summary->primary();
    EXPECT_EQ(f.world.location(), u"/reading/stage/2");
}

// The ways on that do not depend on the mode.
TEST(DecodeSummary, WaysOn) {
    SummaryFixture f;
    const auto summary = f.make(f.round({{u"tog", true}}));
    summary->backToReading();
    EXPECT_EQ(f.world.location(), u"/reading");
    summary->openVowels();
    EXPECT_EQ(f.world.location(), u"/reading/vowels");
    f.world.context->router()->back();
    EXPECT_EQ(f.world.location(), u"/reading");
    QSignalSpy again(summary.get(), &DecodeSummary::againRequested);
    summary->again();
    EXPECT_EQ(again.count(), 1);
    summary->toJourney();
    EXPECT_EQ(f.world.location(), u"/");
}

// A review's summary has no stage panel and leads to the text; a text
// without passages has nowhere to open, so the path instead.
TEST(DecodeSummary, ReviewLeadsToTheText) {
    SummaryFixture f;
    DecodeSummary::Round round = f.round({{u"torah", true}});
    round.stage = 0;
    round.text =
        DecodeSummary::ReviewedText{u"tx_bereishis_5752"_qs, QString(), u"bereishis-5752/01"_qs};
    auto summary = f.make(round, AppLang::en);
    EXPECT_FALSE(summary->stagePractice());
    EXPECT_EQ(summary->metLine(), QString());
    EXPECT_EQ(summary->recentMarks(), QList<int>(6, -1));
    EXPECT_EQ(summary->nextStage(), 0);
    EXPECT_EQ(summary->primaryKey(), u"decode-to-sicha");
    EXPECT_EQ(summary->primaryLabel(), u"To the sicha");
    EXPECT_EQ(summary->primarySecondLine(), u"Bereishis");
    summary->primary();
    EXPECT_EQ(f.world.location(), u"/read/bereishis-5752/01");

    round.text->firstPassageId.clear();
    f.world.context->router()->go(u"/reading"_qs);
    summary = f.make(round);
    summary->primary();
    EXPECT_EQ(f.world.location(), u"/");
}

}  // namespace
}  // namespace tirvanel::test
