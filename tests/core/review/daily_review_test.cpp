#include "core/review/daily_review.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

const QDate kToday(2025, 6, 20);

// A card last reviewed `sinceLast` days ago and due `overdue` days ago.
ReviewCard cardOf(int sinceLast, int overdue, double stability) {
    return {.memory = {.stability = stability, .difficulty = 5},
            .due = kToday.addDays(-overdue),
            .lastReview = kToday.addDays(-sinceLast),
            .reviews = 1,
            .lapses = 0,
            .met = {u"p/01"_qs, {0, u"intro:1"_qs}}};
}

std::vector<QString> keys(std::initializer_list<const char*> names) {
    std::vector<QString> list;
    for (const char* name : names) {
        list.push_back(QString::fromLatin1(name));
    }
    return list;
}

TEST(DailyReview, MostOverdueFirstThenLeastLikelyRecalled) {
    ReviewDeck deck;
    deck.cards.insert(u"notYet"_qs, cardOf(2, -1, 3));       // due tomorrow
    deck.cards.insert(u"today"_qs, cardOf(3, 0, 3));         // due today
    deck.cards.insert(u"late5"_qs, cardOf(8, 5, 3));         // 5 days over
    deck.cards.insert(u"late2likely"_qs, cardOf(10, 2, 8));  // R(10, 8) = 2.225433^-0.1542 = 0.8840
    deck.cards.insert(u"late2shaky"_qs, cardOf(4, 2, 2));    // R(4, 2) = 2.960692^-0.1542 = 0.8459
    deck.cards.insert(u"late2twin"_qs, cardOf(4, 2, 2));     // a tie: first met first
    const DailyReview review = dailyReview(deck, kToday);
    EXPECT_EQ(review.round, keys({"late5", "late2shaky", "late2twin", "late2likely", "today"}));
    EXPECT_EQ(review.due, 5);
    EXPECT_EQ(review.offered, 5);
    EXPECT_FALSE(review.backlog);
    // Nothing due: an empty round, nothing offered.
    EXPECT_TRUE(dailyReview(deck, kToday.addDays(-10)).round.empty());
    EXPECT_EQ(dailyReview(deck, kToday.addDays(-10)).offered, 0);
}

TEST(DailyReview, TheDayOffersAtMostFiftyWhateverTheBacklog) {
    ReviewDeck deck;
    for (int i = 0; i < 300; ++i) {
        deck.cards.insert(u"k%1"_qs.arg(i), cardOf(60 + i, 30 + i, 20));
    }
    struct Row {
        int reviewedToday;
        int offered;
        std::size_t round;
    };
    for (const Row& row :
         {Row{0, 50, 12}, Row{12, 38, 12}, Row{45, 5, 5}, Row{50, 0, 0}, Row{70, 0, 0}}) {
        SCOPED_TRACE(row.reviewedToday);
        deck.reviewedOn = kToday;
        deck.reviewedCount = row.reviewedToday;
        const DailyReview review = dailyReview(deck, kToday);
        EXPECT_EQ(review.due, 300);
        EXPECT_EQ(review.offered, row.offered);
        EXPECT_EQ(review.round.size(), row.round);
        EXPECT_TRUE(review.backlog);
    }
    // The longest overdue come first: k299 is 329 days late.
    deck.reviewedCount = 0;
    EXPECT_EQ(dailyReview(deck, kToday).round.front(), u"k299"_qs);
    // Past the cap, every due card still has its place in the order.
    const std::vector<QString> all = dueInOrder(deck, kToday);
    EXPECT_EQ(all.size(), 300U);
    EXPECT_EQ(all.front(), u"k299"_qs);
    EXPECT_EQ(all.back(), u"k0"_qs);
    // Yesterday's count does not hold today back.
    deck.reviewedOn = kToday.addDays(-1);
    deck.reviewedCount = 50;
    EXPECT_EQ(dailyReview(deck, kToday).offered, 50);
}

TEST(DailyReview, ACardAnsweredTodayIsNotDueAgainToday) {
    ReviewDeck deck;
    deck.cards.insert(u"k|1"_qs, cardOf(5, 2, 3));
    deck = withAnswer(deck, u"k|1"_qs, {}, Grade::again, kToday, AnswerSource::review);
    const DailyReview review = dailyReview(deck, kToday);
    EXPECT_TRUE(review.round.empty());
    EXPECT_EQ(review.due, 0);
    EXPECT_EQ(dailyReview(deck, kToday.addDays(1)).round, keys({"k|1"}));
}

}  // namespace
}  // namespace tirvanel
