/*
 * Collects the distinct Yiddish meanings of a bundle into one list, lexemes first and drafts
 * after.
 */
#include "core/gloss/gloss_pool.h"

#include <QSet>

namespace tirvanel {

std::vector<Localized> glossPool(const ContentBundle& bundle) {
    std::vector<Localized> pool;
    // Only answers whether a meaning was already added; the order lives in the vector, since a
    // QSet keeps none.
    QSet<Localized> seen;
    const auto add = [&](const Localized& gloss) {
        if (!seen.contains(gloss)) {
            seen.insert(gloss);
            pool.push_back(gloss);
        }
    };
    for (const Lexeme& lexeme : bundle.lexemes) {
        if (lexeme.isYiddish()) {
            add(lexeme.gloss);
        }
    }
    // Drafts are keyed by text id; the pool follows the texts' order.
    for (const TextDoc& text : bundle.texts) {
        // A text without drafts gives null here and adds nothing.
        if (const DraftMap* drafts = bundle.drafts.find(text.id)) {
            for (const auto& [form, entry] : *drafts) {
                if (entry.isYiddish()) {
                    add(entry.gloss);
                }
            }
        }
    }
    return pool;
}

}  // namespace tirvanel
