#pragma once

#include "core/catalogue/known_texts.h"
#include "core/content/text_doc.h"

#include <QString>
#include <vector>

namespace tirvanel {

// The catalogue is the listed texts, in listing order (see listedTexts); the
// pointers handed back point into it.
using Catalogue = std::vector<const TextDoc*>;

// Catalogue texts, in catalogue order, that the learner does not know of.
Catalogue newTexts(const Catalogue& catalogue, const KnownTexts& texts);

// Of the new texts, in their order, those not announced yet.
Catalogue unannouncedTexts(const Catalogue& newTexts, const KnownTexts& texts);

// The first catalogue text with this id, or nullptr.
const TextDoc* textById(const Catalogue& catalogue, const QString& id);

}  // namespace tirvanel
