// How much the full bundle load (parse and build the records) costs over a
// bare JSON parse of the same text, for the shipped bundle and a large one.

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"
#include "core/content/dictionary.h"
#include "core/content/text_doc.h"

#include "large_bundle.h"

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each bundle goes through the same two timings over the same bytes, so the gap between its parse
// and load figures is the cost of building the records. Both files are read into memory and
// checked first, which keeps disk time out of the figures, and only then are the benchmarks
// registered and run. A file that cannot be opened or that the reader rejects ends the program
// before anything is timed.
struct BundleFile {
    std::string name;
    QString path;
    QByteArray text;
};

// Borrows the bytes without copying them, so the view holds only while `bundle.text` is alive and
// unchanged. The cast is needed because Qt sizes are signed and the braces refuse a narrowing
// conversion.
std::string_view textOf(const BundleFile& bundle) {
    return {bundle.text.constData(), static_cast<std::size_t>(bundle.text.size())};
}

// Results are dropped with the clock stopped: freeing them is not part of
// reading a bundle at start-up.
void bareParse(benchmark::State& state, const BundleFile& bundle) {
    // Declared outside the loop so that the value outlives the timed part and can be freed under
    // the paused clock; a local of the loop body would be freed while the clock runs.
    std::optional<boost::json::value> document;
    for (auto _ : state) {
        document = boost::json::parse(textOf(bundle));
        benchmark::DoNotOptimize(*document);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bundle.text.size());
}

void fullLoad(benchmark::State& state, const BundleFile& bundle) {
    std::optional<tirvanel::ContentBundle> content;
    for (auto _ : state) {
        // The optional is empty here on every pass because of the reset below, so the assignment
        // never frees an earlier bundle on the clock.
        content = tirvanel::readBundle(QByteArrayView(bundle.text));
        benchmark::DoNotOptimize(*content);
        state.PauseTiming();
        content.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bundle.text.size());
}

// Reads the file and checks it with the reader once, so that a bundle the
// reader rejects stops the run instead of timing an exception.
bool loadAndValidate(BundleFile& bundle) {
    QFile file(bundle.path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "bundle_load_bench: cannot read " << bundle.name << " bundle "
                  << bundle.path.toStdString() << "\n";
        return false;
    }
    bundle.text = file.readAll();
    try {
        // Lives only inside the try block: the counts are printed from it and the records are
        // freed before any benchmark runs.
        const tirvanel::ContentBundle content = tirvanel::readBundle(QByteArrayView(bundle.text));
        std::size_t passages = 0;
        for (const auto& text : content.texts) {
            passages += text.passages.size();
        }
        std::cerr << bundle.name << " bundle " << bundle.path.toStdString() << ": "
                  << bundle.text.size() << " bytes, " << content.texts.size() << " texts, "
                  << passages << " passages, " << content.lexemes.size() << " lexemes, "
                  << content.dictionary.lemmas.size() << " lemmas, "
                  << content.dictionary.forms.size() << " forms\n";
    } catch (const tirvanel::ContentError& error) {
        std::cerr << "bundle_load_bench: the " << bundle.name
                  << " bundle does not read: " << error.what() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    std::vector<BundleFile> bundles{
        {"shipped",
         tirvanel::bench::bundlePath("TIRVANEL_SHIPPED_BUNDLE", TIRVANEL_SHIPPED_BUNDLE),
         {}},
        {"large", tirvanel::bench::bundlePath("TIRVANEL_LARGE_BUNDLE", TIRVANEL_LARGE_BUNDLE), {}},
    };
    // Loading comes before registering because registration copies the bundle: registered earlier,
    // the benchmarks would hold an empty text.
    for (BundleFile& bundle : bundles) {
        if (!loadAndValidate(bundle)) {
            return 1;
        }
    }
    for (const BundleFile& bundle : bundles) {
        benchmark::RegisterBenchmark(("parse/" + bundle.name).c_str(), bareParse, bundle)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("load/" + bundle.name).c_str(), fullLoad, bundle)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
