/*
 * Feeds answers to withAnswer one after another, going on with the deck it returns, and checks
 * what becomes of the card, its dates and the day's count of reviews. A deck built this way then
 * goes through writeReviewDeck and readReviewDeck, which must give back equal cards in the same
 * order. Reading is lenient by card: a bad one is left out, its neighbours stay, and the intact
 * flag turns false, which tells a partial result from a whole one.
 */
#include "core/review/review_deck.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

// Stored as "intro:2:4": the index follows the last colon, so the paragraph id may hold colons
// itself.
const MetAt kMet{.passageId = u"bereishis-5752/01"_qs,
                 .position = {.index = 4, .para = u"intro:2"_qs}};
const QDate kDay(2025, 6, 11);

TEST(ReviewDeck, AKeyEntersAtItsFirstAnswerRatedByIt) {
    const ReviewDeck deck =
        withAnswer({}, u"װאָרט|word"_qs, kMet, Grade::again, kDay, AnswerSource::game);
    ASSERT_EQ(deck.cards.size(), 1U);
    const ReviewCard& card = deck.cards.entryAt(0).second;
    // A first Again: S0 = w0, D0(1) = w4, tomorrow.
    EXPECT_EQ(card.memory, (fsrs::Memory{0.212, 6.4133}));
    EXPECT_EQ(card.due, kDay.addDays(1));
    EXPECT_EQ(card.lastReview, kDay);
    EXPECT_EQ(card.reviews, 1);
    // A first Again is no lapse, since nothing had been learned yet. Counting it would give 1
    // lapse in 1 review, which readReviewDeck rejects because lapses must stay below reviews.
    EXPECT_EQ(card.lapses, 0);
    EXPECT_EQ(card.met, kMet);
    EXPECT_EQ(deck.reviewedOnDay(kDay), 0);  // a game answer is not a review
}

TEST(ReviewDeck, OnlyTheFirstAnswerOfADayCounts) {
    const QString key = u"k|m"_qs;
    ReviewDeck deck = withAnswer({}, key, kMet, Grade::good, kDay, AnswerSource::game);
    const ReviewCard first = deck.cards.entryAt(0).second;
    // Later the same day, in a game or a review, nothing changes.
    deck = withAnswer(deck, key, kMet, Grade::again, kDay, AnswerSource::game);
    deck = withAnswer(deck, key, kMet, Grade::again, kDay, AnswerSource::review);
    EXPECT_EQ(deck.cards.entryAt(0).second, first);
    EXPECT_EQ(deck.reviewedOnDay(kDay), 0);
    // Nor does a day before it (a clock set back).
    deck = withAnswer(deck, key, kMet, Grade::again, kDay.addDays(-2), AnswerSource::review);
    EXPECT_EQ(deck.cards.entryAt(0).second, first);

    // Three days on, a wrong review answer is a lapse, counted for the day.
    const QDate later = kDay.addDays(3);
    // The elapsed days run from kDay, the last answer that counted. Stability 2.3065 after 3 days
    // therefore gives 0.63685, as in the goodThenAgain row of the scheduler's test; had an ignored
    // answer moved lastReview, the result would differ.
    deck = withAnswer(deck, key, kMet, Grade::again, later, AnswerSource::review);
    const ReviewCard& lapsed = deck.cards.entryAt(0).second;
    EXPECT_NEAR(lapsed.memory.stability, 0.6368506992409603, 1e-9);
    EXPECT_EQ(lapsed.due, later.addDays(1));
    EXPECT_EQ(lapsed.reviews, 2);
    EXPECT_EQ(lapsed.lapses, 1);
    EXPECT_EQ(deck.reviewedOnDay(later), 1);
    // The count belongs to one day only, so asking for another day gives 0 without any reset.
    EXPECT_EQ(deck.reviewedOnDay(later.addDays(1)), 0);
}

// The stored document keeps every readable card and all it holds.
TEST(ReviewDeck, WritesAndReadsBackEveryCard) {
    ReviewDeck deck;
    deck = withAnswer(deck, u"b|2"_qs, kMet, Grade::good, kDay, AnswerSource::game);
    // The paragraph "s1:10" ends in a number of its own, so its stored position has two numbers at
    // the end and only the last is the index.
    deck = withAnswer(deck, u"a|1"_qs, {u"lech-lecha-5752/03"_qs, {0, u"s1:10"_qs}}, Grade::hard,
                      kDay, AnswerSource::game);
    deck = withAnswer(deck, u"b|2"_qs, kMet, Grade::easy, kDay.addDays(3), AnswerSource::review);
    const Loaded<ReviewDeck> read = readReviewDeck(writeReviewDeck(deck));
    EXPECT_TRUE(read.intact);
    ASSERT_EQ(read.value.cards.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.value.cards.entryAt(i), deck.cards.entryAt(i));
    }
    EXPECT_EQ(read.value.reviewedOn, kDay.addDays(3));
    EXPECT_EQ(read.value.reviewedCount, 1);
}

TEST(ReviewDeck, AnUnreadableCardIsSkippedAndTheRestKept) {
    // A card that reads well; the rows below, apart from the first, each spoil one part of it. The
    // text a row replaces must occur here exactly, as QString::replace otherwise changes nothing
    // and the row would test a good card.
    const QString good =
        uR"({"stability":2.3065,"difficulty":2.1,"due":"2025-06-14","last":"2025-06-11",)"
        uR"("reviews":1,"lapses":0,"passage":"p/01","position":"intro:2:4"})"_qs;
    struct Row {
        const char* name;
        QString card;
    };
    const Row rows[] = {
        {"not an object", u"[1]"_qs},
        {"text stability", QString(good).replace(u"2.3065"_qs, u"\"2.3\""_qs)},
        {"zero stability", QString(good).replace(u"2.3065"_qs, u"0"_qs)},
        {"difficulty above ten", QString(good).replace(u"2.1"_qs, u"10.5"_qs)},
        {"due before last", QString(good).replace(u"2025-06-14"_qs, u"2025-06-10"_qs)},
        {"loose day", QString(good).replace(u"2025-06-14"_qs, u"2025-6-14"_qs)},
        {"fractional reviews", QString(good).replace(u"\"reviews\":1"_qs, u"\"reviews\":1.5"_qs)},
        {"no reviews", QString(good).replace(u"\"reviews\":1"_qs, u"\"reviews\":0"_qs)},
        {"lapses not below reviews", QString(good).replace(u"\"lapses\":0"_qs, u"\"lapses\":1"_qs)},
        {"no index", QString(good).replace(u"intro:2:4"_qs, u"intro"_qs)},
        {"signed index", QString(good).replace(u"intro:2:4"_qs, u"intro:2:-4"_qs)},
        {"no passage", QString(good).replace(u"\"passage\":\"p/01\","_qs, QString())},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The spoiled card stands between two good ones, which shows that reading goes on after it
        // and does not merely keep what came before.
        const Loaded<ReviewDeck> read =
            readReviewDeck(uR"({"cards":{"a|1":)"_qs + good + uR"(,"b|2":)"_qs + row.card +
                           uR"(,"c|3":)"_qs + good + u"}}"_qs);
        EXPECT_FALSE(read.intact);
        ASSERT_EQ(read.value.cards.size(), 2U);
        EXPECT_EQ(read.value.cards.entryAt(0).first, u"a|1"_qs);
        EXPECT_EQ(read.value.cards.entryAt(1).first, u"c|3"_qs);
        EXPECT_EQ(read.value.cards.entryAt(1).second.met.position,
                  (WordPosition{.index = 4, .para = u"intro:2"_qs}));
    }
}

TEST(ReviewDeck, ADocumentThatIsNoDeckReadsEmptyAndNotIntact) {
    // In the last two texts the empty cards object is fine by itself; a reviewedOn without its
    // count, or one that is not text, is what makes them not intact.
    for (const QString& text : {u""_qs, u"[]"_qs, u"{\"cards\":[]}"_qs, u"{\"cards\":"_qs,
                                u"{\"cards\":{},\"reviewedOn\":\"2025-06-11\"}"_qs,
                                u"{\"cards\":{},\"reviewedOn\":3,\"reviewedCount\":1}"_qs}) {
        SCOPED_TRACE(text.toStdString());
        const Loaded<ReviewDeck> read = readReviewDeck(text);
        EXPECT_FALSE(read.intact);
        EXPECT_TRUE(read.value.cards.empty());
        EXPECT_EQ(read.value.reviewedOnDay(QDate(2025, 6, 11)), 0);
    }
    // Nothing stored and an empty deck are both whole.
    EXPECT_TRUE(readReviewDeck(std::nullopt).intact);
    // A missing cards member is allowed, unlike one of the wrong type.
    EXPECT_TRUE(readReviewDeck(u"{}"_qs).intact);
}

}  // namespace
}  // namespace tirvanel
