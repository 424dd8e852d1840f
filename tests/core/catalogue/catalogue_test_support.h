#pragma once

#include "core/catalogue/new_texts.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tirvanel {

inline void PrintTo(const KnownTexts& texts, std::ostream* os) {
    const auto print = [os](const std::set<QString>& ids) {
        *os << '[' << sortedIds(ids).join(u", ").toStdString() << ']';
    };
    *os << "known ";
    print(texts.known);
    *os << " announced ";
    print(texts.announced);
}

}  // namespace tirvanel

namespace tirvanel::test {

// A text with the given passage numbers (a text of the catalogue always has
// at least one).
inline TextDoc catalogueText(const QString& id, int passages = 1) {
    TextDoc doc;
    doc.id = id;
    for (int n = 1; n <= passages; ++n) {
        doc.passages.push_back(
            Passage{.id = id + u"/0"_qs + QString::number(n), .from = {}, .to = {}});
    }
    return doc;
}

inline Catalogue catalogueOf(const std::vector<TextDoc>& texts) {
    Catalogue catalogue;
    for (const TextDoc& text : texts) {
        catalogue.push_back(&text);
    }
    return catalogue;
}

inline QStringList idsOf(const Catalogue& texts) {
    QStringList ids;
    for (const TextDoc* text : texts) {
        ids.append(text->id);
    }
    return ids;
}

}  // namespace tirvanel::test
