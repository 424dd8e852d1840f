#pragma once

#include "core/content/decoding_content.h"
#include "core/content/dictionary.h"
#include "core/content/draft_entry.h"
#include "core/content/lexeme.h"
#include "core/content/ordered_map.h"
#include "core/content/text_doc.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <vector>

namespace tirvanel {

// Word form to the draft gloss of that form.
using DraftMap = OrderedMap<DraftEntry>;

// All learning content, read once at start-up and never changed; the app holds
// it as std::shared_ptr<const ContentBundle>.
struct ContentBundle {
    std::vector<Lexeme> lexemes;  // "units" then "lexicon", duplicates kept
    QString version;
    std::vector<TextDoc> texts;
    OrderedMap<DraftMap> drafts;  // text id to its draft glosses
    Dictionary dictionary;
    DecodingContent reading;

    // Reads the whole bundle; throws ContentError with the JSON path of the
    // first failure.
    static ContentBundle fromJson(const boost::json::value& value);

    // The first text, in bundle order, with a passage of this id; nullptr if none.
    const TextDoc* textOfPassage(const QString& passageId) const;
};

}  // namespace tirvanel
