// What a store write of the passage progress costs as the map grows: the pure
// encode of the whole "passageProgress" document (written at every finished
// round), and a recorded round on a large map, which copies the map and
// rewrites the whole document as the store does.

#include "core/game/passage_progress.h"

#include <benchmark/benchmark.h>
#include <QString>

namespace {

tirvanel::ProgressMap mapOf(int passages) {
    tirvanel::ProgressMap map;
    map.reserve(static_cast<std::size_t>(passages));
    for (int i = 0; i < passages; ++i) {
        const QString id = u"text-%1/%2"_qs.arg(i / 40).arg(i % 40 + 1, 2, 10, QChar(u'0'));
        map.insert(id, tirvanel::PassageProgress{10 * (i % 13), i % 4, 1 + i % 5, 40 * (i % 17)});
    }
    return map;
}

void BM_EncodeProgress(benchmark::State& state) {
    const tirvanel::ProgressMap map = mapOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tirvanel::writeProgressMap(map));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeProgress)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A round recorded on a passage in the middle of the map, then the whole
// document written, as ProgressNotifier::record does.
void BM_RecordAndWrite(benchmark::State& state) {
    tirvanel::ProgressMap map = mapOf(static_cast<int>(state.range(0)));
    const QString id = map.entryAt(map.size() / 2).first;
    for (auto _ : state) {
        tirvanel::RoundRecorded recorded = tirvanel::recordRound(map, id, 50, 2);
        benchmark::DoNotOptimize(tirvanel::writeProgressMap(recorded.map));
        map = std::move(recorded.map);
    }
}
BENCHMARK(BM_RecordAndWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The load that every start pays.
void BM_ReadProgress(benchmark::State& state) {
    const QString stored = tirvanel::writeProgressMap(mapOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tirvanel::readProgressMap(stored));
    }
}
BENCHMARK(BM_ReadProgress)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
