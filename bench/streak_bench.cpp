// The current streak over a streak of 4000 learning days (the step cap): the
// day rules applied day by day, against the calendar's memo built afresh
// (a new calendar: the first streak after start-up or a change of city) and
// already filled (every later recomputation).

#include "core/calendar/learning_calendar.h"
#include "core/calendar/learning_day_rules.h"
#include "core/calendar/zmanim.h"

#include <benchmark/benchmark.h>
#include <QTimeZone>

namespace {

using namespace tirvanel;

const QDate kToday(2025, 6, 15);

const LearningDays& longStreak() {
    static const LearningDays days = [] {
        LearningDays all;
        for (QDate day(2005, 1, 1); day <= kToday; day = day.addDays(1)) {
            all.insert(all.end(), day);
        }
        return all;
    }();
    return days;
}

// The same walk as currentStreak, each flag from the rules.
int streakByRules(bool diaspora, const LearningDays& days, QDate day) {
    const auto previous = [diaspora](QDate d) {
        do {
            d = d.addDays(-1);
        } while (!learningDayByRule(d, diaspora));
        return d;
    };
    if (!days.contains(day)) {
        day = previous(day);
    }
    int count = 0;
    for (int step = 0; step < 4000; ++step) {
        if (days.contains(day)) {
            ++count;
        } else if (learningDayByRule(day, diaspora) && !lightDayByRule(day, diaspora)) {
            break;
        }
        day = previous(day);
    }
    return count;
}

void BM_StreakByRules(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(streakByRules(true, longStreak(), kToday));
    }
}
BENCHMARK(BM_StreakByRules)->Unit(benchmark::kMillisecond);

void BM_StreakNewCalendar(benchmark::State& state) {
    for (auto _ : state) {
        const LearningCalendar calendar(cityOrBrooklyn(u"brooklyn"));
        benchmark::DoNotOptimize(currentStreak(calendar, longStreak(), kToday));
    }
}
BENCHMARK(BM_StreakNewCalendar)->Unit(benchmark::kMillisecond);

void BM_StreakFilledCalendar(benchmark::State& state) {
    const LearningCalendar calendar(cityOrBrooklyn(u"brooklyn"));
    benchmark::DoNotOptimize(currentStreak(calendar, longStreak(), kToday));
    for (auto _ : state) {
        benchmark::DoNotOptimize(currentStreak(calendar, longStreak(), kToday));
    }
}
BENCHMARK(BM_StreakFilledCalendar)->Unit(benchmark::kMillisecond);

// What the streak node pays each minute: rest time, the zone and the walk.
void BM_StreakAtFilledCalendar(benchmark::State& state) {
    initializeZmanim();
    const LearningCalendar calendar(cityOrBrooklyn(u"brooklyn"));
    const QDateTime now(kToday, QTime(10, 0), QTimeZone("America/New_York"));
    benchmark::DoNotOptimize(streakAt(calendar, longStreak(), now));
    for (auto _ : state) {
        benchmark::DoNotOptimize(streakAt(calendar, longStreak(), now));
    }
}
BENCHMARK(BM_StreakAtFilledCalendar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
