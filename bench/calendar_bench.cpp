// Calendar benchmarks, one section per function. Each measures a run of civil
// days as long as the streak's longest walk (4,000 days), so a figure reads as
// the cost of one walk.
#include "core/calendar/hebrew_formulas.h"
#include "core/calendar/holidays.h"
#include "core/calendar/jewish_date.h"
#include "core/calendar/learning_calendar.h"
#include "core/calendar/reminder_plan.h"
#include "core/calendar/rest_status.h"
#include "core/calendar/zmanim.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <vector>

namespace {

using namespace tirvanel;

constexpr int kWalkDays = 4000;

const std::vector<QDate>& walkDays() {
    static const std::vector<QDate> days = [] {
        std::vector<QDate> out;
        const QDate last(2026, 12, 15);
        for (int i = 0; i < kWalkDays; ++i) {
            out.push_back(last.addDays(-i));
        }
        return out;
    }();
    return days;
}

// ---- toJewishDate -----------------------------------------------------------

void BM_ToJewishDate_Plain(benchmark::State& state) {
    for (auto _ : state) {
        for (QDate day : walkDays()) {
            benchmark::DoNotOptimize(formulas::toJewishDate(day));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkDays);
}
BENCHMARK(BM_ToJewishDate_Plain);

void BM_ToJewishDate_Cached(benchmark::State& state) {
    for (auto _ : state) {
        for (QDate day : walkDays()) {
            benchmark::DoNotOptimize(toJewishDate(day));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkDays);
}
BENCHMARK(BM_ToJewishDate_Cached);

// ---- isYomTov (from a civil day, as the learning calendar asks it) ----------

void BM_IsYomTov_Plain(benchmark::State& state) {
    for (auto _ : state) {
        for (QDate day : walkDays()) {
            const JewishDate date = formulas::toJewishDate(day);
            benchmark::DoNotOptimize(isDateInHolidayList(date, getYomTovList(true)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkDays);
}
BENCHMARK(BM_IsYomTov_Plain);

void BM_IsYomTov_Cached(benchmark::State& state) {
    for (auto _ : state) {
        for (QDate day : walkDays()) {
            benchmark::DoNotOptimize(isYomTov(toJewishDate(day), true));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkDays);
}
BENCHMARK(BM_IsYomTov_Cached);

// ---- isShabbat (a Hebrew date back to its civil day) -------------------------

void BM_IsShabbat_Plain(benchmark::State& state) {
    std::vector<JewishDate> dates;
    for (QDate day : walkDays()) {
        dates.push_back(toJewishDate(day));
    }
    for (auto _ : state) {
        for (const JewishDate& date : dates) {
            benchmark::DoNotOptimize(formulas::toGregorianDate(date).dayOfWeek() == Qt::Saturday);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkDays);
}
BENCHMARK(BM_IsShabbat_Plain);

void BM_IsShabbat_Cached(benchmark::State& state) {
    std::vector<JewishDate> dates;
    for (QDate day : walkDays()) {
        dates.push_back(toJewishDate(day));
    }
    for (auto _ : state) {
        for (const JewishDate& date : dates) {
            benchmark::DoNotOptimize(isShabbat(date));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkDays);
}
BENCHMARK(BM_IsShabbat_Cached);

// A reminder plan of 22 days in Brooklyn: each candidate asks for the rest
// status and the day it would credit. Warm reuses one calendar, as the plan
// node does between changes of city; cold starts a new one each time.
void reminderPlan(benchmark::State& state, bool warm) {
    tirvanel::initializeZmanim();
    const QTimeZone zone("America/New_York");
    const QDateTime now(QDate(2026, 1, 12), QTime(19, 0), zone);
    tirvanel::LearningDays learnt;
    for (QDate day(2025, 1, 12); day <= QDate(2026, 1, 12); day = day.addDays(2)) {
        learnt.insert(day);
    }
    const tirvanel::City& city = tirvanel::cityOrBrooklyn(u"brooklyn");
    const tirvanel::LearningCalendar shared(city);
    for (auto _ : state) {
        const tirvanel::LearningCalendar calendar =
            warm ? shared : tirvanel::LearningCalendar(city);
        benchmark::DoNotOptimize(tirvanel::reminderTimes(calendar, learnt, 20 * 60, now));
    }
}
BENCHMARK_CAPTURE(reminderPlan, warm, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(reminderPlan, cold, false)->Unit(benchmark::kMicrosecond);

// ---- rest status and zmanim ---------------------------------------------------
// Instants every 4 h 13 min through a year in Jerusalem, so every hour of the
// day, Fridays, eves and both clock changes are sampled. Plain builds a whole
// day's zmanim per call; the fast path computes only what the calendar needs.

const std::vector<QDateTime>& restInstants() {
    static const std::vector<QDateTime> instants = [] {
        std::vector<QDateTime> out;
        const QDateTime end(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        for (QDateTime at(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); at < end;
             at = at.addSecs(4 * 3600 + 13 * 60)) {
            out.push_back(at);
        }
        return out;
    }();
    return instants;
}

void restStatus(benchmark::State& state, bool fast) {
    initializeZmanim();
    const City& city = cityOrBrooklyn(u"jerusalem");
    for (auto _ : state) {
        for (const QDateTime& at : restInstants()) {
            benchmark::DoNotOptimize(fast ? restStatusAt(city, at)
                                          : restStatusFromFullZmanim(city, at));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(restInstants().size()));
}
BENCHMARK_CAPTURE(restStatus, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(restStatus, fast, true)->Unit(benchmark::kMicrosecond);

void BM_ZmanimOfADay(benchmark::State& state) {
    initializeZmanim();
    const City& city = cityOrBrooklyn(u"jerusalem");
    QDate day(2025, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zmanim(city, day));
        day = day.year() == 2025 ? day.addDays(1) : QDate(2025, 1, 1);
    }
}
BENCHMARK(BM_ZmanimOfADay);

// What looking a zone up by name would cost on every call without the cache.
void BM_TimeZoneByName(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QTimeZone("Asia/Jerusalem"));
    }
}
BENCHMARK(BM_TimeZoneByName);

}  // namespace

BENCHMARK_MAIN();
