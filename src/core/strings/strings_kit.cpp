/*
 * Gives the shared interface pieces their wording: tags, tour buttons, and the close and back
 * labels. All are fixed texts from pick except the word-kind label, which first matches a kind
 * name and then picks the language.
 */
#include "core/strings/strings.h"

// The interface kit's own texts: the kind and draft tags, the guided tour.

namespace tirvanel {

QString S::draft() const {
    return pick(u"טיוטה", u"draft");
}

QString S::draftNote() const {
    return pick(u"תרגום אוטומטי שטרם נבדק", u"Automatic translation, not yet reviewed");
}

QString S::dictionaryGloss() const {
    return pick(u"פירוש מילוני", u"Dictionary meaning");
}

QString S::glossKind(const QString& kind) const {
    // The names are compared exactly, including case. "yiddish" has no branch of its own and
    // reaches the last return, as an empty name does, so a new kind shows as Yiddish until it gets
    // a branch here.
    if (kind == u"loshnKoydesh") {
        return pick(u"לשון הקודש", u"Lashon Hakodesh");
    }
    if (kind == u"aramaic") {
        return pick(u"ארמית", u"Aramaic");
    }
    if (kind == u"abbreviation") {
        return pick(u"ראשי תיבות", u"Abbreviation");
    }
    if (kind == u"phrase") {
        return pick(u"ביטוי", u"Phrase");
    }
    return pick(u"יידיש", u"Yiddish");
}

QString S::tourNext() const {
    return pick(u"הבא", u"Next");
}

QString S::tourSkip() const {
    return pick(u"דלגו", u"Skip");
}

QString S::tourDone() const {
    return pick(u"בואו נתחיל", u"Let's start");
}

QString S::close() const {
    return pick(u"סגירה", u"Close");
}

QString S::back() const {
    return pick(u"חזרה", u"Back");
}

}  // namespace tirvanel
