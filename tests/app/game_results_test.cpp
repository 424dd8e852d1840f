#include "app/game/game_controller.h"
#include "app/game/round_results.h"
#include "app/state/progress_notifier.h"
#include "app/state/texts_provider.h"
#include "game_test_context.h"

#include <gtest/gtest.h>

namespace tirvanel::test {
namespace {

// Plays a whole round: `words` says which word answers are right, then the
// comprehension question is answered as `comprehension` says.
RoundResults* playRound(GameController& game, const std::vector<bool>& words, bool comprehension) {
    for (const bool right : words) {
        answerAndGoOn(game, right);
    }
    if (game.phase() == GameController::Comprehension) {
        const int answer = game.answerIndex();
        game.answerComprehension(comprehension ? answer : (answer == 0 ? 1 : 0));
        game.proceed();
    }
    return game.results();
}

struct StarsCase {
    const char* name;
    std::vector<bool> words;
    bool comprehension;
    int stars;
    int accuracy;
    int unlockedNumber;
    bool nextPassage;
};

class RoundResultsStars : public ::testing::TestWithParam<StarsCase> {};

// One round of the five-word passage bereishis-5752/02 for each star count.
TEST_P(RoundResultsStars, ReportTheRound) {
    const StarsCase& c = GetParam();
    GameWorld world(sampleBundle());
    auto game = world.open(u"bereishis-5752/02"_qs);
    RoundResults* results = playRound(*game, c.words, c.comprehension);
    ASSERT_NE(results, nullptr);

    EXPECT_EQ(results->stars(), c.stars);
    EXPECT_EQ(results->accuracy(), c.accuracy);
    EXPECT_EQ(results->unlockedNumber(), c.unlockedNumber);
    EXPECT_EQ(results->nextPassage(), c.nextPassage);
    EXPECT_EQ(results->comprehension(), c.comprehension ? 1 : 0);
    const int correct = static_cast<int>(std::count(c.words.begin(), c.words.end(), true));
    EXPECT_EQ(results->correct(), correct);
    EXPECT_EQ(results->answered(), 5);
    EXPECT_EQ(results->score(), game->score());
    EXPECT_EQ(results->best(), game->score());
    EXPECT_TRUE(results->newRecord() == (game->score() > 0));
    EXPECT_EQ(results->round(), 1);
    EXPECT_EQ(results->passageNumber(), 2);
    EXPECT_EQ(results->passageId(), u"bereishis-5752/02");
    EXPECT_EQ(results->textId(), u"tx_bereishis_5752");
    EXPECT_EQ(results->sichaName(), u"משיחות ש\"פ בראשית ה'תשנ\"ב");
    // Every askable word was asked: no further round is offered.
    EXPECT_EQ(results->covered(), 5);
    EXPECT_EQ(results->total(), 5);
    EXPECT_EQ(results->remaining(), 0);
    EXPECT_FALSE(results->anotherRound());
    // The next passage is known whatever the stars; offered only with one.
    EXPECT_EQ(results->nextPassageId(), u"bereishis-5752/03");
    EXPECT_EQ(results->nextLabel(), u"קטע 3 · סעיף ב");
    EXPECT_EQ(results->shareText(),
              S(AppLang::he).shareResultText(2, c.stars, u"https://tirvanel.app"_qs));
    EXPECT_EQ(results->rankId(), u"copper");

    // The words missed, in answer order, with their meanings in Hebrew.
    const QVariantList missed = results->missed();
    ASSERT_EQ(missed.size(), 5 - correct);
    for (int i = 0; i < missed.size(); ++i) {
        const Gloss& gloss = game->gameScore().missedGlosses()[static_cast<std::size_t>(i)];
        const QVariantMap row = missed[i].toMap();
        EXPECT_EQ(row.value(u"word"_qs).toString(), gloss.word);
        EXPECT_EQ(row.value(u"meaning"_qs).toString(), gloss.gloss.heText());
        EXPECT_FALSE(row.value(u"meaning"_qs).toString().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    GameResults, RoundResultsStars,
    ::testing::Values(
        StarsCase{"NoStar", {false, true, false, false, false}, true, 0, 20, 0, false},
        StarsCase{"OneStar", {true, true, true, false, false}, true, 1, 60, 3, true},
        StarsCase{
            "TwoStarsComprehensionWrong", {true, true, true, true, false}, false, 2, 80, 3, true},
        StarsCase{"ThreeStars", {true, true, true, true, true}, true, 3, 100, 3, true}),
    [](const ::testing::TestParamInfo<StarsCase>& info) { return std::string(info.param.name); });

// After a text's last passage comes the next text's first: named by the
// text, never an unlock number (that is for the same text's journey).
TEST(GameResults, LastPassageOfATextLeadsToTheNextText) {
    GameWorld world(sampleBundle());
    auto game = world.open(u"bereishis-5752/03"_qs);
    RoundResults* results = playRound(*game, {true, true, true, true, true}, true);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->nextPassage());
    EXPECT_EQ(results->nextPassageId(), u"lech-lecha-5752/01");
    EXPECT_EQ(results->nextLabel(), u"משיחות ש\"פ לך לך ה'תשנ\"ב");
    EXPECT_EQ(results->unlockedNumber(), 0);
}

// After the last text's last passage there is nothing further.
TEST(GameResults, LastPassageOfTheLastText) {
    GameWorld world(sampleBundle());
    auto game = world.open(u"vayeira-5751/02"_qs);
    RoundResults* results = playRound(*game, {true, true}, true);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->stars(), 3);
    EXPECT_FALSE(results->nextPassage());
    EXPECT_EQ(results->nextPassageId(), QString());
    EXPECT_EQ(results->nextLabel(), QString());
    EXPECT_EQ(results->unlockedNumber(), 0);
}

// A passage larger than a round: the rest is offered as another round, and
// nothing answered gives 0 % rather than a division by zero.
TEST(GameResults, AnotherRoundWhileWordsRemain) {
    GameWorld world(drillBundle(15));
    auto game = world.open(u"drill/01"_qs);
    RoundResults* results = playRound(*game, std::vector<bool>(12, true), true);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->covered(), 12);
    EXPECT_EQ(results->total(), 15);
    EXPECT_EQ(results->remaining(), 3);
    EXPECT_TRUE(results->anotherRound());
    EXPECT_EQ(results->anotherRoundText(), u"סבב נוסף · 3 המילים האחרונות");
    EXPECT_EQ(results->comprehension(), -1);
    EXPECT_FALSE(results->nextPassage());  // the only text's only passage

    GameWorld empty(drillBundle(0));
    auto none = empty.open(u"drill/01"_qs);
    none->proceed();
    ASSERT_NE(none->results(), nullptr);
    EXPECT_EQ(none->results()->accuracy(), 0);
    EXPECT_EQ(none->results()->total(), 0);
    EXPECT_FALSE(none->results()->anotherRound());
}

// English labels, and a passage that no listed text holds has no next one.
TEST(GameResults, NextPassageLabels) {
    const ContentBundle bundle = sampleBundle();
    std::vector<const TextDoc*> texts;
    for (const TextDoc& text : bundle.texts) {
        texts.push_back(&text);
    }
    const S english(AppLang::en);
    const auto same = nextPassageAfter(texts, u"lech-lecha-5752/01"_qs, english);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->label, u"Passage 2 · Section א");
    EXPECT_EQ(same->number, 2);
    EXPECT_TRUE(same->sameText);
    const auto other = nextPassageAfter(texts, u"lech-lecha-5752/02"_qs, english);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->id, u"vayeira-5751/01");
    EXPECT_EQ(other->label, u"Shabbos Parshas Vayeira 5751");
    EXPECT_FALSE(nextPassageAfter(texts, u"nowhere/01"_qs, english).has_value());
}

}  // namespace
}  // namespace tirvanel::test
