#pragma once

#include "synth_random.h"

#include <string>
#include <string_view>
#include <vector>

namespace tirvanel::synth {

// One sound of a made-up Yiddish word: how it is written plain and pointed,
// how it is transliterated, and which reading rule it exercises.
struct Sound {
    std::string_view plain{};
    std::string_view pointed{};
    std::string_view translit{};
    std::string_view rule{};
    bool vowel = false;
    // Shapes at the end of a word ("" when the letter has none).
    std::string_view finalPlain{};
    std::string_view finalPointed{};
    std::string_view finalRule{};
    // A vowel spelt with vov or yud takes a silent alef at the start of a word.
    bool alefAtStart = false;
};

// The sounds a word may be made of; the reading stages use smaller ones.
struct Palette {
    std::vector<const Sound*> onsets;
    // Two-consonant onsets, taken now and then.
    std::vector<const Sound*> clusters;
    std::vector<const Sound*> nuclei;
    std::vector<const Sound*> codas;
};

// A made-up word kept as its sounds, so that inflections and misreadings are
// spelt again with the right initial and final letters.
struct SynthWord {
    std::vector<const Sound*> sounds;
    // Writes the tsvey-yudn as the ligature in plain spelling.
    bool ligature = false;

    std::string plain() const;
    std::string pointed() const;
    std::string translit() const;
    // Keys of the reading rules the word exercises, each once, in order.
    std::vector<std::string> rules() const;
    bool endsInVowel() const { return !sounds.empty() && sounds.back()->vowel; }
};

// A Hebrew-Aramaic word with a hint of how it is said.
struct HolyWord {
    std::string spelling;
    std::string pronHint;
};

// Makes Yiddish-like words, Loshn-Koydesh-like words and gloss phrases.
class WordMaker {
public:
    explicit WordMaker(SynthRandom& random) : random_(random) {}

    static const Palette& fullPalette();
    // The palette of a reading stage (1 to 4): each stage adds letters.
    static const Palette& stagePalette(int stage);

    SynthWord yiddish(int minSyllables, int maxSyllables, const Palette& palette);
    SynthWord yiddish() { return yiddish(1, 3, fullPalette()); }
    // A regular inflection of a stem (ending, or ge-...-t participle).
    SynthWord inflect(const SynthWord& stem);
    // The same word with one sound read wrongly, and the rule it misreads;
    // false when no sound of the word has a known confusion.
    bool misread(const SynthWord& word, SynthWord& wrong, std::string& rule);

    HolyWord holy();

    std::string hebrewPhrase(int words);
    std::string englishPhrase(int words);
    std::string hebrewWord();
    std::string englishWord();

private:
    SynthRandom& random_;
};

// Hebrew letter numbers for labels: 1 gives alef, 2 bet, and so on (up to 22).
std::string hebrewLetter(int number);

}  // namespace tirvanel::synth
