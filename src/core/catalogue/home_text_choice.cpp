/*
 * Tries the choices in order and returns the first that applies, asking the caller's callback for
 * stars. The result is a pointer from the catalogue, not a copy.
 */
#include "core/catalogue/home_text_choice.h"

#include <algorithm>

namespace tirvanel {

namespace {

// A text without passages counts as finished, since any_of is false on an empty range.
bool hasUnfinishedPassage(const TextDoc& text, const StarsOf& starsOf) {
    return std::any_of(text.passages.begin(), text.passages.end(),
                       [&](const Passage& passage) { return starsOf(passage.id) < 1; });
}

}  // namespace

const TextDoc* homeTextDoc(const Catalogue& catalogue, const std::optional<QString>& selectedId,
                           const StarsOf& starsOf) {
    if (catalogue.empty()) {
        return nullptr;
    }
    // An id no longer in the catalogue falls through to the search below.
    if (selectedId) {
        if (const TextDoc* selected = textById(catalogue, *selectedId)) {
            return selected;
        }
    }
    const auto unfinished =
        std::find_if(catalogue.begin(), catalogue.end(),
                     [&](const TextDoc* text) { return hasUnfinishedPassage(*text, starsOf); });
    return unfinished == catalogue.end() ? catalogue.front() : *unfinished;
}

}  // namespace tirvanel
