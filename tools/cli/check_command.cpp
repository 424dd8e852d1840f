// `check BUNDLE [--lint] [--strict]`: reads the bundle and prints what it
// holds; with --lint, first what in it can never show, and with --strict
// exits 1 when there is any such problem.

#include "command.h"
#include "lint.h"

#include "core/content/bundle_reader.h"
#include "core/content/text_listing.h"

#include <QString>
#include <vector>

namespace tirvanel::cli {
namespace {

constexpr OptionSpec options[] = {{"--lint"}, {"--strict"}};

int run(const Invocation& invocation, Output& out) {
    const bool strict = invocation.has(u"--strict"_qs);
    // Without --lint no warnings are collected, so --strict alone would exit 0 whatever the bundle
    // holds.
    if (strict && !invocation.has(u"--lint"_qs)) {
        throw UsageError("tirvanel-cli check: --strict needs --lint");
    }
    // parseInvocation has already made sure of exactly one positional argument, so index 0 exists.
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    std::vector<QString> warnings;
    if (invocation.has(u"--lint"_qs)) {
        warnings = lintBundle(bundle);
        for (const QString& warning : warnings) {
            // Warnings go out before the "ok" line, which follows even when there are some: it
            // says that the bundle could be read, not that lint found nothing.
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
    // The condition is strict and at least one warning together; with --lint alone, warnings leave
    // the exit code at 0.
    return strict && !warnings.empty() ? 1 : 0;
}

}  // namespace

// The positional count of 1 is what lets run read the bundle path unchecked.
extern const Command checkCommand = {
    .name = "check",
    .arguments = "BUNDLE [--lint] [--strict]",
    .summary =
        "read the bundle strictly and count what it holds; --lint first warns of "
        "content that can never show and of words shown without a reading aid, "
        "--strict then exits 1 on any warning",
    .positionalCount = 1,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
