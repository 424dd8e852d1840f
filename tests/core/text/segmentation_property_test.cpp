// Properties that hold for every paragraph: of the shipped bundle and of a
// seeded random text. The random pieces are also checked against a model of
// the rules written with regular expressions, so the scanner is compared with
// a second, independent reading of the same patterns.

#include "text_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/random.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace tirvanel {
namespace {

// The Unicode White_Space characters, listed out rather than taken from \s,
// whose meaning varies between regular-expression engines.
const QString kWhiteSpace =
    u"\\t\\n\\x{0B}\\f\\r \\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}"
    u"\\x{202F}\\x{205F}\\x{3000}"_qs;

struct Model {
    QRegularExpression space{u"[%1]+"_qs.arg(kWhiteSpace)};
    QRegularExpression enumerator{u"^\\([א-ת]{1,2}\\)[.,:;]?$"_qs};
    QRegularExpression edgeStart{u"^[\"'\\x{05F4}(\\[{«„“*]+"_qs};
    QRegularExpression edgeEnd{u"[\"\\x{05F4}?!,.:;)\\]}»“”…*]+$"_qs};
    QRegularExpression parens{u"[()]"_qs};
    QRegularExpression dashes{u"^[\\-־–—…]+$"_qs};

    QStringList pieces(const QString& text) const {
        QString trimmed = text;
        trimmed.remove(QRegularExpression(u"^[%1]+|[%1]+$"_qs.arg(kWhiteSpace)));
        return trimmed.split(space);
    }

    std::optional<QString> wordOf(const QString& piece) const {
        if (enumerator.match(piece).hasMatch()) {
            return std::nullopt;
        }
        QString word = piece;
        word.remove(edgeStart);
        word.remove(edgeEnd);
        word.remove(parens);
        if (word.isEmpty() || dashes.match(word).hasMatch()) {
            return std::nullopt;
        }
        return word;
    }

    std::vector<Chunk> chunks(const QString& text) const {
        std::vector<Chunk> result;
        int counter = 0;
        for (const QString& piece : pieces(text)) {
            if (!wordOf(piece)) {
                result.push_back({{}, piece, {}, {}});
                continue;
            }
            const QString lead = edgeStart.match(piece).captured();
            const QString rest = piece.mid(lead.size());
            const QString trail = edgeEnd.match(rest).captured();
            result.push_back({lead, rest.chopped(trail.size()), trail, counter++});
        }
        return result;
    }
};

QString withoutWhiteSpace(const QString& text) {
    QString result;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            result.append(c);
        }
    }
    return result;
}

// The properties every paragraph has, whatever its content.
void checkParagraph(const QString& text) {
    SCOPED_TRACE(text.toStdString());
    const QStringList expectedWords = words(text);
    const std::vector<Chunk> all = chunks(text);
    ASSERT_FALSE(all.empty());

    QStringList chunkWords;
    QStringList pieces;
    QString concatenated;
    for (const Chunk& chunk : all) {
        const QString piece = chunk.lead + chunk.core + chunk.trail;
        pieces.append(piece);
        concatenated += piece;
        EXPECT_EQ(chunk.index.has_value(), wordOf(piece).has_value()) << piece.toStdString();
        if (chunk.index) {
            EXPECT_EQ(*chunk.index, chunkWords.size());
            // The looked-up word is the displayed core without its parentheses.
            QString word = chunk.core;
            word.remove(u'(').remove(u')');
            EXPECT_EQ(wordOf(piece), word);
            chunkWords.append(word);
        } else {
            EXPECT_TRUE(chunk.lead.isEmpty());
            EXPECT_TRUE(chunk.trail.isEmpty());
        }
    }
    EXPECT_EQ(chunkWords, expectedWords);
    // White space between pieces is not kept in the chunks, so the paragraph
    // comes back exactly only up to white space: with one plain space between
    // pieces it is the text with its white space collapsed, and the parts
    // alone are every other character of the text in order.
    EXPECT_EQ(pieces.join(u' '), text.simplified());
    EXPECT_EQ(concatenated, withoutWhiteSpace(text));
}

TEST(SegmentationProperties, HoldForEveryParagraphOfTheBundle) {
    const ContentBundle bundle =
        readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json"));
    const Model model;
    int paragraphs = 0;
    for (const TextDoc& text : bundle.texts) {
        for (const TextSection& section : text.sections) {
            for (const QString& paragraph : section.paragraphs) {
                checkParagraph(paragraph);
                EXPECT_EQ(chunks(paragraph), model.chunks(paragraph));
                EXPECT_FALSE(words(paragraph).isEmpty());
                ++paragraphs;
            }
        }
    }
    EXPECT_GT(paragraphs, 0);
}

// Pieces drawn from letters of every kind, each punctuation mark of the
// patterns, list markers and white space of every kind.
class RandomText {
public:
    explicit RandomText(std::uint64_t seed) : random_(seed) {}

    QString paragraph() {
        QString text = space(true);
        const std::uint64_t pieces = drawBelow(random_, 12);
        for (std::uint64_t i = 0; i < pieces; ++i) {
            text += piece();
            text += space(i + 1 == pieces);
        }
        return text;
    }

private:
    QString pick(const QStringList& from) {
        return from.at(static_cast<qsizetype>(drawBelow(random_, from.size())));
    }

    QString space(bool mayBeEmpty) {
        static const QStringList spaces = {
            u" "_qs,      u" "_qs,      u" "_qs,      u"\t"_qs,     u"\n"_qs,     u"\r\n"_qs,
            u"\u00A0"_qs, u"\u2002"_qs, u"\u2009"_qs, u"\u200A"_qs, u"\u202F"_qs, u"\u205F"_qs,
            u"\u3000"_qs, u"\u2028"_qs, u"\u0085"_qs, u"\u1680"_qs,
        };
        QString result;
        const std::uint64_t n = drawBelow(random_, 3) + (mayBeEmpty ? 0 : 1);
        for (std::uint64_t i = 0; i < n; ++i) {
            result += pick(spaces);
        }
        return result;
    }

    QString piece() {
        static const QStringList markers = {u"(א)"_qs,  u"(טו)."_qs, u"(ך):"_qs, u"(בג);"_qs,
                                            u"(א),"_qs, u"(אבג)"_qs, u"(א)!"_qs};
        static const QStringList letters = {
            u"א"_qs, u"ב"_qs, u"ש"_qs, u"ת"_qs,  u"ך"_qs, u"װ"_qs, u"ײ"_qs, u"אָ"_qs,      u"פֿ"_qs,
            u"a"_qs, u"Z"_qs, u"7"_qs, u"0"_qs,  u"𝔸"_qs, u"😀"_qs, u"־"_qs, u"-"_qs,      u"—"_qs,
            u"–"_qs, u"…"_qs, u"'"_qs, u"\""_qs, u"״"_qs, u"׳"_qs, u"("_qs, u")"_qs,      u"["_qs,
            u"]"_qs, u"{"_qs, u"}"_qs, u"«"_qs,  u"»"_qs, u"„"_qs, u"“"_qs, u"”"_qs,      u"*"_qs,
            u"."_qs, u","_qs, u":"_qs, u";"_qs,  u"?"_qs, u"!"_qs, u"_"_qs, u"\u200B"_qs,
        };
        if (drawBelow(random_, 8) == 0) {
            return pick(markers);
        }
        QString result;
        const std::uint64_t n = drawBelow(random_, 6) + 1;
        for (std::uint64_t i = 0; i < n; ++i) {
            result += pick(letters);
        }
        return result;
    }

    Random random_;
};

TEST(SegmentationProperties, HoldForRandomParagraphsAndMatchTheModel) {
    RandomText generator(20261215);
    const Model model;
    int wordsSeen = 0;
    int nonWordsSeen = 0;
    for (int i = 0; i < 400; ++i) {
        const QString text = generator.paragraph();
        checkParagraph(text);
        const std::vector<Chunk> actual = chunks(text);
        ASSERT_EQ(actual, model.chunks(text)) << text.toStdString();
        for (const Chunk& chunk : actual) {
            (chunk.index ? wordsSeen : nonWordsSeen) += 1;
        }
    }
    // The draw reaches both kinds of piece, so the comparison covers both paths.
    EXPECT_GT(wordsSeen, 500);
    EXPECT_GT(nonWordsSeen, 100);
}

}  // namespace
}  // namespace tirvanel
