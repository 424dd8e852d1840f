// Cutting paragraph text into words and chunks: every edge of the patterns.

#include "text_test_support.h"

#include <gtest/gtest.h>
#include <QString>
#include <optional>
#include <vector>

namespace tirvanel {
namespace {

const std::optional<QString> none;

struct WordCase {
    const char16_t* piece;
    std::optional<QString> word;
};

TEST(WordOf, CutsEdgesAndParentheses) {
    const std::vector<WordCase> cases = {
        {u"שלום", u"שלום"_qs},
        {u"", none},
        // Quotation marks and punctuation at the edges.
        {u"„בראשית", u"בראשית"_qs},
        {u"אלקים“.", u"אלקים"_qs},
        {u"פרעגט:", u"פרעגט"_qs},
        {u"מצוה?!", u"מצוה"_qs},
        {u"«ווארט»", u"ווארט"_qs},
        {u"“word”", u"word"_qs},
        {u"“word“", u"word"_qs},  // U+201C opens and closes
        {u"\"quoted\",", u"quoted"_qs},
        {u"[1]", u"1"_qs},
        {u"{x};", u"x"_qs},
        {u"*הערה", u"הערה"_qs},
        {u"הערה*", u"הערה"_qs},
        {u"]word", u"]word"_qs},  // "]" only ends a piece
        {u"word[", u"word["_qs},  // "[" only starts one
        {u"«word«", u"word«"_qs},
        {u"»word»", u"»word"_qs},
        {u"„word„", u"word„"_qs},
        {u"word…", u"word"_qs},
        {u"…word", u"…word"_qs},
        {u"a.b", u"a.b"_qs},  // inner punctuation stays
        // Gershayim wraps a quotation and also marks an abbreviation.
        {u"״ווארט״", u"ווארט"_qs},
        {u"רש״י", u"רש״י"_qs},
        {u"רש״י.", u"רש״י"_qs},
        {u"״רש״י״", u"רש״י"_qs},
        {u"תשנ״ב)", u"תשנ״ב"_qs},
        // Apostrophe: lost at the start, kept at the end; geresh is never an edge.
        {u"'ס", u"ס"_qs},
        {u"ר'", u"ר'"_qs},
        {u"'ר'", u"ר'"_qs},
        {u"גאט'ס", u"גאט'ס"_qs},
        {u"ה׳", u"ה׳"_qs},
        {u"ה׳“", u"ה׳"_qs},
        {u"׳ה", u"׳ה"_qs},
        // Parentheses anywhere are dropped from the word.
        {u"ווא(ס)", u"וואס"_qs},
        {u"(ווארט)", u"ווארט"_qs},
        {u"word(", u"word"_qs},
        {u")word", u"word"_qs},
        {u"(\"x\")", u"x"_qs},
        {u"()", none},
        {u"(", none},
        {u"((", none},
        {u")", none},
        // List markers: one or two Hebrew letters in parentheses, at most one of . , : ;
        {u"(א)", none},
        {u"(טו)", none},
        {u"(ת)", none},
        {u"(ךם)", none},
        {u"(א).", none},
        {u"(א),", none},
        {u"(טו):", none},
        {u"(א);", none},
        {u"(אבג)", u"אבג"_qs},
        {u"(א)!", u"א"_qs},
        {u"(א)..", u"א"_qs},
        {u"(א).,", u"א"_qs},
        {u"(װ)", u"װ"_qs},  // U+05F0 lies past tav
        {u"(a)", u"a"_qs},
        {u"(1)", u"1"_qs},
        {u"(1).", u"1"_qs},
        {u"(א", u"א"_qs},
        {u"א)", u"א"_qs},
        {u"((א))", u"א"_qs},
        {u"[א]", u"א"_qs},
        {u"(אָ)", u"אָ"_qs},  // a pointed letter is two code points
        // Dashes, maqaf and ellipses alone are not words; inside one they stay.
        {u"-", none},
        {u"־", none},
        {u"–", none},
        {u"—", none},
        {u"…", none},
        {u"--", none},
        {u"—…־", none},
        {u"(—)", none},
        {u"(-)", none},
        {u"—.", none},
        {u"„—“", none},
        {u"בית־המקדש", u"בית־המקדש"_qs},
        {u"-א-", u"-א-"_qs},
        {u"—א", u"—א"_qs},
        {u"_", u"_"_qs},
        {u"‐", u"‐"_qs},  // U+2010 hyphen is not among the dashes
        // Only edge punctuation.
        {u"...", none},
        {u"?!", none},
        {u"\"", none},
        {u"„“", none},
        {u"''", none},
        {u"'", none},
        {u"*", none},
        {u"(…)", none},
        {u"״", none},
        // Digits, Latin and pointing marks are ordinary letters.
        {u"5752", u"5752"_qs},
        {u"1.", u"1"_qs},
        {u"3.14", u"3.14"_qs},
        {u"Torah,", u"Torah"_qs},
        {u"פֿון", u"פֿון"_qs},
        {u"בְּרֵאשִׁית", u"בְּרֵאשִׁית"_qs},
        {u"„אָ“", u"אָ"_qs},
        // Letters outside the BMP (surrogate pairs) are kept whole.
        {u"𝔸", u"𝔸"_qs},
        {u"(𝔸)", u"𝔸"_qs},
        {u"(א𝔸)", u"א𝔸"_qs},
        {u"„😀“.", u"😀"_qs},
        {u"𝔸—", u"𝔸—"_qs},
    };
    for (const WordCase& c : cases) {
        const QString piece = QString::fromUtf16(c.piece);
        SCOPED_TRACE(piece.toStdString());
        EXPECT_EQ(wordOf(piece), c.word);
    }
}

// Every Unicode white-space character, one at a time.
constexpr char16_t kWhiteSpaces[] = {
    u'\t',     u'\n',     u'\v',     u'\f',     u'\r',     u' ',      u'\u0085',
    u'\u00A0', u'\u1680', u'\u2000', u'\u2001', u'\u2002', u'\u2003', u'\u2004',
    u'\u2005', u'\u2006', u'\u2007', u'\u2008', u'\u2009', u'\u200A', u'\u2028',
    u'\u2029', u'\u202F', u'\u205F', u'\u3000',
};

TEST(Words, AnyWhiteSpaceSeparatesLikeOneSpace) {
    const QStringList expected = {u"די"_qs, u"תורה"_qs, u"הייבט"_qs};
    ASSERT_EQ(words(u"די תורה הייבט"), expected);
    for (const char16_t space : kWhiteSpaces) {
        const QString s(QChar{space});
        SCOPED_TRACE(QString::number(space, 16).toStdString());
        // Leading, trailing and repeated, alone and mixed with a plain space.
        EXPECT_EQ(words(s + u"די"_qs + s + s + u"תורה"_qs + s + u' ' + u"הייבט"_qs + s), expected);
        EXPECT_EQ(words(u"די"_qs + s + u"תורה"_qs + s + u"הייבט"_qs), expected);
        EXPECT_EQ(chunks(s + u"די"_qs + s + s + u"תורה"_qs + s + u"הייבט"_qs + s).size(), 3U);
    }
}

TEST(Words, InvisibleMarksThatAreNotWhiteSpaceDoNotSeparate) {
    // Zero-width space, word joiner, byte order mark, Mongolian vowel separator
    // and the information separators U+001C..U+001F are not white space.
    for (const char16_t mark : {u'\u200B', u'\u2060', u'\uFEFF', u'\u180E', u'\u001C', u'\u001F'}) {
        const QString m(QChar{mark});
        SCOPED_TRACE(QString::number(mark, 16).toStdString());
        EXPECT_EQ(words(u"א"_qs + m + u"ב"_qs), QStringList{u"א"_qs + m + u"ב"_qs});
        EXPECT_EQ(words(m), QStringList{m});
    }
}

TEST(Words, KeepsOnlyWordsInOrder) {
    EXPECT_EQ(words(u"(א) „וירא אליו ה׳“ — דער (ב). אויבערשטער … רש״י פרעגט: ווא(ס) ..."),
              (QStringList{u"וירא"_qs, u"אליו"_qs, u"ה׳"_qs, u"דער"_qs, u"אויבערשטער"_qs,
                           u"רש״י"_qs, u"פרעגט"_qs, u"וואס"_qs}));
    EXPECT_EQ(words(u"— … (א)"), QStringList());
}

TEST(Words, BlankTextIsOneEmptyNonWordChunk) {
    const std::vector<Chunk> blank = {Chunk{}};
    for (const char16_t* text : {u"", u" ", u"\u00A0\t\n", u"\u3000\u2028"}) {
        const QString t = QString::fromUtf16(text);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(words(t), QStringList());
        EXPECT_EQ(chunks(t), blank);
    }
}

struct ChunksCase {
    const char16_t* text;
    std::vector<Chunk> chunks;
};

TEST(Chunks, SplitEdgesOffWordsAndKeepNonWordsWhole) {
    const std::vector<ChunksCase> cases = {
        {u"„בראשית ברא אלקים“.",
         {{u"„"_qs, u"בראשית"_qs, {}, 0}, {{}, u"ברא"_qs, {}, 1}, {{}, u"אלקים"_qs, u"“."_qs, 2}}},
        // A closing parenthesis at the end is trailing punctuation; inner ones stay in the core.
        {u"(א) ווא(ס) ס(ע)ט — ...",
         {{{}, u"(א)"_qs, {}, {}},
          {{}, u"ווא(ס"_qs, u")"_qs, 0},
          {{}, u"ס(ע)ט"_qs, {}, 1},
          {{}, u"—"_qs, {}, {}},
          {{}, u"..."_qs, {}, {}}}},
        {u"(\"x\")", {{u"(\""_qs, u"x"_qs, u"\")"_qs, 0}}},
        {u"*הערה*", {{u"*"_qs, u"הערה"_qs, u"*"_qs, 0}}},
        {u"'ר' רש״י.", {{u"'"_qs, u"ר'"_qs, {}, 0}, {{}, u"רש״י"_qs, u"."_qs, 1}}},
        {u"״רש״י״", {{u"״"_qs, u"רש״י"_qs, u"״"_qs, 0}}},
        {u"word( )word", {{{}, u"word("_qs, {}, 0}, {{}, u")word"_qs, {}, 1}}},
        {u"(אבג). (א)! (א).",
         {{u"("_qs, u"אבג"_qs, u")."_qs, 0},
          {u"("_qs, u"א"_qs, u")!"_qs, 1},
          {{}, u"(א)."_qs, {}, {}}}},
        {u"(—) -א- (…)",
         {{{}, u"(—)"_qs, {}, {}}, {{}, u"-א-"_qs, {}, 0}, {{}, u"(…)"_qs, {}, {}}}},
        {u"\u00A0א\u2009\u2009ב\n", {{{}, u"א"_qs, {}, 0}, {{}, u"ב"_qs, {}, 1}}},
        {u"„𝔸𝔹“ 😀", {{u"„"_qs, u"𝔸𝔹"_qs, u"“"_qs, 0}, {{}, u"😀"_qs, {}, 1}}},
    };
    for (const ChunksCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(chunks(text), c.chunks);
    }
}

}  // namespace
}  // namespace tirvanel
