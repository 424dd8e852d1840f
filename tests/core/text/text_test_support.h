#pragma once

#include "core/text/segmentation.h"

#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest prints values through PrintTo, found by argument-dependent lookup:
// show Qt strings as their text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? "" : ", ");
        PrintTo(texts[i], out);
    }
    *out << ']';
}

namespace tirvanel {

inline void PrintTo(const Chunk& chunk, std::ostream* out) {
    *out << "{lead ";
    ::PrintTo(chunk.lead, out);
    *out << ", core ";
    ::PrintTo(chunk.core, out);
    *out << ", trail ";
    ::PrintTo(chunk.trail, out);
    *out << ", index " << (chunk.index ? std::to_string(*chunk.index) : "none") << '}';
}

}  // namespace tirvanel
