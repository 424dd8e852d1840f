#pragma once

#include "core/catalogue/new_texts.h"

#include <QString>
#include <functional>
#include <optional>

namespace tirvanel {

// A passage's stars: 0 for a passage without a progress entry.
using StarsOf = std::function<int(const QString& passageId)>;

// The text the home screen shows: the selected one while it is in the
// catalogue, else the first text with an unfinished passage (fewer than one
// star), else the first text; nullptr only for an empty catalogue.
const TextDoc* homeTextDoc(const Catalogue& catalogue, const std::optional<QString>& selectedId,
                           const StarsOf& starsOf);

}  // namespace tirvanel
