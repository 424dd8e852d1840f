/*
 * Finds a passage by id and builds its view, adding the passage's place to errors that come
 * without one.
 */
#include "passage_lookup.h"

#include "core/content/content_error.h"
#include "core/gloss/lexicon.h"

#include <cstddef>

namespace tirvanel::cli {

PassageView buildView(const ContentBundle& bundle, const TextDoc& text, const Passage& passage,
                      const Lexicon& lexicon, const QString& passagePath) {
    try {
        return PassageView::build(bundle, text, passage, lexicon);
    } catch (const ContentError& error) {
        // An error that already has a path is rethrown unchanged, since its own place is more
        // precise than the passage's.
        if (!error.path().isEmpty()) {
            throw;
        }
        throw ContentError(passagePath, error.message());
    }
}

PassageView viewOfPassage(const ContentBundle& bundle, const QString& passageId) {
    for (std::size_t t = 0; t < bundle.texts.size(); ++t) {
        const TextDoc& text = bundle.texts[t];
        for (std::size_t p = 0; p < text.passages.size(); ++p) {
            if (text.passages[p].id == passageId) {
                // The first match in bundle order wins, and the lexicon is built only once there
                // is one.
                return buildView(bundle, text, text.passages[p], Lexicon(bundle.lexemes),
                                 u"texts[%1].passages[%2]"_qs.arg(t).arg(p));
            }
        }
    }
    throw ContentError(QString(), u"no passage %1"_qs.arg(passageId));
}

}  // namespace tirvanel::cli
