#pragma once

#include "core/content/dictionary.h"

#include <QString>
#include <optional>

namespace tirvanel {

// What the dictionary says of a word.
struct DictionaryAnswer {
    const DictionaryEntry* entry = nullptr;  // points into the dictionary looked up
    QString lemma;                           // the key under which `entry` was found
    std::optional<QString> nikud;            // the pointed spelling to show
};

// The word's entry, found through its inflected form when it is one, else
// under the word itself; none when that entry is missing or has no gloss text.
// The word is taken exactly as written: no normalisation.
std::optional<DictionaryAnswer> lookupDictionary(const Dictionary& dictionary, const QString& word);
// The answer would point into a temporary.
std::optional<DictionaryAnswer> lookupDictionary(const Dictionary&& dictionary,
                                                 const QString& word) = delete;

}  // namespace tirvanel
