#pragma once

#include "core/content/localized.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>
#include <vector>

namespace tirvanel {

struct Sense {
    QString id;
    Localized gloss;
};

// A lexicon entry.
struct Lexeme {
    QString id;
    QString hasidic;  // the headword in the spelling of the texts
    Localized gloss;
    QString pos;                 // part of speech; "abbr" marks an abbreviation
    std::vector<QString> forms;  // further spellings and inflections
    std::vector<Sense> senses;
    bool loshnKoydesh = false;
    std::optional<QString> pronHint;
    std::optional<QString> expansion;
    bool draft = false;

    static Lexeme fromJson(const boost::json::value& value);

    bool isAbbreviation() const { return pos == u"abbr"; }
    bool isYiddish() const { return !loshnKoydesh && !isAbbreviation(); }
};

}  // namespace tirvanel
