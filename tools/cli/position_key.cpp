/*
 * Turns a written position key back into a `WordPosition`, answering none instead of throwing when
 * the form is wrong.
 */
#include "position_key.h"

#include <QStringView>
#include <algorithm>

namespace tirvanel::cli {

std::optional<WordPosition> parsePositionKey(const QString& key) {
    // "a:3:12" splits at its last colon into paragraph key "a:3" and index 12; "a:12" has no
    // second colon and gives none.
    const qsizetype colon = key.lastIndexOf(u':');
    // The paragraph key before the index has a colon of its own.
    if (colon <= 0 || colon + 1 == key.size() || key.lastIndexOf(u':', colon - 1) <= 0) {
        return std::nullopt;
    }
    const QStringView digits = QStringView(key).mid(colon + 1);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    bool ok = false;
    // Digits alone may still overflow an int, as 2147483648 does; `ok` is then false.
    const int index = digits.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return WordPosition{index, key.left(colon)};
}

}  // namespace tirvanel::cli
