// Writes a large synthetic content bundle, deterministic for a seed, so that
// the benchmarks measure loading and lookups at a realistic scale.

#include "large_bundle/synth_random.h"
#include "large_bundle/synth_reading.h"
#include "large_bundle/synth_strings.h"
#include "large_bundle/synth_texts.h"
#include "large_bundle/synth_vocabulary.h"
#include "large_bundle/synth_words.h"

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Returns 2 so that main can pass it on as the exit status, apart from the 1 of a failed write.
int usage() {
    std::cerr << "usage: tirvanel-make-large-bundle OUT.json [--seed N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tirvanel::synth;

    std::string outPath;
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A trailing --seed with no value fails the second test and ends in the usage message,
        // since it starts with a dash.
        if (arg == "--seed" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            // Parsing stops at the first non-digit, so "12x" gives 12 with end short of the
            // value's end; an empty, negative or too large value sets error.
            if (error != std::errc() || end != value.data() + value.size()) {
                return usage();
            }
        } else if (outPath.empty() && !arg.starts_with("-")) {
            outPath = arg;
        } else {
            return usage();
        }
    }
    if (outPath.empty()) {
        return usage();
    }

    // The maker keeps a reference to this generator, so it must outlive the maker. Both draw from
    // one sequence, so reordering the calls below can change what a seed produces.
    SynthRandom random(seed);
    WordMaker maker(random);
    Vocabulary vocabulary = makeVocabulary(random, maker, VocabularySize{});
    Texts texts = makeTexts(random, maker, vocabulary, TextsSize{});
    boost::json::object reading = makeReading(random, maker, vocabulary, texts.ids, 400);

    const std::size_t lexemes = vocabulary.lexemes.size();
    // Counted before the dictionary is moved into the bundle below.
    const std::size_t forms = vocabulary.dictionary["forms"].as_object().size();
    boost::json::object bundle;
    bundle["version"] = concat({"synthetic-", std::to_string(seed)});
    bundle["release"] = false;
    // Only the members named here are moved from; the ids and counts beside them are still read
    // for the summary.
    bundle["units"] = std::move(vocabulary.units);
    bundle["lexicon"] = std::move(vocabulary.lexicon);
    bundle["texts"] = std::move(texts.texts);
    bundle["drafts"] = std::move(texts.drafts);
    bundle["dictionary"] = std::move(vocabulary.dictionary);
    bundle["reading"] = std::move(reading);

    const std::string json = boost::json::serialize(bundle);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    // Closing flushes what is still buffered, so the one check below covers a failed open, write
    // or flush.
    out.close();
    if (!out) {
        std::cerr << "tirvanel-make-large-bundle: cannot write " << outPath << "\n";
        return 1;
    }
    std::cerr << "large bundle " << outPath << ": " << json.size() << " bytes, " << texts.ids.size()
              << " texts, " << texts.passages << " passages (" << texts.words << " words, longest "
              << texts.longestPassageWords << "), " << lexemes << " lexemes, "
              << vocabulary.lemmaCount << " lemmas, " << forms << " forms\n";
    return 0;
}
