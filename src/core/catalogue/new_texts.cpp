/*
 * Filters the catalogue by the learner's id sets in two steps: the result of newTexts is the input
 * for unannouncedTexts.
 */
#include "core/catalogue/new_texts.h"

#include <algorithm>
#include <iterator>

namespace tirvanel {

namespace {

// Keeps the input order and copies only pointers, so the texts must outlive the result.
Catalogue without(const Catalogue& texts, const std::set<QString>& ids) {
    Catalogue kept;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(kept),
                 [&](const TextDoc* text) { return !ids.contains(text->id); });
    return kept;
}

}  // namespace

Catalogue newTexts(const Catalogue& catalogue, const KnownTexts& texts) {
    return without(catalogue, texts.known);
}

// Checks only the announced set; given the whole catalogue, it would also return known texts that
// were never announced.
Catalogue unannouncedTexts(const Catalogue& newTexts, const KnownTexts& texts) {
    return without(newTexts, texts.announced);
}

const TextDoc* textById(const Catalogue& catalogue, const QString& id) {
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const TextDoc* text) { return text->id == id; });
    return found == catalogue.end() ? nullptr : *found;
}

}  // namespace tirvanel
