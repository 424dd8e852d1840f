// The operations that live with the records: slug, number, draftIn,
// textOfPassage, the derived kinds, and the lists checked at use.

#include "content_test_support.h"

namespace tirvanel::test {
namespace {

// Only the id is set and the other fields keep their defaults, which is enough because slug is
// worked out from the id alone.
TextDoc textWithId(const QString& id) {
    TextDoc text;
    text.id = id;
    return text;
}

// The first three characters are cut off before each remaining underscore becomes a hyphen. So
// "tx_lech_lecha_5752" first becomes "lech_lecha_5752" and then "lech-lecha-5752".
TEST(TextDocSlug, DropsThePrefixAndReplacesUnderscores) {
    EXPECT_EQ(textWithId(u"tx_bereishis_5752"_qs).slug(), u"bereishis-5752"_qs);
    EXPECT_EQ(textWithId(u"tx_lech_lecha_5752"_qs).slug(), u"lech-lecha-5752"_qs);
    EXPECT_EQ(textWithId(u"ab_c_d"_qs).slug(), u"c-d"_qs);  // any three characters go
    // An id of exactly three characters is long enough: it gives an empty slug, not an error.
    EXPECT_EQ(textWithId(u"tx_"_qs).slug(), u""_qs);
    // Characters are code points: one outside the BMP counts once.
    EXPECT_EQ(textWithId(u"\U0001D538\U0001D538\U0001D538_x"_qs).slug(), u"-x"_qs);
}

// The message quotes the id as given, so the empty id shows up as a pair of quotes with nothing
// between them.
TEST(TextDocSlug, FailsOnAnIdShorterThanThreeCharacters) {
    EXPECT_EQ(errorOf([] { textWithId(u"tx"_qs).slug(); }),
              R"(text id "tx" is shorter than 3 characters)");
    EXPECT_EQ(errorOf([] { textWithId(u""_qs).slug(); }),
              R"(text id "" is shorter than 3 characters)");
}

Passage passageWithId(const QString& id) {
    Passage passage;
    passage.id = id;
    return passage;
}

// The value comes from the run of digits that ends the id. In "bereishis-5752/12" the slash ends
// that run, so 5752 plays no part and the result is 12. Leading zeros are dropped, which makes
// "01" one and "00" a valid zero, and an id made of digits alone needs no slash.
TEST(PassageNumber, IsTheValueOfTheFinalDigits) {
    EXPECT_EQ(passageWithId(u"bereishis-5752/01"_qs).number(), 1);
    EXPECT_EQ(passageWithId(u"bereishis-5752/12"_qs).number(), 12);
    EXPECT_EQ(passageWithId(u"x/100"_qs).number(), 100);
    EXPECT_EQ(passageWithId(u"7"_qs).number(), 7);
    EXPECT_EQ(passageWithId(u"x/00"_qs).number(), 0);
}

TEST(PassageNumber, FailsWithoutFinalDigits) {
    EXPECT_EQ(errorOf([] { passageWithId(u"bereishis-5752/"_qs).number(); }),
              R"(passage id "bereishis-5752/" does not end in digits)");
    // Digits that are followed by a letter are not final digits, so "01a" fails as a whole and
    // does not give 1.
    EXPECT_EQ(errorOf([] { passageWithId(u"x/01a"_qs).number(); }),
              R"(passage id "x/01a" does not end in digits)");
    EXPECT_EQ(errorOf([] { passageWithId(u""_qs).number(); }),
              R"(passage id "" does not end in digits)");
    // Eleven nines do not fit a 32-bit int. This is reported with its own message, so an overflow
    // can be told apart from an id that has no digits at the end.
    EXPECT_EQ(errorOf([] { passageWithId(u"x/99999999999"_qs).number(); }),
              R"(passage id "x/99999999999" ends in a number out of range)");
}

// Builds a sentence from the two fields draftIn depends on. The gloss is taken by value and moved
// in, so the tests can pass the same const Localized again and again.
Sentence sentence(Localized gloss, AppLangSet draft) {
    Sentence s;
    s.gloss = std::move(gloss);
    s.draft = draft;
    return s;
}

// draftIn first settles which language a reader gets, the one asked for or the other one when its
// text is absent, and then looks that language up in the draft set.
TEST(SentenceDraftIn, FollowsTheLanguageActuallyShown) {
    const Localized both{.he = u"ה"_qs, .en = u"e"_qs};
    const Localized heOnly{.he = u"ה"_qs, .en = std::nullopt};
    const Localized enOnly{.he = std::nullopt, .en = u"e"_qs};

    EXPECT_TRUE(sentence(both, {AppLang::en}).draftIn(AppLang::en));
    EXPECT_FALSE(sentence(both, {AppLang::en}).draftIn(AppLang::he));
    // Only Hebrew is there, so English readers see the Hebrew draft.
    EXPECT_TRUE(sentence(heOnly, {AppLang::he}).draftIn(AppLang::en));
    // The set names English, but an English reader is shown the Hebrew text here, and Hebrew is
    // not marked as a draft.
    EXPECT_FALSE(sentence(heOnly, {AppLang::en}).draftIn(AppLang::en));
    EXPECT_TRUE(sentence(enOnly, {AppLang::en}).draftIn(AppLang::he));
    EXPECT_FALSE(sentence(enOnly, {AppLang::he}).draftIn(AppLang::he));
    EXPECT_FALSE(sentence(both, {}).draftIn(AppLang::he));
    // With neither text, the fallback language is the one "shown".
    EXPECT_TRUE(sentence(Localized(), {AppLang::he}).draftIn(AppLang::en));
    // Asked for Hebrew with no text at all, the fallback is English. The set holds Hebrew alone,
    // so the answer is false.
    EXPECT_FALSE(sentence(Localized(), {AppLang::he}).draftIn(AppLang::he));
}

// Passage "b/02" stands in both tx_b and tx_c, to show that the search stops at the earlier text.
TEST(BundleTextOfPassage, FindsTheFirstTextWithThePassage) {
    const ContentBundle bundle = read(R"({"texts": [
        {"id": "tx_a", "sections": [], "passages": [{"id": "a/01", "from": "a:1", "to": "a:1"}]},
        {"id": "tx_b", "sections": [], "passages": [{"id": "b/01", "from": "a:1", "to": "a:1"},
                                                    {"id": "b/02", "from": "a:2", "to": "a:2"}]},
        {"id": "tx_c", "sections": [], "passages": [{"id": "b/02", "from": "a:1", "to": "a:1"}]}]})");
    // The addresses are compared, not the contents: the result points into bundle.texts, so it is
    // good only while the bundle lives and that vector stays unchanged.
    EXPECT_EQ(bundle.textOfPassage(u"a/01"_qs), &bundle.texts[0]);
    EXPECT_EQ(bundle.textOfPassage(u"b/02"_qs), &bundle.texts[1]);
    // An unknown passage gives a null pointer, not an exception, so callers have to test the
    // result before using it.
    EXPECT_EQ(bundle.textOfPassage(u"c/01"_qs), nullptr);
    EXPECT_EQ(ContentBundle().textOfPassage(u"a/01"_qs), nullptr);
}

// Neither kind is stored as such. A lexeme counts as Yiddish when its pos is not "abbr" and
// loshnKoydesh is off, which holds for a default one. A draft entry counts as Yiddish when its
// type is exactly the one word tested below.
TEST(DerivedKinds, LexemeAndDraftEntry) {
    Lexeme lexeme;
    EXPECT_TRUE(lexeme.isYiddish());
    EXPECT_FALSE(lexeme.isAbbreviation());
    lexeme.pos = u"abbr"_qs;
    EXPECT_TRUE(lexeme.isAbbreviation());
    EXPECT_FALSE(lexeme.isYiddish());
    // The comparison is case-sensitive, so "Abbr" is an ordinary pos.
    lexeme.pos = u"Abbr"_qs;
    EXPECT_FALSE(lexeme.isAbbreviation());
    // The pos is still "Abbr", which is no abbreviation, so it is the flag alone that makes the
    // next answer false.
    lexeme.loshnKoydesh = true;
    EXPECT_FALSE(lexeme.isYiddish());

    DraftEntry entry;
    EXPECT_FALSE(entry.isYiddish());
    entry.type = u"יידיש"_qs;
    EXPECT_TRUE(entry.isYiddish());
    entry.type = u"לשון הקודש"_qs;
    EXPECT_FALSE(entry.isYiddish());
    // A single trailing space is enough to miss: the type is compared whole, without trimming.
    entry.type = u"יידיש "_qs;
    EXPECT_FALSE(entry.isYiddish());
}

TEST(CheckedAtUse, InvalidParagraphFailsOnlyWhenRead) {
    // The read itself must succeed although one paragraph is a number. The faulty section is the
    // second one, so that the index in the expected path is 1 and not a zero that could come from
    // a default.
    const ContentBundle bundle = read(R"({"texts": [{"id": "tx_a", "sections": [
        {"id": "a", "label": "א", "paragraphs": []},
        {"id": "b", "label": "ב", "paragraphs": ["one", 2, "three"]}]}]})");
    const TextSection& section = bundle.texts[0].sections[1];
    // The faulty element keeps its place in the list, so the paragraphs after it do not move to
    // other indexes.
    ASSERT_EQ(section.paragraphs.size(), 3U);
    EXPECT_EQ(section.paragraph(0), u"one"_qs);
    EXPECT_EQ(section.paragraph(2), u"three"_qs);
    EXPECT_TRUE(section.paragraphs.isValid(0));
    EXPECT_FALSE(section.paragraphs.isValid(1));
    EXPECT_EQ(errorOf([&] { section.paragraph(1); }),
              "texts[0].sections[1].paragraphs[1]: expected a string");
    // The next line dereferences this pointer, so the test has to stop here if it is null.
    ASSERT_NE(section.paragraphs.firstError(), nullptr);
    EXPECT_EQ(section.paragraphs.firstError()->path(), u"texts[0].sections[1].paragraphs[1]"_qs);
    // Iteration checks as well: the loop passes "one" and throws on reaching the second element.
    EXPECT_EQ(errorOf([&] {
                  for (const QString& paragraph : section.paragraphs) {
                      (void)paragraph;
                  }
              }),
              "texts[0].sections[1].paragraphs[1]: expected a string");
    // Index 3 is the first one past the end. That is a mistake of the caller and not of the
    // document, so it has a different exception type and no path.
    EXPECT_THROW(section.paragraph(3), std::out_of_range);
}

// The second phrase has one good index and four bad ones: a string, a number written with a
// fraction, a null, and 4294967296, which is 2 to the power 32 and too large for a 32-bit int.
TEST(CheckedAtUse, InvalidWordIndexFailsOnlyWhenRead) {
    const ContentBundle bundle = read(R"({"texts": [{"id": "tx_a", "sections": [], "phrases": [
        {"at": "a:1", "words": [3, 4]},
        {"at": "a:1", "words": [1, "2", 3.0, null, 4294967296]}]}]})");
    const Phrase& valid = bundle.texts[0].phrases[0];
    EXPECT_EQ(valid.words.firstError(), nullptr);
    // Going through the whole list converts each element without a throw, since this phrase has no
    // invalid one.
    std::vector<int> indexes(valid.words.begin(), valid.words.end());
    EXPECT_EQ(indexes, (std::vector<int>{3, 4}));

    const Phrase& phrase = bundle.texts[0].phrases[1];
    EXPECT_EQ(phrase.wordIndex(0), 1);
    EXPECT_EQ(errorOf([&] { phrase.wordIndex(1); }),
              "texts[0].phrases[1].words[1]: expected an integer");
    // 3.0 is refused although its value is whole, because the JSON parser reads it as a
    // floating-point number and no conversion is made.
    EXPECT_EQ(errorOf([&] { phrase.wordIndex(2); }),
              "texts[0].phrases[1].words[2]: expected an integer");
    EXPECT_EQ(errorOf([&] { phrase.wordIndex(3); }),
              "texts[0].phrases[1].words[3]: expected an integer");
    // This one is an integer, so the message speaks of its range and not of its type.
    EXPECT_EQ(errorOf([&] { phrase.wordIndex(4); }),
              "texts[0].phrases[1].words[4]: integer out of range");
}

// Inserting b=1, a=2, b=3 leaves two entries in the order b=3, a=2: a repeated key overwrites the
// value where it stands and is not moved to the end.
TEST(OrderedMapTest, KeepsFirstPositionAndTakesTheLastValue) {
    OrderedMap<int> map;
    map.insert(u"b"_qs, 1);
    map.insert(u"a"_qs, 2);
    map.insert(u"b"_qs, 3);
    ASSERT_EQ(map.size(), 2U);
    // The parentheses around the pair are needed because the macro would otherwise split its
    // argument at the comma inside the braces.
    EXPECT_EQ(map.entryAt(0), (std::pair<QString, int>{u"b"_qs, 3}));
    EXPECT_EQ(map.entryAt(1), (std::pair<QString, int>{u"a"_qs, 2}));
    EXPECT_EQ(*map.find(u"a"_qs), 2);
    EXPECT_TRUE(map.contains(u"b"_qs));
    EXPECT_EQ(map.find(u"c"_qs), nullptr);
}

}  // namespace
}  // namespace tirvanel::test
