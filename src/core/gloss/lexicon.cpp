#include "core/gloss/lexicon.h"

#include <QChar>
#include <QStringView>
#include <algorithm>
#include <cstddef>

namespace tirvanel {

namespace {

// The one-letter words Yiddish writes joined to a Loshn-Koydesh word or an
// abbreviation: and, the, in, to, from, that, as, of.
bool isPrefixLetter(char32_t letter) {
    switch (letter) {
        case U'ו':
        case U'ה':
        case U'ב':
        case U'ל':
        case U'מ':
        case U'ש':
        case U'כ':
        case U'ד':
            return true;
        default:
            return false;
    }
}

// The UTF-16 length of the code point at `at`: a surrogate pair is one letter.
qsizetype letterWidth(QStringView text, qsizetype at) {
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

qsizetype letterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += letterWidth(text, at)) {
        ++count;
    }
    return count;
}

char32_t letterAt(QStringView text, qsizetype at) {
    return letterWidth(text, at) == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1])
                                      : text[at].unicode();
}

}  // namespace

Lexicon::Lexicon(const std::vector<Lexeme>& lexemes) {
    std::size_t spellings = 0;
    for (const Lexeme& lexeme : lexemes) {
        spellings += 1 + lexeme.forms.size();
    }
    slotOf_.reserve(static_cast<qsizetype>(spellings));

    // First every (slot, lexeme) pair in bundle order, then a counting sort
    // by slot, which keeps that order within each list.
    struct Pair {
        qsizetype slot;
        const Lexeme* lexeme;
    };
    std::vector<Pair> pairs;
    pairs.reserve(spellings);
    std::vector<const Lexeme*> lastOfSlot;
    for (const Lexeme& lexeme : lexemes) {
        const auto add = [&](const QString& spelling) {
            const qsizetype slotsBefore = slotOf_.size();
            qsizetype& slot = slotOf_[spelling];
            if (slotOf_.size() != slotsBefore) {
                slot = slotsBefore;
                lastOfSlot.push_back(nullptr);
            }
            // A record's spellings are all added before the next record's, so
            // a record already under this spelling is its list's last one: a
            // single comparison finds the repeat. Equal copies are other
            // records and are kept.
            const auto s = static_cast<std::size_t>(slot);
            if (lastOfSlot[s] != &lexeme) {
                lastOfSlot[s] = &lexeme;
                pairs.push_back({slot, &lexeme});
            }
        };
        add(lexeme.hasidic);
        for (const QString& form : lexeme.forms) {
            add(form);
        }
    }

    starts_.assign(lastOfSlot.size() + 1, 0);
    for (const Pair& pair : pairs) {
        ++starts_[static_cast<std::size_t>(pair.slot) + 1];
    }
    for (std::size_t s = 1; s < starts_.size(); ++s) {
        starts_[s] += starts_[s - 1];
    }
    std::vector<qsizetype> next(starts_.begin(), starts_.end() - 1);
    lists_.resize(pairs.size());
    for (const Pair& pair : pairs) {
        lists_[static_cast<std::size_t>(next[static_cast<std::size_t>(pair.slot)]++)] = pair.lexeme;
    }
}

std::span<const Lexeme* const> Lexicon::listOf(qsizetype slot) const {
    const auto s = static_cast<std::size_t>(slot);
    return std::span<const Lexeme* const>(lists_).subspan(
        static_cast<std::size_t>(starts_[s]),
        static_cast<std::size_t>(starts_[s + 1] - starts_[s]));
}

std::span<const Lexeme* const> Lexicon::byForm(const QString& spelling) const {
    const auto found = slotOf_.constFind(spelling);
    return found == slotOf_.cend() ? std::span<const Lexeme* const>() : listOf(found.value());
}

std::optional<LookupResult> Lexicon::lookup(const QString& word) const {
    if (const auto exact = byForm(word); !exact.empty()) {
        return LookupResult{{exact.begin(), exact.end()}};
    }

    // At most three prefix letters, and the rest keeps at least two letters.
    const qsizetype maxPrefix = std::min<qsizetype>(3, letterCount(word) - 2);
    qsizetype restStart = 0;
    for (qsizetype i = 1; i <= maxPrefix; ++i) {
        if (!isPrefixLetter(letterAt(word, restStart))) {
            return std::nullopt;
        }
        restStart += letterWidth(word, restStart);

        // A prefix letter joins only Loshn-Koydesh words and abbreviations.
        LookupResult result;
        for (const Lexeme* lexeme : byForm(word.sliced(restStart))) {
            if (!lexeme->isYiddish()) {
                result.lexemes.push_back(lexeme);
            }
        }
        if (!result.lexemes.empty()) {
            return result;
        }
    }
    return std::nullopt;
}

}  // namespace tirvanel
