#pragma once

#include "core/content/localized.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>

namespace tirvanel {

// A gloss prepared for one word form of one text, for a word that the lexicon
// does not cover.
struct DraftEntry {
    QString lemma;
    QString type;  // origin, as DictionaryEntry::type
    Localized gloss;
    std::optional<QString> expansion;
    std::optional<QString> nikud;
    std::optional<Localized> lemmaGloss;  // absent when the document has none
    bool approved = false;

    static DraftEntry fromJson(const boost::json::value& value);

    bool isYiddish() const { return type == u"יידיש"; }
};

}  // namespace tirvanel
