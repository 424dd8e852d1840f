/*
 * Judges whether a word's reading is open from its spelling and gloss kind, and apart from that
 * whether a gloss shows a reading. wordNeedsReadingAid settles some kinds outright and leaves the
 * rest to lettersNeedReadingAid, which drops the points and then scans the letters. No state is
 * kept between calls.
 */
#include "reading_aid.h"

#include <QChar>
#include <QString>
#include <optional>

namespace tirvanel::cli {
namespace {

constexpr char16_t aleph = u'\u05D0';
constexpr char16_t pe = u'\u05E4';

// The maqaf lies inside this range but is kept, since joinsWords must still see it once the points
// are gone.
bool isPoint(char16_t c) {
    return c >= u'\u0591' && c <= u'\u05C7' && c != u'\u05BE';
}

// ו, י and the ligatures װ ױ ײ made of them.
bool isVavOrYud(char16_t c) {
    return c == u'\u05D5' || c == u'\u05D9' || (c >= u'\u05F0' && c <= u'\u05F2');
}

// A geresh (ס׳איז) or a maqaf joins two words: the letter after it begins one.
bool joinsWords(char16_t c) {
    return c == u'\u05F3' || c == u'\'' || c == u'\u05BE' || c == u'-';
}

bool blank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

}  // namespace

bool lettersNeedReadingAid(QStringView word) {
    QString letters;
    for (const QChar c : word) {
        if (!isPoint(c.unicode())) {
            letters.append(c);
        }
    }
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const char16_t c = letters.at(i).unicode();
        if (c == pe) {
            return true;
        }
        if (c != aleph) {
            continue;
        }
        // In איז the aleph at 0 precedes a yud and is passed over; in האט it stands at 1, so the
        // word needs an aid, as does a lone aleph.
        const bool atStart = i == 0 || joinsWords(letters.at(i - 1).unicode());
        const bool silent =
            atStart && i + 1 < letters.size() && isVavOrYud(letters.at(i + 1).unicode());
        if (!silent) {
            return true;
        }
    }
    return false;
}

bool wordNeedsReadingAid(const Gloss* own, QStringView word) {
    switch (own == nullptr ? GlossKind::yiddish : own->kind) {
        case GlossKind::loshnKoydesh:
        case GlossKind::aramaic:
        case GlossKind::abbreviation:
            return true;
        case GlossKind::yiddish:
        case GlossKind::phrase:
            return lettersNeedReadingAid(word);
    }
    return true;
}

bool hasReadingAid(const Gloss& gloss) {
    return !blank(gloss.nikud) || !blank(gloss.pronHint);
}

}  // namespace tirvanel::cli
