#pragma once

#include "core/content/content_bundle.h"
#include "core/gloss/passage_view.h"

#include <QString>

namespace tirvanel::cli {

// The view of the passage `passageId` of the bundle (the first text holding
// it). Throws ContentError "no passage <id>" when no text has it, and the
// ContentError met while building, always naming a place: an error that the
// core gives without a path is given the passage's path.
PassageView viewOfPassage(const ContentBundle& bundle, const QString& passageId);

// PassageView::build, where a ContentError without a path is given
// `passagePath` ("texts[0].passages[1]") so that every error names a place.
PassageView buildView(const ContentBundle& bundle, const TextDoc& text, const Passage& passage,
                      const Lexicon& lexicon, const QString& passagePath);

}  // namespace tirvanel::cli
