// What glossing costs on the large bundle: building the lexicon index (and how
// that grows with the number of lexemes), and looking up every word of the
// longest passage in the lexicon and the dictionary.

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"
#include "core/content/lexeme.h"
#include "core/content/text_doc.h"
#include "core/gloss/dictionary_lookup.h"
#include "core/gloss/lexicon.h"
#include "core/text/paragraph_keys.h"
#include "core/text/segmentation.h"

#include <benchmark/benchmark.h>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Everything the benchmarks share, read once before any of them runs.
struct GlossData {
    tirvanel::ContentBundle bundle;
    QString passageId;
    QStringList passageWords;  // in reading order, repeats kept
};

QString largeBundlePath() {
    const char* fromEnvironment = std::getenv("TIRVANEL_LARGE_BUNDLE");
    return QString::fromLocal8Bit(fromEnvironment != nullptr ? fromEnvironment
                                                             : TIRVANEL_LARGE_BUNDLE);
}

QStringList wordsOfPassage(const tirvanel::TextDoc& text, const tirvanel::Passage& passage) {
    const auto paragraphs = tirvanel::paragraphsByKey(text);
    QStringList result;
    for (const QString& key : tirvanel::paragraphKeys(text, passage)) {
        if (const QString* paragraph = paragraphs.find(key)) {
            result += tirvanel::words(*paragraph);
        }
    }
    return result;
}

// The passage with the most words: the heaviest a reader opens.
void chooseLongestPassage(GlossData& data) {
    for (const tirvanel::TextDoc& text : data.bundle.texts) {
        for (const tirvanel::Passage& passage : text.passages) {
            QStringList words = wordsOfPassage(text, passage);
            if (words.size() > data.passageWords.size()) {
                data.passageId = passage.id;
                data.passageWords = std::move(words);
            }
        }
    }
}

// Index build over the first `state.range(0)` lexemes. The index is dropped
// with the clock stopped: the app builds it once and keeps it.
void lexiconBuild(benchmark::State& state, const std::vector<tirvanel::Lexeme>* lexemes) {
    std::optional<tirvanel::Lexicon> lexicon;
    for (auto _ : state) {
        lexicon.emplace(*lexemes);
        benchmark::DoNotOptimize(*lexicon);
        state.PauseTiming();
        lexicon.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lexemes->size()));
    // Spellings, not lexemes, are what the index holds.
    std::size_t spellings = 0;
    for (const tirvanel::Lexeme& lexeme : *lexemes) {
        spellings += 1 + lexeme.forms.size();
    }
    state.counters["spellings"] = static_cast<double>(spellings);
}

void lexiconLookup(benchmark::State& state, const GlossData* data,
                   const tirvanel::Lexicon* lexicon) {
    for (auto _ : state) {
        for (const QString& word : data->passageWords) {
            benchmark::DoNotOptimize(lexicon->lookup(word));
        }
    }
    state.SetItemsProcessed(state.iterations() * data->passageWords.size());
}

void dictionaryLookup(benchmark::State& state, const GlossData* data) {
    for (auto _ : state) {
        for (const QString& word : data->passageWords) {
            benchmark::DoNotOptimize(tirvanel::lookupDictionary(data->bundle.dictionary, word));
        }
    }
    state.SetItemsProcessed(state.iterations() * data->passageWords.size());
}

// Both lookups per word, as glossing a passage does them.
void glossLookup(benchmark::State& state, const GlossData* data, const tirvanel::Lexicon* lexicon) {
    for (auto _ : state) {
        for (const QString& word : data->passageWords) {
            benchmark::DoNotOptimize(lexicon->lookup(word));
            benchmark::DoNotOptimize(tirvanel::lookupDictionary(data->bundle.dictionary, word));
        }
    }
    state.SetItemsProcessed(state.iterations() * data->passageWords.size());
}

// How many of the passage's words each source answers, so that a change in
// the synthetic bundle that empties the lookups shows.
void describe(const GlossData& data, const tirvanel::Lexicon& lexicon) {
    qsizetype inLexicon = 0;
    qsizetype inDictionary = 0;
    for (const QString& word : data.passageWords) {
        inLexicon += lexicon.lookup(word) ? 1 : 0;
        inDictionary += tirvanel::lookupDictionary(data.bundle.dictionary, word) ? 1 : 0;
    }
    std::cerr << "large bundle: " << data.bundle.lexemes.size() << " lexemes, "
              << data.bundle.dictionary.lemmas.size() << " lemmas, "
              << data.bundle.dictionary.forms.size() << " forms; longest passage "
              << data.passageId.toStdString() << ": " << data.passageWords.size() << " words, "
              << inLexicon << " found in the lexicon, " << inDictionary << " in the dictionary\n";
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    GlossData data;
    try {
        data.bundle = tirvanel::readBundleFile(largeBundlePath());
        chooseLongestPassage(data);
    } catch (const tirvanel::ContentError& error) {
        std::cerr << "gloss_bench: the large bundle does not read: " << error.what() << "\n";
        return 1;
    }
    if (data.passageWords.isEmpty()) {
        std::cerr << "gloss_bench: the large bundle has no passage with words\n";
        return 1;
    }
    const tirvanel::Lexicon lexicon(data.bundle.lexemes);
    describe(data, lexicon);

    // Prefixes of the bundle's lexemes, each copied, the whole one too, so
    // that every size has its strings laid out alike in memory.
    const std::vector<tirvanel::Lexeme>& all = data.bundle.lexemes;
    std::vector<std::vector<tirvanel::Lexeme>> prefixes;
    for (const std::size_t size : {all.size() / 4, all.size() / 2, all.size()}) {
        prefixes.emplace_back(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size));
    }
    for (const std::vector<tirvanel::Lexeme>& lexemes : prefixes) {
        benchmark::RegisterBenchmark(("lexicon_build/" + std::to_string(lexemes.size())).c_str(),
                                     lexiconBuild, &lexemes)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::RegisterBenchmark("lookup/lexicon", lexiconLookup, &data, &lexicon)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("lookup/dictionary", dictionaryLookup, &data)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("lookup/both", glossLookup, &data, &lexicon)
        ->Unit(benchmark::kMicrosecond);

    // Passage view benchmarks (building the view of the longest passage above)
    // are registered here, on the same `data` and `lexicon`.

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
