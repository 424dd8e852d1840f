// Which words the lint asks a reading aid for: the letter rule of Yiddish
// words, every Loshn-Koydesh, Aramaic and abbreviated word, and what counts
// as an aid on the gloss card.

#include "reading_aid.h"

#include "core/gloss/gloss.h"

#include <gtest/gtest.h>
#include <QString>
#include <optional>

namespace {

using tirvanel::Gloss;
using tirvanel::GlossKind;
using tirvanel::cli::hasReadingAid;
using tirvanel::cli::lettersNeedReadingAid;
using tirvanel::cli::wordNeedsReadingAid;

TEST(ReadingAidLetters, AlephAndPe) {
    const struct {
        const char16_t* word;
        bool needs;
    } cases[] = {
        // The silent aleph that opens a word before ו or י.
        {u"און", false},
        {u"איז", false},
        {u"אויף", false},
        {u"אייביק", false},
        {u"אױף", false},  // the ligatures ױ and ײ count as their letters
        {u"אײביק", false},
        {u"ס׳איז", false},  // after a geresh or a maqaf a new word begins
        {u"מיט־אונדז", false},
        // Any other aleph: before a consonant, inside, at the end, alone.
        {u"אז", true},
        {u"אַז", true},  // points on it change nothing
        {u"וואס", true},
        {u"וואוינען", true},
        {u"דא", true},
        {u"א", true},
        // פ may be p or f; a final ף is only f.
        {u"פון", true},
        {u"שפעט", true},
        {u"אויפן", true},
        {u"הוף", false},
        // Nothing open.
        {u"מיט", false},
        {u"ווי", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(lettersNeedReadingAid(word), c.needs);
    }
}

TEST(ReadingAidWords, EveryNonYiddishWordNeedsOne) {
    const struct {
        std::optional<GlossKind> kind;  // none: a word without a gloss
        const char16_t* word;
        bool needs;
    } cases[] = {
        {GlossKind::loshnKoydesh, u"תורה", true},
        {GlossKind::aramaic, u"מילתא", true},
        {GlossKind::abbreviation, u"רש״י", true},
        {GlossKind::yiddish, u"מיט", false},
        {GlossKind::yiddish, u"פון", true},
        {std::nullopt, u"פון", true},
        {std::nullopt, u"מיט", false},
    };
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(word.toStdString());
        const Gloss gloss{.word = word, .kind = c.kind.value_or(GlossKind::yiddish)};
        EXPECT_EQ(wordNeedsReadingAid(c.kind ? &gloss : nullptr, word), c.needs);
    }
}

TEST(ReadingAidWords, APointingOrAHintThatShowsSomething) {
    EXPECT_FALSE(hasReadingAid(Gloss{.word = u"פון"_qs}));
    EXPECT_FALSE(hasReadingAid(Gloss{.word = u"פון"_qs, .nikud = u" "_qs, .pronHint = u""_qs}));
    EXPECT_TRUE(hasReadingAid(Gloss{.word = u"פון"_qs, .nikud = u"פֿון"_qs}));
    EXPECT_TRUE(hasReadingAid(Gloss{.word = u"תורה"_qs, .pronHint = u"TOY-re"_qs}));
}

}  // namespace
