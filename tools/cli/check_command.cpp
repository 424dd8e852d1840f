// `check BUNDLE [--lint]`: reads the bundle and prints what it holds.

#include "command.h"
#include "lint.h"

#include "core/content/bundle_reader.h"
#include "core/content/text_listing.h"

namespace tirvanel::cli {
namespace {

constexpr OptionSpec options[] = {{"--lint"}};

int run(const Invocation& invocation, Output& out) {
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    if (invocation.has(u"--lint"_qs)) {
        for (const QString& warning : lintBundle(bundle)) {
            out.line(u"warning: "_qs + warning);
        }
    }
    std::size_t passages = 0;
    for (const TextDoc& text : bundle.texts) {
        passages += text.passages.size();
    }
    out.line(
        u"ok: %1 texts (%2 listed), %3 passages, %4 lexemes, %5 lemmas, %6 forms, "
        u"%7 reading words"_qs.arg(bundle.texts.size())
            .arg(listedTexts(bundle).size())
            .arg(passages)
            .arg(bundle.lexemes.size())
            .arg(bundle.dictionary.lemmas.size())
            .arg(bundle.dictionary.forms.size())
            .arg(bundle.reading.words.size()));
    return 0;
}

}  // namespace

extern const Command checkCommand = {
    .name = "check",
    .arguments = "BUNDLE [--lint]",
    .summary = "read the bundle strictly and count what it holds",
    .positionalCount = 1,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
