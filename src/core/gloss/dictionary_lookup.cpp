#include "core/gloss/dictionary_lookup.h"

#include "core/content/localized.h"

namespace tirvanel {

namespace {

bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

std::optional<DictionaryAnswer> lookupDictionary(const Dictionary& dictionary,
                                                 const QString& word) {
    // A known form goes to its lemma only: if that lemma has no entry, the
    // form is not tried as a lemma of its own.
    const DictionaryForm* form = dictionary.forms.find(word);
    const QString& lemma = form ? form->lemma : word;

    const DictionaryEntry* entry = dictionary.lemmas.find(lemma);
    if (!entry || !entry->gloss || (!hasText(entry->gloss->he) && !hasText(entry->gloss->en))) {
        return std::nullopt;
    }
    return DictionaryAnswer{
        .entry = entry,
        .lemma = lemma,
        .nikud = form && form->nikud ? form->nikud : entry->nikud,
    };
}

}  // namespace tirvanel
