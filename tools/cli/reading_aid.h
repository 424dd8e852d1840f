#pragma once

#include "core/gloss/gloss.h"

#include <QStringView>

namespace tirvanel::cli {

// Whether the letters of a Yiddish word leave its reading open in the texts'
// unpointed spelling: an aleph may be a, o or a silent separator, except the
// silent aleph that opens a word before ו or י (און, איז, אויף, אייביק); a פ
// may be p or f (ף is always f). A geresh or maqaf inside a word starts a new
// word (ס׳איז). Points already on the letters are passed over.
bool lettersNeedReadingAid(QStringView word);

// Whether one word, glossed on its own as `own` (nullptr: no gloss, so
// Yiddish), needs a pointing or a pronunciation hint before a learner can
// read it: every Loshn-Koydesh, Aramaic and abbreviated word, and a Yiddish
// word whose letters need one. A phrase needs one when any of its words does.
bool wordNeedsReadingAid(const Gloss* own, QStringView word);

// Whether the gloss shows how the word is read: a pointed spelling or a
// pronunciation hint that is not blank.
bool hasReadingAid(const Gloss& gloss);

}  // namespace tirvanel::cli
