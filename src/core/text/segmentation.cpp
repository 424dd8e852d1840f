#include "core/text/segmentation.h"

namespace tirvanel {
namespace {

// Every character below is in the BMP and none is a surrogate, so testing one
// UTF-16 unit at a time never splits a letter outside the BMP: its halves
// simply match nothing.

bool isEdgeStart(QChar c) {
    switch (c.unicode()) {
        case u'"':
        case u'\'':
        case u'\u05F4':  // gershayim
        case u'(':
        case u'[':
        case u'{':
        case u'\u00AB':  // «
        case u'\u201E':  // „
        case u'\u201C':  // “
        case u'*':
            return true;
        default:
            return false;
    }
}

// No apostrophe here: one that ends a piece is a geresh-like mark of an
// abbreviation and belongs to the word.
bool isEdgeEnd(QChar c) {
    switch (c.unicode()) {
        case u'"':
        case u'\u05F4':  // gershayim
        case u'?':
        case u'!':
        case u',':
        case u'.':
        case u':':
        case u';':
        case u')':
        case u']':
        case u'}':
        case u'\u00BB':  // »
        case u'\u201C':  // “
        case u'\u201D':  // ”
        case u'\u2026':  // …
        case u'*':
            return true;
        default:
            return false;
    }
}

bool isDash(QChar c) {
    switch (c.unicode()) {
        case u'-':
        case u'\u05BE':  // maqaf
        case u'\u2013':  // en dash
        case u'\u2014':  // em dash
        case u'\u2026':  // …
            return true;
        default:
            return false;
    }
}

bool isHebrewLetter(QChar c) {
    return c.unicode() >= u'\u05D0' && c.unicode() <= u'\u05EA';
}

// A whole piece "(" + one or two Hebrew letters + ")" + at most one of . , : ;
// Counting UTF-16 units counts letters here, as every accepted one is in the BMP.
bool isEnumerator(QStringView piece) {
    qsizetype n = piece.size();
    if (n > 0) {
        const char16_t last = piece[n - 1].unicode();
        if (last == u'.' || last == u',' || last == u':' || last == u';') {
            --n;
        }
    }
    if (n < 3 || n > 4 || piece[0] != u'(' || piece[n - 1] != u')') {
        return false;
    }
    for (qsizetype i = 1; i < n - 1; ++i) {
        if (!isHebrewLetter(piece[i])) {
            return false;
        }
    }
    return true;
}

qsizetype edgeStartLength(QStringView piece) {
    qsizetype n = 0;
    while (n < piece.size() && isEdgeStart(piece[n])) {
        ++n;
    }
    return n;
}

qsizetype edgeEndLength(QStringView rest) {
    qsizetype n = 0;
    while (n < rest.size() && isEdgeEnd(rest[rest.size() - 1 - n])) {
        ++n;
    }
    return n;
}

// Calls `piece(view)` for each white-space separated piece of the trimmed
// text; a blank text is one empty piece.
template <class Fn>
void forEachPiece(QStringView text, Fn piece) {
    text = text.trimmed();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            piece(text.sliced(start, i - start));
            while (i + 1 < text.size() && text[i + 1].isSpace()) {
                ++i;
            }
            start = i + 1;
        }
    }
    piece(text.sliced(start));
}

}  // namespace

std::optional<QString> wordOf(QStringView piece) {
    if (isEnumerator(piece)) {
        return std::nullopt;
    }
    piece = piece.sliced(edgeStartLength(piece));
    piece.chop(edgeEndLength(piece));
    QString word;
    word.reserve(piece.size());
    bool onlyDashes = true;
    for (const QChar c : piece) {
        if (c != u'(' && c != u')') {
            word.append(c);
            onlyDashes = onlyDashes && isDash(c);
        }
    }
    if (word.isEmpty() || onlyDashes) {
        return std::nullopt;
    }
    return word;
}

QStringList words(QStringView text) {
    QStringList result;
    forEachPiece(text, [&result](QStringView piece) {
        if (std::optional<QString> word = wordOf(piece)) {
            result.append(std::move(*word));
        }
    });
    return result;
}

std::vector<Chunk> chunks(QStringView text) {
    std::vector<Chunk> result;
    int counter = 0;
    forEachPiece(text, [&result, &counter](QStringView piece) {
        if (!wordOf(piece)) {
            result.push_back(Chunk{QString(), piece.toString(), QString(), std::nullopt});
            return;
        }
        const QStringView lead = piece.first(edgeStartLength(piece));
        const QStringView rest = piece.sliced(lead.size());
        const qsizetype trail = edgeEndLength(rest);
        result.push_back(Chunk{lead.toString(), rest.first(rest.size() - trail).toString(),
                               rest.last(trail).toString(), counter++});
    });
    return result;
}

}  // namespace tirvanel
