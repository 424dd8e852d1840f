#pragma once

#include "core/content/localized.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tirvanel {

// The text before its first white space, "(" or ","; "" for a missing text
// and for one that begins with such a character. Two meanings that share a
// first word read too much alike to stand as each other's wrong choice.
QString firstWord(const std::optional<QString>& text);

// A meaning with neither a Hebrew nor an English text (both missing or
// empty): shown as a choice it would be a blank button.
bool isBlankMeaning(const Localized& meaning);

// A meaning's first Hebrew and English words as numbers, so that comparing
// them across tens of thousands of meanings costs no string compares.
struct FirstWordIds {
    int he = -1;
    int en = -1;
};

// The gloss pool made ready once for every round that draws from it: each
// meaning once (first copy kept), blank meanings dropped since they are never
// offered, and each meaning's first words worked out.
class GlossPoolIndex {
public:
    GlossPoolIndex() = default;
    explicit GlossPoolIndex(const std::vector<Localized>& pool);

    const std::vector<Localized>& meanings() const { return meanings_; }
    const std::vector<FirstWordIds>& firstWords() const { return firstWords_; }
    // The place of `meaning` in meanings(), or -1.
    int indexOf(const Localized& meaning) const;
    // The id of a first word that some meaning of the pool has, or -1.
    int wordId(const QString& word) const;
    int wordIdCount() const { return static_cast<int>(wordIds_.size()); }

private:
    std::vector<Localized> meanings_;
    std::vector<FirstWordIds> firstWords_;
    QHash<Localized, int> places_;
    QHash<QString, int> wordIds_;
};

// The wrong choices of one round: the meanings of the passage's own askable
// words first, then the pool's, each meaning once where it first comes, none
// of them blank.
class DistractorPool {
public:
    DistractorPool(const GlossPoolIndex& index, const std::vector<Localized>& leading);
    // The meanings point into `leading_`: a copy would point into the original.
    DistractorPool(const DistractorPool&) = delete;
    DistractorPool& operator=(const DistractorPool&) = delete;
    DistractorPool(DistractorPool&&) = default;
    DistractorPool& operator=(DistractorPool&&) = default;

    std::size_t size() const { return meanings_.size(); }
    const Localized& at(std::size_t place) const { return *meanings_[place]; }

    // Replaces `out` with the places, in pool order, of the meanings that may
    // stand beside `meaning` as wrong choices: those that differ from it in
    // both the first Hebrew and the first English word (an equal meaning
    // shares both, so it never passes).
    void candidatesFor(const Localized& meaning, std::vector<std::uint32_t>& out) const;

private:
    int wordId(const QString& word) const;

    const GlossPoolIndex* index_;
    std::vector<Localized> leading_;
    QHash<QString, int> leadingWordIds_;  // first words of `leading_` the index lacks
    std::vector<const Localized*> meanings_;
    std::vector<FirstWordIds> firstWords_;
};

}  // namespace tirvanel
