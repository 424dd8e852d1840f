#pragma once

#include "core/text/segmentation.h"

#include <QSet>
#include <QString>
#include <span>
#include <vector>

namespace tirvanel {

// One piece of the text shown around an asked word.
struct ContextSegment {
    QString text;
    bool highlighted = false;

    bool operator==(const ContextSegment&) const = default;
};

// The sentence around the words `indexes` of a paragraph cut into `chunks`:
// from after the previous sentence end to the next one, at most 7 chunks on
// either side, with "… " / " …" where the sentence is cut. A highlighted word
// gives its lead (when any), its core (highlighted) and its trail, the trail
// always present so that it carries the space to the next chunk.
// Throws std::invalid_argument when no chunk has one of the indexes.
std::vector<ContextSegment> sentenceContext(std::span<const Chunk> chunks,
                                            const QSet<int>& indexes);

}  // namespace tirvanel
