#pragma once

#include "core/content/localized.h"
#include "core/text/word_position.h"

#include <QString>
#include <optional>
#include <vector>

namespace tirvanel {

// What a glossed word is; the order is the order of the labels shown for it.
enum class GlossKind { yiddish, loshnKoydesh, aramaic, abbreviation, phrase };

// The kind that a draft or dictionary entry's origin gives; an unknown origin
// (even "") counts as Yiddish.
GlossKind glossKindOfType(const QString& type);

// What a word (or a phrase) of a passage is, how it is read and what it means
// in this place.
// Every field has an initializer, so a gloss can be written with designated
// initializers naming only the fields that are set.
struct Gloss {
    QString word{};                  // as written; a phrase's words joined by single spaces
    std::optional<QString> lemma{};  // dictionary form, only when it differs from `word`
    std::optional<Localized> lemmaGloss{};
    std::optional<QString> nikud{};  // pointed spelling to show
    Localized gloss{};               // the meaning here
    bool yiddish = false;            // only Yiddish words are asked in the game
    GlossKind kind = GlossKind::yiddish;
    std::optional<QString> expansion{};  // of an abbreviation
    std::optional<QString> pronHint{};
    bool draft = false;           // not yet reviewed
    bool fromDictionary = false;  // the meaning is the dictionary's fallback
    std::optional<QString> lexemeId{};
    // For a phrase, the positions it covers in the phrase's order; none for a word.
    std::optional<std::vector<WordPosition>> positions{};

    // "<lemma, else word>|<Hebrew meaning, else English, else nothing>": names
    // a meaning, so that the asked, missed and tapped words can be stored.
    QString key() const;

    bool operator==(const Gloss&) const = default;
};

}  // namespace tirvanel
