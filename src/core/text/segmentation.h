#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace tirvanel {

// One white-space separated piece of a paragraph, as displayed. lead + core +
// trail is the piece unchanged. A non-word keeps the whole piece in `core`.
struct Chunk {
    QString lead;              // edge punctuation split off the start; "" for a non-word
    QString core;              // the piece without lead and trail; keeps inner parentheses
    QString trail;             // edge punctuation split off the end; "" for a non-word
    std::optional<int> index;  // the word index within the paragraph; none for a non-word

    bool operator==(const Chunk&) const = default;
};

// The word a piece stands for: edge punctuation and every parenthesis removed.
// None for a list marker such as "(א)" or "(טו)." and for a piece left empty or
// made only of dashes and ellipses.
std::optional<QString> wordOf(QStringView piece);

// The words of a paragraph in order; a word's index is its position here.
// White space is any Unicode white space (QChar::isSpace).
QStringList words(QStringView text);

// The chunks of a paragraph, one per piece, in order; word chunks carry the
// indexes of words(text). A blank text gives one empty non-word chunk.
std::vector<Chunk> chunks(QStringView text);

}  // namespace tirvanel
