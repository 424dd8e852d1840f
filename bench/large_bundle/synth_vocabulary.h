#pragma once

#include "synth_random.h"
#include "synth_words.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace tirvanel::synth {

enum class LexemeKind { yiddish, loshnKoydesh, abbreviation };

// What the texts need to know of a lexeme to use its words and mark its senses.
struct LexemeInfo {
    std::string id;
    std::string hasidic;
    std::vector<std::string> forms;
    std::vector<std::string> senseIds;
    LexemeKind kind = LexemeKind::yiddish;
};

struct VocabularySize {
    int lexemes = 50'000;
    int units = 50;
    int lexemesPerUnit = 200;
    int lexiconGroups = 8;
    int lemmas = 20'000;
    int forms = 100'000;
};

// The lexicon and the dictionary, both as JSON and as what the texts draw from.
struct Vocabulary {
    std::vector<LexemeInfo> lexemes;
    std::vector<std::size_t> yiddish;
    std::vector<std::size_t> loshnKoydesh;
    std::vector<std::size_t> abbreviations;
    // Keys of the dictionary's "forms" and of its glossed "lemmas", in order.
    std::vector<std::string> dictionaryForms;
    std::vector<std::string> glossedLemmas;
    std::size_t lemmaCount = 0;
    // Every spelling in use, so that words made later (drafts) stay apart.
    std::unordered_set<std::string> spellings;

    boost::json::array units;
    boost::json::array lexicon;
    boost::json::object dictionary;
};

Vocabulary makeVocabulary(SynthRandom& random, WordMaker& maker, const VocabularySize& size);

// A Hebrew abbreviation from the initials of the given words: gershayim before
// the last letter, or an apostrophe after a short one.
std::string abbreviate(const std::vector<std::string>& words, bool apostrophe);

}  // namespace tirvanel::synth
