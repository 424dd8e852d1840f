#pragma once

#include "core/content/content_bundle.h"

#include <QString>
#include <vector>

namespace tirvanel::cli {

// Problems of a bundle that reads but can never show as meant (`check
// --lint`), one message per problem in bundle order, each naming its place,
// printed as "warning: <message>" lines: text ids not "tx_" and a name,
// passage ids not their text's slug, "/" and two digits (no route reaches
// either); marks, overrides, sentences and
// phrases at positions their paragraph lacks; passages whose from/to names no
// paragraph, whose view cannot be built, or whose words have no gloss;
// duplicate passage ids; questions for a passage their text does not have.
// Passages without a question, without a word the game can ask, or with words
// that no sentence translates; words (phrases too) whose gloss card shows no
// reading, neither a nikud nor a pronHint, where one is needed: every
// Loshn-Koydesh, Aramaic and abbreviated word, a Yiddish word whose letters
// need one (lettersNeedReadingAid), a phrase any of whose words does; named
// once per text and word form, at its first place. Sentences and questions
// that show nothing; then the reading section (lintReading).
std::vector<QString> lintBundle(const ContentBundle& bundle);

// Practice words whose rules, wrong readings' focus or sources name nothing,
// that offer no wrong reading, or whose sentence never shows them; appended
// to `warnings`.
void lintReading(const ContentBundle& bundle, std::vector<QString>& warnings);

}  // namespace tirvanel::cli
