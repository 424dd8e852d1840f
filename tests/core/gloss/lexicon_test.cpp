// The lexicon index and its lookup with the stripping of prefix letters.

#include "../strings/qstring_printer.h"

#include "core/content/bundle_reader.h"
#include "core/gloss/lexicon.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace tirvanel {
namespace {

// Kinds matter for stripping (only Loshn-Koydesh and abbreviations go through
// a prefix); "𝔸" stands for a letter written as a surrogate pair.
constexpr const char* kBundle = R"({
  "units": [{"lexemes": [
    {"id": "lk_toyre", "hasidic": "תורה", "loshnKoydesh": true, "forms": [{"form": "תורות"}]},
    {"id": "abbr_chazal", "hasidic": "חז״ל", "pos": "abbr"},
    {"id": "yi_tog", "hasidic": "טאג", "forms": [{"form": "טעג"}]},
    {"id": "lk_bes", "hasidic": "בעת", "loshnKoydesh": true},
    {"id": "lk_es", "hasidic": "עת", "loshnKoydesh": true},
    {"id": "yi_mol", "hasidic": "מאל"},
    {"id": "lk_el", "hasidic": "אל", "loshnKoydesh": true},
    {"id": "abbr_hashem", "hasidic": "ה׳", "pos": "abbr"},
    {"id": "abbr_ayin", "hasidic": "ע", "pos": "abbr"},
    {"id": "abbr_wide", "hasidic": "𝔸", "pos": "abbr", "forms": [{"form": "𝔸𝔹"}]},
    {"id": "lk_shabes", "hasidic": "שבת", "loshnKoydesh": true,
     "forms": [{"form": "שבת"}, {"form": "שבתים"}, {"form": "שבתים"}]},
    {"id": "yi_peysekh", "hasidic": "פסח"}
  ]}],
  "lexicon": [{"lexemes": [
    {"id": "lk_shabes", "hasidic": "שבת", "loshnKoydesh": true,
     "forms": [{"form": "שבת"}, {"form": "שבתים"}, {"form": "שבתים"}]},
    {"id": "lk_peysekh", "hasidic": "פסח", "loshnKoydesh": true}
  ]}]
})";

class LexiconTest : public ::testing::Test {
protected:
    // The ids of the lexemes found, in order; empty for none. A result with no
    // lexemes breaks the contract and shows as a marker.
    QStringList idsOf(const QString& word) const {
        const std::optional<LookupResult> result = lexicon_.lookup(word);
        if (!result) {
            return {};
        }
        // Turned into a marker because an empty list would look the same as "not found" and let a
        // wrong result pass.
        if (result->lexemes.empty()) {
            return {u"(empty result)"_qs};
        }
        QStringList ids;
        for (const Lexeme* lexeme : result->lexemes) {
            ids.append(lexeme->id);
        }
        return ids;
    }

    const ContentBundle bundle_ = readBundle(QByteArrayView(kBundle));
    // Must be declared after bundle_: members are initialised in order, and the index is built
    // from the bundle's records and hands out pointers to them.
    const Lexicon lexicon_{bundle_.lexemes};
};

struct LookupCase {
    const char* why;
    QString word;
    QStringList ids;  // empty: not found
};

// An exact spelling wins and returns records of every kind. Otherwise one, two and then three
// prefix letters are taken off, and only Loshn-Koydesh words and abbreviations count in what
// remains. "במאל" shows the steps: without its first letter it is a Yiddish word, which is passed
// over, and without the second it reaches lk_el.
TEST_F(LexiconTest, FindsWordsExactlyOrThroughPrefixLetters) {
    // At least two letters must remain after stripping, so "ובע" may lose one letter but not two,
    // although the last letter alone is a headword. Letters are counted as whole characters, not
    // UTF-16 units: "ו𝔸" has three units but two letters and is not stripped, while "ו𝔸𝔹" has
    // three letters and may lose its first.
    const std::vector<LookupCase> cases = {
        {"headword", u"תורה"_qs, {u"lk_toyre"_qs}},
        {"further form", u"תורות"_qs, {u"lk_toyre"_qs}},
        {"exact Yiddish word", u"טאג"_qs, {u"yi_tog"_qs}},
        {"one prefix before Loshn-Koydesh", u"בתורה"_qs, {u"lk_toyre"_qs}},
        {"two prefixes", u"ובתורה"_qs, {u"lk_toyre"_qs}},
        {"three prefixes", u"ולבתורה"_qs, {u"lk_toyre"_qs}},
        {"prefix before a form", u"בתורות"_qs, {u"lk_toyre"_qs}},
        {"prefix before Yiddish", u"בטאג"_qs, {}},
        {"prefix before a Yiddish form", u"בטעג"_qs, {}},
        {"exact match beats stripping", u"בעת"_qs, {u"lk_bes"_qs}},
        {"exact Yiddish beats stripping to Loshn-Koydesh", u"מאל"_qs, {u"yi_mol"_qs}},
        {"a rest with only Yiddish tries a longer prefix", u"במאל"_qs, {u"lk_el"_qs}},
        {"first letter not a prefix", u"גתורה"_qs, {}},
        {"non-prefix letter before prefix letters", u"אבתורה"_qs, {}},
        {"two prefixes before an abbreviation", u"והחז״ל"_qs, {u"abbr_chazal"_qs}},
        {"three prefixes before an abbreviation", u"שבהחז״ל"_qs, {u"abbr_chazal"_qs}},
        {"four prefixes are too many", u"ושבהחז״ל"_qs, {}},
        {"three letters lose one", u"בה׳"_qs, {u"abbr_hashem"_qs}},
        {"three letters never lose two", u"ובע"_qs, {}},
        {"two letters are never stripped", u"בע"_qs, {}},
        {"one letter found exactly", u"ע"_qs, {u"abbr_ayin"_qs}},
        {"prefix before a surrogate-pair word", u"ו𝔸𝔹"_qs, {u"abbr_wide"_qs}},
        {"two letters, one a surrogate pair", u"ו𝔸"_qs, {}},
        {"three letters, one a surrogate pair", u"בו𝔸"_qs, {}},
        {"surrogate pair first is not a prefix", u"𝔸בתורה"_qs, {}},
        {"all kinds under an exact spelling", u"פסח"_qs, {u"yi_peysekh"_qs, u"lk_peysekh"_qs}},
        {"through a prefix only Loshn-Koydesh", u"לפסח"_qs, {u"lk_peysekh"_qs}},
        {"pointing is not removed", u"תּורה"_qs, {}},
        {"unknown word", u"הויז"_qs, {}},
        {"empty word", QString(), {}},
    };
    for (const LookupCase& c : cases) {
        // Does not stop at a failure, so one run reports every wrong case.
        EXPECT_EQ(idsOf(c.word), c.ids) << c.why << ": " << c.word.toStdString();
    }
}

TEST_F(LexiconTest, StripsTheEightPrefixLettersOnly) {
    // The word behind the letter is Loshn-Koydesh and found by itself, so only the letter decides
    // the outcome.
    for (const QString& letter :
         {u"ו"_qs, u"ה"_qs, u"ב"_qs, u"ל"_qs, u"מ"_qs, u"ש"_qs, u"כ"_qs, u"ד"_qs}) {
        EXPECT_EQ(idsOf(letter + u"תורה"_qs), QStringList{u"lk_toyre"_qs}) << letter.toStdString();
    }
    // Other letters, including the final forms of the prefix letters.
    for (const QString& letter : {u"א"_qs, u"ג"_qs, u"ז"_qs, u"י"_qs, u"נ"_qs, u"ע"_qs, u"ת"_qs,
                                  u"ם"_qs, u"ך"_qs, u"װ"_qs}) {
        EXPECT_EQ(idsOf(letter + u"תורה"_qs), QStringList()) << letter.toStdString();
    }
}

TEST_F(LexiconTest, KeepsEqualCopiesButNotRepeatsOfOneRecord) {
    // The positions follow the order of kBundle: twelve lexemes from the units come first, at 0 to
    // 11, then those of the lexicon. A lexeme added before either copy shifts them, which the id
    // checks below would catch.
    const Lexeme* first = &bundle_.lexemes.at(10);
    const Lexeme* copy = &bundle_.lexemes.at(12);
    ASSERT_EQ(first->id, u"lk_shabes"_qs);
    ASSERT_EQ(copy->id, u"lk_shabes"_qs);
    // Pointers are compared, not contents: the two records are equal, so only their addresses show
    // that both are listed.
    const std::vector<const Lexeme*> both = {first, copy};

    // The headword repeated among the forms, and a repeated form, add nothing.
    const auto underHeadword = lexicon_.byForm(u"שבת"_qs);
    EXPECT_EQ(std::vector<const Lexeme*>(underHeadword.begin(), underHeadword.end()), both);
    const auto underForm = lexicon_.byForm(u"שבתים"_qs);
    EXPECT_EQ(std::vector<const Lexeme*>(underForm.begin(), underForm.end()), both);

    // Both copies are found, directly and through a prefix; the first is the default.
    EXPECT_EQ(lexicon_.lookup(u"שבת"_qs).value().lexemes, both);
    // Here one prefix letter is stripped first, and the remaining word must give the same records
    // in the same order.
    EXPECT_EQ(lexicon_.lookup(u"בשבת"_qs).value().lexemes, both);

    // A spelling that no record lists gives an empty range.
    EXPECT_TRUE(lexicon_.byForm(u"שבתות"_qs).empty());
}

// Makes a Loshn-Koydesh record with just the fields the index tests need.
Lexeme lexeme(const char* id, const QString& hasidic, std::vector<QString> forms) {
    Lexeme made;
    made.id = QString::fromUtf8(id);
    made.hasidic = hasidic;
    made.forms = std::move(forms);
    made.loshnKoydesh = true;
    return made;
}

// A record is skipped only when it is the very one already listed, even when
// another record sits between it and its equal copy.
TEST(LexiconIndex, ListsEachRecordOnceInBundleOrder) {
    const QString mitzve = u"מצוה"_qs;
    const QString mitzves = u"מצות"_qs;  // also the spelling of "matzos"
    // The lexicon's results point into this vector, so it must stay alive and unchanged while the
    // lexicon is used.
    const std::vector<Lexeme> lexemes = {
        lexeme("lk_mitzve", mitzve, {mitzves, mitzve, mitzves}),
        lexeme("lk_matzos", mitzves, {}),
        lexeme("lk_mitzve", mitzve, {mitzves, mitzve, mitzves}),
    };
    const Lexicon lexicon(lexemes);

    const auto list = [&lexicon](const QString& spelling) {
        const auto found = lexicon.byForm(spelling);
        return std::vector<const Lexeme*>(found.begin(), found.end());
    };
    // The first record has this spelling twice among its forms but is listed once. The second has
    // it as headword, and the third, though equal to the first, is a record of its own and stays.
    EXPECT_EQ(list(mitzves), (std::vector<const Lexeme*>{&lexemes[0], &lexemes[1], &lexemes[2]}));
    // The second record lacks this spelling, so only the first and its copy remain. Both have it
    // as headword and again as a form, which adds no second listing.
    EXPECT_EQ(list(mitzve), (std::vector<const Lexeme*>{&lexemes[0], &lexemes[2]}));
}

// The first word begins with a prefix letter, so the path through stripping must also end without
// a result.
TEST(LexiconIndex, EmptyFindsNothing) {
    const std::vector<Lexeme> none;
    const Lexicon lexicon(none);
    EXPECT_FALSE(lexicon.lookup(u"בתורה"_qs));
    EXPECT_TRUE(lexicon.byForm(u"תורה"_qs).empty());
}

}  // namespace
}  // namespace tirvanel
