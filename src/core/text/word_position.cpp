/*
 * Builds a position's key and orders positions by paragraph key as plain text, so "a:10" sorts
 * before "a:2", then by index.
 */
#include "core/text/word_position.h"

namespace tirvanel {

QString WordPosition::key() const {
    return para + u':' + QString::number(index);
}

std::strong_ordering WordPosition::operator<=>(const WordPosition& other) const {
    const int byPara = para.compare(other.para);
    if (byPara != 0) {
        return byPara < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    return index <=> other.index;
}

}  // namespace tirvanel
