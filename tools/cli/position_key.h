#pragma once

#include "core/text/word_position.h"

#include <QString>
#include <optional>

namespace tirvanel::cli {

// The word position of a key "<section>:<n>:<index>" (split at the last
// colon, the index plain decimal digits that fit an int, the paragraph key
// with a colon of its own); none for any other form.
std::optional<WordPosition> parsePositionKey(const QString& key);

}  // namespace tirvanel::cli
