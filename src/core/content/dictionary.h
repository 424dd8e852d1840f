#pragma once

#include "core/content/localized.h"
#include "core/content/ordered_map.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>

namespace tirvanel {

struct DictionaryEntry {
    // Origin: "יידיש", "לשון הקודש", "ארמית" or "ראשי תיבות"; others count as Yiddish.
    QString type;
    std::optional<Localized> gloss;  // absent when the document has none
    std::optional<QString> nikud;    // pointed spelling of the lemma
    bool approved = false;

    static DictionaryEntry fromJson(const boost::json::value& value);
};

// What the dictionary knows of an inflected word form.
struct DictionaryForm {
    QString lemma;
    std::optional<QString> nikud;
};

struct Dictionary {
    OrderedMap<DictionaryEntry> lemmas;
    OrderedMap<DictionaryForm> forms;  // word form to its lemma

    // Null gives the empty dictionary.
    static Dictionary fromJson(const boost::json::value& value);
};

}  // namespace tirvanel
