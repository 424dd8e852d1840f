/*
 * Checks the practice words of the reading section against the vowel rules and texts they refer
 * to, and adds a warning for each mismatch. It never stops at a problem, so one word can give
 * several warnings. They come out in word order, and within a word in the order of the checks.
 */
#include "lint.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace tirvanel::cli {
namespace {

// Whether the practice screen finds the word among the sentence's pieces:
// a piece equal to it once , . : ; ? ! are removed.
bool showsHighlighted(const QString& sentence, const QString& word) {
    // Static, so the pattern is built once and not for each word checked.
    static const QRegularExpression punctuation(u"[,.:;?!]"_qs);
    const QStringList pieces = sentence.split(u' ');
    // `piece` is taken by value because `remove` changes it. The piece "kumt," matches the word
    // "kumt", but a word that itself holds a space or one of these marks can never match.
    return std::any_of(pieces.begin(), pieces.end(),
                       [&word](QString piece) { return piece.remove(punctuation) == word; });
}

}  // namespace

void lintReading(const ContentBundle& bundle, std::vector<QString>& warnings) {
    const DecodingContent& reading = bundle.reading;
    // Collected once up front, so each source below is a set lookup instead of a search through
    // the texts.
    QSet<QString> textIds;
    for (const TextDoc& text : bundle.texts) {
        textIds.insert(text.id);
    }
    for (std::size_t i = 0; i < reading.words.size(); ++i) {
        const DecodeWord& word = reading.words[i];
        const QString path = u"reading.words[%1] (%2)"_qs.arg(i).arg(word.id);
        for (const QString& key : word.vowels) {
            if (!reading.vowels.contains(key)) {
                warnings.push_back(u"%1: no vowel rule \"%2\""_qs.arg(path, key));
            }
        }
        if (word.distractors.empty()) {
            warnings.push_back(path + u": no wrong reading to offer"_qs);
        }
        for (std::size_t d = 0; d < word.distractors.size(); ++d) {
            const QString& focus = word.distractors[d].focus;
            if (!reading.vowels.contains(focus)) {
                warnings.push_back(
                    u"%1.distractors[%2]: focus \"%3\" names no vowel rule"_qs.arg(path).arg(d).arg(
                        focus));
            }
        }
        for (const QString& source : word.sources) {
            if (!textIds.contains(source)) {
                warnings.push_back(u"%1: source \"%2\" is not a text"_qs.arg(path, source));
            }
        }
        // A word without a sentence is allowed and gives no warning.
        if (word.sentence && !showsHighlighted(*word.sentence, word.word)) {
            warnings.push_back(
                u"%1: \"%2\" is not a word of its sentence, so nothing is highlighted"_qs.arg(
                    path, word.word));
        }
    }
}

}  // namespace tirvanel::cli
