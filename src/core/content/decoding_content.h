#pragma once

#include "core/content/localized.h"
#include "core/content/ordered_map.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>
#include <vector>

namespace tirvanel {

// How one vowel letter or letter group is read.
struct VowelRule {
    QString key;      // its key in "vowels", e.g. "אַ", "וי"
    Localized name;   // the description, from the rule's own "he" and "en"
    Localized nikud;  // name of the matching pointing sign
    QString sound;
    QString example;
    QString glyph;    // the letters to display; the key when not given
    bool lk = false;  // belongs to the Loshn-Koydesh reading table
    // What the letter corresponds to; a value that begins with "◌" is a
    // pointing sign written on a dotted circle.
    std::optional<QString> from;
    bool consonant = false;

    static VowelRule fromJson(const QString& key, const boost::json::value& value);
};

// A wrong reading offered beside the right one.
struct Distractor {
    QString pointed;
    QString translit;
    QString focus;  // key of the VowelRule that the wrong reading misreads
};

// A word of the reading practice.
struct DecodeWord {
    QString id;
    QString word;
    int stage = 0;
    std::vector<QString> vowels;  // keys of the VowelRules the word exercises
    QString pointed;
    QString translit;
    Localized gloss;
    std::vector<Distractor> distractors;
    std::optional<QString> eyAy;  // how "יי" is read in this word
    bool draft = true;            // unlike every other record, a draft unless marked otherwise
    bool lk = false;
    std::optional<QString> sentence;
    std::vector<QString> sources;  // ids of the texts the word comes from

    static DecodeWord fromJson(const boost::json::value& value);
};

// The material of the reading practice (the bundle's "reading").
struct DecodingContent {
    OrderedMap<VowelRule> vowels;  // by key, in document order
    std::vector<DecodeWord> words;

    static DecodingContent fromJson(const boost::json::value& value);
};

}  // namespace tirvanel
