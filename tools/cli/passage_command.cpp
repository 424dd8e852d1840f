// `passage BUNDLE PASSAGE_ID`: the view of one passage (paragraphs, chunks,
// the gloss of every glossed word, the words the game may ask, its question)
// as one JSON document.

#include "command.h"
#include "json_output.h"
#include "passage_lookup.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"
#include "core/content/text_doc.h"
#include "core/game/question_builder.h"
#include "core/gloss/gloss.h"
#include "core/gloss/passage_view.h"
#include "core/text/segmentation.h"
#include "core/text/word_position.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <vector>

namespace tirvanel::cli {
namespace {

// These names are part of the JSON output, so renaming one changes what scripts read. The switch
// has no default, which lets a compiler warn when a new kind is not handled.
const char* kindName(GlossKind kind) {
    switch (kind) {
        case GlossKind::yiddish:
            return "yiddish";
        case GlossKind::loshnKoydesh:
            return "loshnKoydesh";
        case GlossKind::aramaic:
            return "aramaic";
        case GlossKind::abbreviation:
            return "abbreviation";
        case GlossKind::phrase:
            return "phrase";
    }
    // Reached only by a value that matches no case above; it keeps the function returning a valid
    // string.
    return "yiddish";
}

// Gives a paragraph twice over: as its plain words, and as chunks that keep the text before and
// after each core in `lead` and `trail`.
boost::json::value paragraphJson(const Paragraph& paragraph) {
    boost::json::array words;
    words.reserve(static_cast<std::size_t>(paragraph.words.size()));
    for (const QString& word : paragraph.words) {
        words.push_back(toJson(word));
    }
    boost::json::array chunks;
    chunks.reserve(paragraph.chunks.size());
    for (const Chunk& chunk : paragraph.chunks) {
        // `index` is optional: a chunk without one is written with null rather than dropped, so
        // the chunks keep their full sequence.
        chunks.push_back(boost::json::object{
            {"lead", toJson(chunk.lead)},
            {"core", toJson(chunk.core)},
            {"trail", toJson(chunk.trail)},
            {"index", chunk.index ? boost::json::value(*chunk.index) : boost::json::value(nullptr)},
        });
    }
    return boost::json::object{
        {"key", toJson(paragraph.key)},
        {"label", toJson(paragraph.label)},
        {"words", std::move(words)},
        {"chunks", std::move(chunks)},
    };
}

// Keeps "no positions" apart from "an empty list": an absent optional becomes null, an empty
// vector becomes []. Each position is written in its key form.
boost::json::value positionsJson(const std::optional<std::vector<WordPosition>>& positions) {
    if (!positions) {
        return nullptr;
    }
    boost::json::array keys;
    keys.reserve(positions->size());
    for (const WordPosition& position : *positions) {
        keys.push_back(toJson(position.key()));
    }
    return keys;
}

// `at` is the position that was asked about, while `positions` is the gloss's own list and may be
// null. `key` is computed by the gloss; the other values are its fields, with `kind` turned into a
// name.
boost::json::value glossJson(const WordPosition& at, const Gloss& gloss) {
    return boost::json::object{
        {"at", toJson(at.key())},
        {"word", toJson(gloss.word)},
        {"lemma", toJson(gloss.lemma)},
        {"lemmaGloss", toJson(gloss.lemmaGloss)},
        {"nikud", toJson(gloss.nikud)},
        {"gloss", toJson(gloss.gloss)},
        {"yiddish", gloss.yiddish},
        {"kind", kindName(gloss.kind)},
        {"expansion", toJson(gloss.expansion)},
        {"pronHint", toJson(gloss.pronHint)},
        {"draft", gloss.draft},
        {"fromDictionary", gloss.fromDictionary},
        {"lexemeId", toJson(gloss.lexemeId)},
        {"positions", positionsJson(gloss.positions)},
        {"key", toJson(gloss.key())},
    };
}

// Takes a pointer because a passage may have no question; null then becomes JSON null. The options
// keep their stored order, since `answerIndex` counts in that order.
boost::json::value questionJson(const ComprehensionQuestion* question) {
    if (question == nullptr) {
        return nullptr;
    }
    boost::json::array options;
    options.reserve(question->options.size());
    for (const Localized& option : question->options) {
        options.push_back(toJson(option));
    }
    return boost::json::object{
        {"question", toJson(question->question)},
        {"options", std::move(options)},
        {"answerIndex", question->answerIndex},
        {"draft", question->draft},
    };
}

// The words the game may ask, in reading order, each by its first position.
boost::json::value askableJson(const PassageView& view) {
    boost::json::array items;
    for (const AskableWord& item : askable(view)) {
        items.push_back(boost::json::object{
            {"at", toJson(item.position.key())},
            {"key", toJson(item.key)},
        });
    }
    return items;
}

// Builds the view, settles the passage number, then gathers paragraphs and glosses before writing
// one object. Nothing is output until all parts exist, so a `ContentError` on the way ends the
// command without a document.
int run(const Invocation& invocation, Output& out) {
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    const PassageView view = viewOfPassage(bundle, invocation.arguments[1]);
    // Declared outside the `try` because the number is needed further down, in the output object.
    // The number is worked out before the rest so that an id yielding none is reported at once.
    int number = 0;
    try {
        number = view.passage().number();
    } catch (const ContentError& error) {
        // Must be a reference to the element inside `bundle.texts`: the subtraction below finds
        // the text's index from its address, which has no meaning for a copy.
        const TextDoc& text = view.doc();
        // Finds the first passage with this id in the text, the same one that `viewOfPassage`
        // picks when an id occurs twice.
        const auto passage = std::find_if(
            text.passages.begin(), text.passages.end(),
            [&view](const Passage& candidate) { return candidate.id == view.passage().id; });
        // Rethrows the same message with the place of the id. For the first passage of the second
        // text the path is "texts[1].passages[0].id".
        throw ContentError(u"texts[%1].passages[%2].id"_qs.arg(&text - bundle.texts.data())
                               .arg(passage - text.passages.begin()),
                           error.message());
    }
    boost::json::array paragraphs;
    paragraphs.reserve(view.paragraphs().size());
    for (const Paragraph& paragraph : view.paragraphs()) {
        paragraphs.push_back(paragraphJson(paragraph));
    }
    boost::json::array glosses;
    // Goes through the words in the view's order and leaves out those without a gloss. Entries
    // therefore have to be matched to words by their `at` key, not by their index in the array.
    for (const PassageWord& word : view.allWords()) {
        if (const Gloss* gloss = view.glossAt(word.position)) {
            glosses.push_back(glossJson(word.position, *gloss));
        }
    }
    // `question` and the optional parts inside the glosses may be null, but the keys of this
    // object are present for every passage, so a script need not test for them.
    out.jsonLine(boost::json::object{
        {"passage", toJson(view.passage().id)},
        {"text", toJson(view.doc().id)},
        {"number", number},
        {"wordCount", view.wordCount()},
        {"paragraphs", std::move(paragraphs)},
        {"glosses", std::move(glosses)},
        {"askable", askableJson(view)},
        {"question", questionJson(view.question())},
    });
    return 0;
}

}  // namespace

// The two positionals are the `arguments[0]` and `arguments[1]` that `run` reads without a size
// check, so `positionalCount` must not drop below 2. The empty `options` means the command
// declares none.
extern const Command passageCommand = {
    .name = "passage",
    .arguments = "BUNDLE PASSAGE_ID",
    .summary = "the view of one passage: paragraphs, chunks, glosses and question, as JSON",
    .positionalCount = 2,
    .options = {},
    .run = run,
};

}  // namespace tirvanel::cli
