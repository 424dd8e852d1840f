#pragma once

#include "core/content/lexeme.h"

#include <QHash>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace tirvanel {

// A successful lexicon lookup.
struct LookupResult {
    std::vector<const Lexeme*> lexemes;  // never empty, in index order; the first is the default
};

// Spelling to the lexemes found under it, built once from the bundle's lexemes.
//
// The index holds pointers into the vector it was built from: that vector (the
// bundle's, which is never changed) must outlive the index and every
// LookupResult taken from it.
class Lexicon {
public:
    Lexicon() = default;
    explicit Lexicon(const std::vector<Lexeme>& lexemes);
    // The index would point into a temporary.
    explicit Lexicon(std::vector<Lexeme>&&) = delete;

    // The lexemes that have `spelling` as headword or among their forms, in
    // bundle order, each record once; empty when none has.
    std::span<const Lexeme* const> byForm(const QString& spelling) const;

    // The word itself (any kind of lexeme); else the word without one to three
    // leading prefix letters, where only Loshn-Koydesh words and abbreviations
    // count. The word is taken exactly as written: no normalisation.
    std::optional<LookupResult> lookup(const QString& word) const;

private:
    // The lists of all spellings lie back to back in `lists_`: the list of
    // slot s is lists_[starts_[s], starts_[s + 1]). One array instead of a
    // vector per spelling keeps building cheap for large bundles.
    QHash<QString, qsizetype> slotOf_;
    std::vector<qsizetype> starts_;
    std::vector<const Lexeme*> lists_;

    std::span<const Lexeme* const> listOf(qsizetype slot) const;
};

}  // namespace tirvanel
