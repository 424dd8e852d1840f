// What glossing costs on the large bundle: building the lexicon index (and how
// that grows with the number of lexemes), looking up every word of the
// longest passage in the lexicon and the dictionary, building passage views
// (and how that grows with the passage's words and the lexicon's lexemes),
// and the sentence context of single words of the longest passage's view.

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"
#include "core/content/lexeme.h"
#include "core/content/text_doc.h"
#include "core/gloss/dictionary_lookup.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"
#include "core/text/paragraph_keys.h"
#include "core/text/segmentation.h"
#include "core/text/word_position.h"

#include "large_bundle.h"

#include <benchmark/benchmark.h>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// A passage of the bundle with the text it lies in and its number of words.
struct PassageRef {
    const tirvanel::TextDoc* text = nullptr;
    const tirvanel::Passage* passage = nullptr;
    qsizetype wordCount = 0;
};

// Everything the benchmarks share, read once before any of them runs.
struct GlossData {
    tirvanel::ContentBundle bundle;
    QString passageId;
    QStringList passageWords;          // in reading order, repeats kept
    PassageRef longest;                // the passage of `passageWords`
    std::vector<PassageRef> passages;  // every passage of the bundle with words
};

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

// The passage with the most words: the heaviest a reader opens. Counts the
// words of every other passage on the way.
void chooseLongestPassage(GlossData& data) {
    for (const tirvanel::TextDoc& text : data.bundle.texts) {
        for (const tirvanel::Passage& passage : text.passages) {
            QStringList words = wordsOfPassage(text, passage);
            if (words.isEmpty()) {
                continue;
            }
            const PassageRef ref{&text, &passage, words.size()};
            data.passages.push_back(ref);
            if (words.size() > data.passageWords.size()) {
                data.passageId = passage.id;
                data.passageWords = std::move(words);
                data.longest = ref;
            }
        }
    }
}

// The passage whose word count is nearest `target` (the first of equals).
PassageRef passageNear(const GlossData& data, qsizetype target) {
    const auto distance = [target](const PassageRef& ref) {
        return ref.wordCount > target ? ref.wordCount - target : target - ref.wordCount;
    };
    return *std::min_element(data.passages.begin(), data.passages.end(),
                             [&distance](const PassageRef& a, const PassageRef& b) {
                                 return distance(a) < distance(b);
                             });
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

// Building the view of one passage: paragraphs cut into chunks and words, and
// every word's gloss resolved. The view is dropped inside the timed loop, as
// a screen drops it when the reader leaves the passage.
void viewBuild(benchmark::State& state, const GlossData* data, PassageRef ref,
               const tirvanel::Lexicon* lexicon) {
    int words = 0;
    qsizetype glosses = 0;
    for (auto _ : state) {
        const tirvanel::PassageView view =
            tirvanel::PassageView::build(data->bundle, *ref.text, *ref.passage, *lexicon);
        benchmark::DoNotOptimize(view.glosses());
        words = view.wordCount();
        glosses = view.glosses().size();
    }
    state.SetItemsProcessed(state.iterations() * words);
    state.counters["words"] = words;
    state.counters["glosses"] = static_cast<double>(glosses);
}

// The sentence context of each word of the view on its own, one call per word
// in reading order.
void contextOf(benchmark::State& state, const tirvanel::PassageView* view) {
    std::vector<tirvanel::WordPosition> positions;
    for (const tirvanel::PassageWord& word : view->allWords()) {
        positions.push_back(word.position);
    }
    for (auto _ : state) {
        for (const tirvanel::WordPosition& position : positions) {
            benchmark::DoNotOptimize(view->contextOf(std::span(&position, 1)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positions.size()));
    state.counters["words"] = static_cast<double>(positions.size());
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
    std::optional<tirvanel::ContentBundle> read = tirvanel::bench::readLargeBundle("gloss_bench");
    if (!read) {
        return 1;
    }
    data.bundle = std::move(*read);
    try {
        chooseLongestPassage(data);
    } catch (const tirvanel::ContentError& error) {
        std::cerr << "gloss_bench: the large bundle's passages do not read: " << error.what()
                  << "\n";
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

    // Growth with the passage's words: the passages of the bundle nearest a
    // quarter and a half of the longest one's words, and the longest itself.
    const qsizetype longestWords = data.longest.wordCount;
    for (const PassageRef& ref :
         {passageNear(data, longestWords / 4), passageNear(data, longestWords / 2), data.longest}) {
        std::cerr << "view_build/" << ref.wordCount << ": passage " << ref.passage->id.toStdString()
                  << "\n";
        benchmark::RegisterBenchmark(("view_build/" + std::to_string(ref.wordCount)).c_str(),
                                     viewBuild, &data, ref, &lexicon)
            ->Unit(benchmark::kMicrosecond);
    }

    // Growth with the lexicon: the longest passage's view over an index of
    // each prefix of the lexemes.
    std::vector<tirvanel::Lexicon> prefixLexicons;
    prefixLexicons.reserve(prefixes.size());
    for (const std::vector<tirvanel::Lexeme>& lexemes : prefixes) {
        prefixLexicons.emplace_back(lexemes);
    }
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        benchmark::RegisterBenchmark(
            ("view_build_lexicon/" + std::to_string(prefixes[i].size())).c_str(), viewBuild, &data,
            data.longest, &prefixLexicons[i])
            ->Unit(benchmark::kMicrosecond);
    }

    const tirvanel::PassageView longestView = tirvanel::PassageView::build(
        data.bundle, *data.longest.text, *data.longest.passage, lexicon);
    benchmark::RegisterBenchmark("context_of", contextOf, &longestView)
        ->Unit(benchmark::kMicrosecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
