// `lookup BUNDLE WORD [--text TEXT_ID]`: what the lexicon, the text's draft
// glosses and the dictionary say of one word, as one JSON document.

#include "command.h"
#include "json_output.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/draft_entry.h"
#include "core/content/lexeme.h"
#include "core/content/text_doc.h"
#include "core/gloss/dictionary_lookup.h"
#include "core/gloss/lexicon.h"

#include <QString>
#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace tirvanel::cli {
namespace {

// The `true` says that --text takes a value, the text id. The option may be left out, and
// `draftJson` then answers null.
constexpr OptionSpec options[] = {{"--text", true}};

// Gives null when the lexicon has no result for the word, else the ids of the lexemes found, in
// the order the lookup lists them. The `Lexicon` is built from the bundle for this one lookup.
boost::json::value lexiconJson(const ContentBundle& bundle, const QString& word) {
    const Lexicon lexicon(bundle.lexemes);
    const std::optional<LookupResult> found = lexicon.lookup(word);
    if (!found) {
        return nullptr;
    }
    boost::json::array ids;
    ids.reserve(found->lexemes.size());
    for (const Lexeme* lexeme : found->lexemes) {
        ids.push_back(toJson(lexeme->id));
    }
    return ids;
}

// A text that the bundle neither holds nor has drafts for is a mistyped id:
// answering null would hide the mistake.
bool knowsText(const ContentBundle& bundle, const QString& textId) {
    return bundle.drafts.contains(textId) ||
           std::any_of(bundle.texts.begin(), bundle.texts.end(),
                       [&](const TextDoc& text) { return text.id == textId; });
}

// Null has two causes here: no --text was given, or the text is known but has no draft for this
// word. An unknown text id throws `UsageError` instead, which `main` turns into exit code 64.
boost::json::value draftJson(const ContentBundle& bundle, const std::optional<QString>& textId,
                             const QString& word) {
    if (!textId) {
        return nullptr;
    }
    if (!knowsText(bundle, *textId)) {
        throw UsageError(
            u"tirvanel-cli lookup: no text \"%1\" in the bundle"_qs.arg(*textId).toStdString());
    }
    // A text listed in `bundle.texts` may have no draft map at all, so `knowsText` passing does
    // not make `drafts` non-null. Both pointers are tested before use.
    const DraftMap* drafts = bundle.drafts.find(*textId);
    const DraftEntry* entry = drafts ? drafts->find(word) : nullptr;
    if (!entry) {
        return nullptr;
    }
    return boost::json::object{
        {"lemma", toJson(entry->lemma)}, {"type", toJson(entry->type)},
        {"gloss", toJson(entry->gloss)}, {"nikud", toJson(entry->nikud)},
        {"approved", entry->approved},
    };
}

boost::json::value dictionaryJson(const ContentBundle& bundle, const QString& word) {
    const std::optional<DictionaryAnswer> answer = lookupDictionary(bundle.dictionary, word);
    if (!answer) {
        return nullptr;
    }
    // lookupDictionary answers only for an entry with a gloss.
    return boost::json::object{
        {"lemma", toJson(answer->lemma)},         {"nikud", toJson(answer->nikud)},
        {"gloss", toJson(*answer->entry->gloss)}, {"type", toJson(answer->entry->type)},
        {"approved", answer->entry->approved},
    };
}

// The bundle is read first, so an unreadable one is reported before an unknown --text id. The
// whole object is built before `jsonLine` is called, so an exception from any part leaves no
// half-written document.
int run(const Invocation& invocation, Output& out) {
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    const QString& word = invocation.arguments[1];
    boost::json::object answer{
        {"word", toJson(word)},
        {"lexicon", lexiconJson(bundle, word)},
        {"draft", draftJson(bundle, invocation.option(u"--text"_qs), word)},
        {"dictionary", dictionaryJson(bundle, word)},
    };
    out.jsonLine(answer);
    return 0;
}

}  // namespace

// A const object at namespace scope has internal linkage by default; `extern` lets other source
// files name this command.
extern const Command lookupCommand = {
    .name = "lookup",
    .arguments = "BUNDLE WORD [--text TEXT_ID]",
    .summary = "what the lexicon, the text's drafts and the dictionary say of a word, as JSON",
    .positionalCount = 2,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
