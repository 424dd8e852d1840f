// What the daily review costs on a large deck: choosing today's round among
// 50,000 cards (every start of a review and every change the today card
// follows), and reading and writing the stored "reviewCards" document of
// 5,000 cards (every start, and every answer that counts).

#include "core/review/daily_review.h"
#include "core/review/review_deck.h"

#include <benchmark/benchmark.h>
#include <QString>

namespace {

const QDate kToday(2025, 6, 11);

// A deck of `cards` cards with Yiddish-like keys, about a third of them due
// today, their schedules spread over the past and coming months.
tirvanel::ReviewDeck deckOf(int cards) {
    tirvanel::ReviewDeck deck;
    deck.cards.reserve(static_cast<std::size_t>(cards));
    for (int i = 0; i < cards; ++i) {
        const int last = 1 + (i * 7) % 90;
        const int interval = 1 + (i * 13) % 120;
        tirvanel::ReviewCard card{
            .memory = {.stability = 0.5 + (i % 97) * 1.7, .difficulty = 1 + (i % 89) / 9.9},
            .due = kToday.addDays(interval - last),
            .lastReview = kToday.addDays(-last),
            .reviews = 1 + i % 9,
            .lapses = i % 3,
            .met = {u"text-%1/%2"_qs.arg(i / 400).arg(i % 40 + 1, 2, 10, QChar(u'0')),
                    {i % 60, u"s%1:%2"_qs.arg(i % 7).arg(i % 11)}}};
        deck.cards.insert(u"װאָרט%1|פירוש מילה %1"_qs.arg(i), std::move(card));
    }
    deck.reviewedOn = kToday;
    deck.reviewedCount = 7;
    return deck;
}

void BM_ChooseTodaysRound(benchmark::State& state) {
    const tirvanel::ReviewDeck deck = deckOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tirvanel::dailyReview(deck, kToday));
    }
    state.counters["due"] = static_cast<double>(tirvanel::dailyReview(deck, kToday).due);
}
BENCHMARK(BM_ChooseTodaysRound)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_WriteDeck(benchmark::State& state) {
    const tirvanel::ReviewDeck deck = deckOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tirvanel::writeReviewDeck(deck));
    }
    state.counters["bytes"] = static_cast<double>(tirvanel::writeReviewDeck(deck).toUtf8().size());
}
BENCHMARK(BM_WriteDeck)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ReadDeck(benchmark::State& state) {
    const QString stored = tirvanel::writeReviewDeck(deckOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tirvanel::readReviewDeck(stored));
    }
}
BENCHMARK(BM_ReadDeck)->Arg(5000)->Unit(benchmark::kMillisecond);

// One answer that counts, then the whole document written, as the store does.
void BM_AnswerAndWrite(benchmark::State& state) {
    tirvanel::ReviewDeck deck = deckOf(static_cast<int>(state.range(0)));
    const QString key = deck.cards.entryAt(deck.cards.size() / 2).first;
    QDate day = kToday.addDays(200);
    for (auto _ : state) {
        deck = tirvanel::withAnswer(std::move(deck), key, {}, tirvanel::Grade::good, day,
                                    tirvanel::AnswerSource::review);
        benchmark::DoNotOptimize(tirvanel::writeReviewDeck(deck));
        day = day.addDays(1);
    }
}
BENCHMARK(BM_AnswerAndWrite)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
