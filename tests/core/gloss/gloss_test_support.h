/*
 * Shared helpers for the gloss tests: a short way to build a Localized, and printers that make
 * failed comparisons readable. GoogleTest finds a PrintTo by argument-dependent lookup, so the
 * overloads must stay in the namespace of the types they print. They are inline because more than
 * one test file includes them.
 */
#pragma once

#include "../strings/qstring_printer.h"

#include "core/content/localized.h"
#include "core/gloss/gloss.h"
#include "core/gloss/sentence_context.h"

#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace tirvanel {

// A text left out stays absent, which is not the same as an empty one.
inline Localized loc(std::optional<QString> he, std::optional<QString> en = std::nullopt) {
    Localized text;
    text.he = std::move(he);
    text.en = std::move(en);
    return text;
}

inline void PrintTo(const Localized& text, std::ostream* out) {
    *out << '{' << (text.he ? '"' + text.he->toStdString() + '"' : "-") << " / "
         << (text.en ? '"' + text.en->toStdString() + '"' : "-") << '}';
}

inline void PrintTo(const Gloss& gloss, std::ostream* out) {
    // Prints an absent value as a bare dash and an empty one as a pair of quotes, so the two can
    // be told apart in a failure.
    const auto text = [](const std::optional<QString>& value) {
        return value ? '"' + value->toStdString() + '"' : std::string("-");
    };
    *out << "\n  word \"" << gloss.word.toStdString() << "\", lemma " << text(gloss.lemma)
         << ", lemmaGloss ";
    if (gloss.lemmaGloss) {
        PrintTo(*gloss.lemmaGloss, out);
    } else {
        *out << '-';
    }
    *out << ", nikud " << text(gloss.nikud) << ", gloss ";
    PrintTo(gloss.gloss, out);
    *out << "\n  yiddish " << gloss.yiddish << ", kind " << static_cast<int>(gloss.kind)
         << ", expansion " << text(gloss.expansion) << ", pronHint " << text(gloss.pronHint)
         << ", draft " << gloss.draft << ", fromDictionary " << gloss.fromDictionary
         << ", lexemeId " << text(gloss.lexemeId) << ", positions ";
    if (gloss.positions) {
        for (const WordPosition& position : *gloss.positions) {
            *out << position.key().toStdString() << ' ';
        }
    } else {
        *out << '-';
    }
}

// Brackets mark a highlighted segment, quotes a plain one; both make leading and trailing spaces
// visible.
inline void PrintTo(const ContextSegment& segment, std::ostream* out) {
    *out << (segment.highlighted ? "[" : "\"") << segment.text.toStdString()
         << (segment.highlighted ? "]" : "\"");
}

}  // namespace tirvanel
