// What building a round of the passage game costs on the large bundle: the
// word questions of the longest passage, each drawing its wrong choices from
// the whole gloss pool, with the pool prepared once (as the game keeps it) and
// prepared anew every round; and preparing the pool itself.

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"
#include "core/content/localized.h"
#include "core/content/text_doc.h"
#include "core/game/distractor_pool.h"
#include "core/game/question_builder.h"
#include "core/gloss/gloss_pool.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"
#include "core/random.h"
#include "core/text/paragraph_keys.h"
#include "core/text/segmentation.h"

#include "large_bundle.h"

#include <benchmark/benchmark.h>
#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

namespace {

// The passage with the most words, with its text; nullptr when none has words.
std::pair<const tirvanel::TextDoc*, const tirvanel::Passage*> longestPassage(
    const tirvanel::ContentBundle& bundle) {
    std::pair<const tirvanel::TextDoc*, const tirvanel::Passage*> best{nullptr, nullptr};
    qsizetype bestWords = 0;
    for (const tirvanel::TextDoc& text : bundle.texts) {
        const auto paragraphs = tirvanel::paragraphsByKey(text);
        for (const tirvanel::Passage& passage : text.passages) {
            qsizetype count = 0;
            for (const QString& key : tirvanel::paragraphKeys(text, passage)) {
                if (const QString* paragraph = paragraphs.find(key)) {
                    count += tirvanel::words(*paragraph).size();
                }
            }
            if (count > bestWords) {
                bestWords = count;
                best = {&text, &passage};
            }
        }
    }
    return best;
}

// One round after another on one generator, as a game screen draws them.
void questionRound(benchmark::State& state, const tirvanel::PassageView* view,
                   const tirvanel::GlossPoolIndex* pool) {
    tirvanel::Random random(1);
    std::size_t questions = 0;
    for (auto _ : state) {
        const auto built = tirvanel::buildQuestions(*view, {}, *pool, {}, random, {});
        questions = built.size();
        benchmark::DoNotOptimize(built.data());
    }
    state.counters["pool"] = static_cast<double>(pool->meanings().size());
    state.counters["questions"] = static_cast<double>(questions);
}

// The same with the pool as a plain list, prepared inside every round.
void roundUnprepared(benchmark::State& state, const tirvanel::PassageView* view,
                     const std::vector<tirvanel::Localized>* pool) {
    tirvanel::Random random(1);
    for (auto _ : state) {
        const auto built = tirvanel::buildQuestions(*view, {}, *pool, {}, random, {});
        benchmark::DoNotOptimize(built.data());
    }
    state.counters["pool"] = static_cast<double>(pool->size());
}

void poolIndex(benchmark::State& state, const std::vector<tirvanel::Localized>* pool) {
    for (auto _ : state) {
        const tirvanel::GlossPoolIndex index(*pool);
        benchmark::DoNotOptimize(index.meanings().data());
    }
    state.counters["pool"] = static_cast<double>(pool->size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    const std::optional<tirvanel::ContentBundle> read =
        tirvanel::bench::readLargeBundle("game_bench");
    if (!read) {
        return 1;
    }
    const tirvanel::ContentBundle& bundle = *read;
    const auto [text, passage] = longestPassage(bundle);
    if (passage == nullptr) {
        std::cerr << "game_bench: the large bundle has no passage with words\n";
        return 1;
    }
    const tirvanel::Lexicon lexicon(bundle.lexemes);
    const tirvanel::PassageView view =
        tirvanel::PassageView::build(bundle, *text, *passage, lexicon);
    const std::vector<tirvanel::Localized> pool = tirvanel::glossPool(bundle);
    const tirvanel::GlossPoolIndex index(pool);
    std::cerr << "large bundle: gloss pool of " << pool.size() << " meanings ("
              << index.meanings().size() << " offerable); passage " << passage->id.toStdString()
              << ": " << view.wordCount() << " words, " << tirvanel::askable(view).size()
              << " askable\n";

    benchmark::RegisterBenchmark("round", questionRound, &view, &index)
        ->Unit(benchmark::kMillisecond);
    // The bundle's pool grown to 50,000 meanings with made-up ones, the size
    // a full lexicon reaches.
    std::vector<tirvanel::Localized> grown = pool;
    for (int i = 0; grown.size() < 50000; ++i) {
        grown.push_back({u"מוסף %1"_qs.arg(i), u"added %1"_qs.arg(i)});
    }
    const tirvanel::GlossPoolIndex grownIndex(grown);
    benchmark::RegisterBenchmark("round_pool_50000", questionRound, &view, &grownIndex)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("round_unprepared_pool", roundUnprepared, &view, &pool)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pool_index", poolIndex, &pool)->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
