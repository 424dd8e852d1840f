#pragma once

#include <QHashFunctions>
#include <QString>
#include <compare>

namespace tirvanel {

// A word of a text: its index among the words of a paragraph and that
// paragraph's key. Compared by value, so it serves as a map or set key
// (std::map/std::set through <=>, QHash/QSet through qHash).
struct WordPosition {
    int index = 0;
    QString para;  // paragraph key "<section id>:<n>"

    // The word position key "<para>:<index>" that the content's marks use.
    QString key() const;

    bool operator==(const WordPosition&) const = default;
    // Paragraph key first, then index: the words of a paragraph sort together.
    std::strong_ordering operator<=>(const WordPosition& other) const;

    friend size_t qHash(const WordPosition& position, size_t seed = 0) noexcept {
        return qHashMulti(seed, position.para, position.index);
    }
};

}  // namespace tirvanel
