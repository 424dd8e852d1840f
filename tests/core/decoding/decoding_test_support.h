#pragma once

#include "core/content/decoding_content.h"
#include "core/decoding/reading_progress.h"

#include <QString>
#include <initializer_list>
#include <ostream>
#include <vector>

// GoogleTest finds PrintTo by argument-dependent lookup: QString's lives in
// the global namespace, the records' in ours.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tirvanel {

inline void PrintTo(const ReadingProgress& progress, std::ostream* out) {
    *out << progress.toJson().toStdString();
}

// A practice word whose readings are derived from its id, with `distractors`
// wrong readings focused on the rules "f1", "f2", ...
inline DecodeWord practiceWord(const QString& id, int stage = 1, int distractors = 3,
                               std::initializer_list<QString> sources = {}) {
    DecodeWord word;
    word.id = id;
    word.word = id;
    word.stage = stage;
    word.pointed = id + u"-pointed"_qs;
    word.translit = id + u"-translit"_qs;
    for (int i = 1; i <= distractors; ++i) {
        const QString n = QString::number(i);
        word.distractors.push_back({id + u"-wrong"_qs + n, id + u"-wt"_qs + n, u"f"_qs + n});
    }
    word.sources = sources;
    return word;
}

inline std::vector<QString> idsOf(const std::vector<DecodeWord>& words) {
    std::vector<QString> ids;
    for (const DecodeWord& word : words) {
        ids.push_back(word.id);
    }
    return ids;
}

}  // namespace tirvanel
