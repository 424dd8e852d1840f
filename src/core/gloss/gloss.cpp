/*
 * Maps an origin label to a gloss kind by exact comparison and builds the key that identifies a
 * meaning.
 */
#include "core/gloss/gloss.h"

namespace tirvanel {

// Never yields GlossKind::phrase, which no label here stands for.
GlossKind glossKindOfType(const QString& type) {
    if (type == u"לשון הקודש") {
        return GlossKind::loshnKoydesh;
    }
    if (type == u"ארמית") {
        return GlossKind::aramaic;
    }
    if (type == u"ראשי תיבות") {
        return GlossKind::abbreviation;
    }
    return GlossKind::yiddish;
}

QString Gloss::key() const {
    return lemma.value_or(word) + u'|' + gloss.toString();
}

}  // namespace tirvanel
