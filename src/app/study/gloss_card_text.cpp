/*
 * Turns one gloss into the strings of its card in the interface language, with absent optional
 * parts left as empty strings. The gloss kind is first turned into a fixed name, by which the
 * strings then look up its label.
 */
#include "app/study/gloss_card_text.h"

namespace tirvanel {

QString glossKindName(GlossKind kind) {
    switch (kind) {
        case GlossKind::yiddish:
            return u"yiddish"_qs;
        case GlossKind::loshnKoydesh:
            return u"loshnKoydesh"_qs;
        case GlossKind::aramaic:
            return u"aramaic"_qs;
        case GlossKind::abbreviation:
            return u"abbreviation"_qs;
        case GlossKind::phrase:
            return u"phrase"_qs;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can still warn about a kind without a case.
    return u"yiddish"_qs;
}

GlossCardText glossCardText(const Gloss& gloss, const S& strings) {
    GlossCardText text;
    text.key = gloss.key();
    text.word = gloss.word;
    text.nikud = gloss.nikud.value_or(QString());
    if (gloss.lemma) {
        text.lemmaLine = strings.dictionaryForm(*gloss.lemma);
        if (gloss.lemmaGloss) {
            const std::optional<QString>& own =
                strings.lang() == AppLang::he ? gloss.lemmaGloss->he : gloss.lemmaGloss->en;
            // Exact comparison: a meaning equal to the lemma would only print the same word on
            // both sides of the dash.
            if (own && !own->isEmpty() && *own != *gloss.lemma) {
                text.lemmaLine += u" — "_qs + *own;
            }
        }
    }
    text.expansion = gloss.expansion.value_or(QString());
    text.meaning = gloss.gloss.of(strings.lang()).value_or(QString());
    if (gloss.pronHint) {
        text.pronunciation = strings.pronunciation() + u": "_qs + *gloss.pronHint;
    }
    text.kindLabel = strings.glossKind(glossKindName(gloss.kind));
    text.fromDictionary = gloss.fromDictionary;
    text.draft = gloss.draft;
    return text;
}

}  // namespace tirvanel
