// What a practice round costs on the large bundle's reading section: building
// a round from one stage's words, from every word with a learner who has met
// most of them, and a text's review (picking its words, then the round).

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"
#include "core/decoding/decode_round.h"
#include "core/decoding/stages.h"

#include "large_bundle.h"

#include <benchmark/benchmark.h>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Everything the benchmarks use is prepared once in main: two learners, one word list per stage
// and the text that yields the most words. The benchmarks get pointers to these locals, which
// therefore have to stay in place until the run ends. Round building is timed over ready lists,
// while the review also picks its words on the clock.
struct Learner {
    std::set<QString> missed;
    std::set<QString> seen;
};

// Takes pointers because registration copies its arguments, and a copied word list would be a
// second list in memory.
void buildRoundOver(benchmark::State& state, const std::vector<tirvanel::DecodeWord>* words,
                    const Learner* learner) {
    // Seeded once per call, not per round: successive rounds draw different numbers, yet every
    // call starts from the same sequence.
    tirvanel::Random random(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tirvanel::buildRound(*words, learner->missed, random, learner->seen));
    }
    // Counts the fixed number of questions per round, not the size of what `buildRound` returned.
    state.SetItemsProcessed(state.iterations() * tirvanel::kRoundQuestions);
    state.counters["words"] = static_cast<double>(words->size());
}

void review(benchmark::State& state, const tirvanel::DecodingContent* content,
            const QString* textId, const Learner* learner) {
    tirvanel::Random random(42);
    for (auto _ : state) {
        // Inside the loop on purpose, so the figure covers picking the words as well as building
        // the round.
        const auto words = tirvanel::fromText(*content, *textId);
        benchmark::DoNotOptimize(
            tirvanel::buildRound(words, learner->missed, random, learner->seen));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    const std::optional<tirvanel::ContentBundle> read =
        tirvanel::bench::readLargeBundle("decoding_bench");
    if (!read) {
        return 1;
    }
    const tirvanel::ContentBundle& bundle = *read;
    const tirvanel::DecodingContent& content = bundle.reading;
    if (content.words.empty()) {
        std::cerr << "decoding_bench: the large bundle has no reading words\n";
        return 1;
    }

    // A learner who has met two words in three and missed one in ten.
    const Learner fresh;
    Learner practised;
    // Of 30 words, indexes 0, 3, ... 27 stay out of `seen`, which leaves 20 met, and indexes 0, 10
    // and 20 go into `missed`.
    for (std::size_t i = 0; i < content.words.size(); ++i) {
        if (i % 3 != 0) {
            practised.seen.insert(content.words[i].id);
        }
        if (i % 10 == 0) {
            practised.missed.insert(content.words[i].id);
        }
    }
    // The text most words come from, for the review.
    QString textId;
    std::size_t mostWords = 0;
    for (const tirvanel::DecodeWord& word : content.words) {
        for (const QString& source : word.sources) {
            const std::size_t count = tirvanel::fromText(content, source).size();
            // A strict comparison keeps the first of equal texts. It also makes recounting
            // harmless when many words name the same source, since an equal count changes nothing.
            if (count > mostWords) {
                mostWords = count;
                textId = source;
            }
        }
    }
    std::cerr << "large bundle: " << content.words.size() << " reading words in "
              << tirvanel::stages(content).size() << " stages; review text " << textId.toStdString()
              << " with " << mostWords << " words\n";

    // Filled completely before the loop below takes addresses of its elements; a later push_back
    // could move them and leave the registered pointers dangling.
    std::vector<std::vector<tirvanel::DecodeWord>> stageWords;
    for (const int number : tirvanel::stages(content)) {
        stageWords.push_back(tirvanel::stage(content, number));
    }
    for (std::size_t i = 0; i < stageWords.size(); ++i) {
        // The name carries the position in the list, counted from 1, not the stage's own number:
        // stages 2 and 5 would show as stage_1 and stage_2.
        benchmark::RegisterBenchmark(("build_round/stage_" + std::to_string(i + 1)).c_str(),
                                     buildRoundOver, &stageWords[i], &fresh);
    }
    benchmark::RegisterBenchmark("build_round/all_words_practised", buildRoundOver, &content.words,
                                 &practised);
    // Stays empty when no source yields a word, and then no review is registered.
    if (!textId.isEmpty()) {
        benchmark::RegisterBenchmark("review_round", review, &content, &textId, &practised);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
