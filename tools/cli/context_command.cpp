// `context BUNDLE PASSAGE_ID POSITION [POSITION...]`: the sentence shown
// around some words of a passage, as the game shows it around an asked word.

#include "command.h"
#include "json_output.h"
#include "passage_lookup.h"
#include "position_key.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/gloss/passage_view.h"
#include "core/gloss/sentence_context.h"
#include "core/text/word_position.h"

#include <QString>
#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tirvanel::cli {
namespace {

[[noreturn]] void contextUsageError(const QString& problem) {
    throw UsageError((u"tirvanel-cli context: "_qs + problem).toStdString());
}

// Whether the view has a paragraph with this key and enough words for the index. Indexes count
// from 0, so a paragraph of five words ends at index 4.
bool isWordOf(const PassageView& view, const WordPosition& position) {
    return std::any_of(view.paragraphs().begin(), view.paragraphs().end(),
                       [&position](const Paragraph& paragraph) {
                           return paragraph.key == position.para &&
                                  position.index < paragraph.words.size();
                       });
}

int run(const Invocation& invocation, Output& out) {
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    const PassageView view = viewOfPassage(bundle, invocation.arguments[1]);
    std::vector<WordPosition> positions;
    // The first two positionals are the bundle and the passage id; the rest are positions. The
    // syntax of a key is checked before its place in the passage, so that each mistake gets its
    // own message.
    for (const QString& key : invocation.arguments.mid(2)) {
        const std::optional<WordPosition> position = parsePositionKey(key);
        if (!position) {
            contextUsageError(u"\"%1\" is not a word position key (PARAGRAPH:INDEX)"_qs.arg(key));
        }
        // The catch below relies on this check: without it, a position outside the view could be
        // reported as a mix of paragraphs.
        if (!isWordOf(view, *position)) {
            contextUsageError(u"\"%1\" is not a word of passage %2"_qs.arg(key, view.passage().id));
        }
        positions.push_back(*position);
    }
    // Declared outside the try block so that the result can be used after it, and the block covers
    // nothing but the call whose exception is translated.
    std::vector<ContextSegment> segments;
    try {
        segments = view.contextOf(positions);
    } catch (const std::invalid_argument&) {
        // Every position is a word of the view, so only a second paragraph is left.
        contextUsageError(u"the positions must be words of one paragraph"_qs);
    }
    // The segments go out as one array on a single line, in the order contextOf() gives them, each
    // with its text and whether it is highlighted.
    boost::json::array result;
    result.reserve(segments.size());
    for (const ContextSegment& segment : segments) {
        result.push_back(boost::json::object{{"text", toJson(segment.text)},
                                             {"highlighted", segment.highlighted}});
    }
    out.jsonLine(result);
    return 0;
}

}  // namespace

// Three positionals with lastRepeats mean at least three, so run() can read the first two by index
// and has at least one position to look up.
extern const Command contextCommand = {
    .name = "context",
    .arguments = "BUNDLE PASSAGE_ID POSITION [POSITION...]",
    .summary = "the sentence context around words of a passage (positions \"para:index\"), as JSON",
    .positionalCount = 3,
    .lastRepeats = true,
    .options = {},
    .run = run,
};

}  // namespace tirvanel::cli
