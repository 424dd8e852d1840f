// Documents the reader must accept, and the defaults it gives to what is
// missing.

#include "content_test_support.h"

namespace tirvanel::test {
namespace {

// One row of the table below. Both members point at string literals, which live as long as the
// program, so rows can be copied freely.
struct AcceptCase {
    const char* name;
    const char* json;
};

// gtest finds this overload through the namespace of AcceptCase and uses it to show the parameter.
// Without it, gtest would print the raw bytes of the struct.
void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture holds no state. It fixes the parameter type and gives TEST_P and
// INSTANTIATE_TEST_SUITE_P a common suite name.
class ReaderAccept : public ::testing::TestWithParam<AcceptCase> {};

// Checks only that reading raises no ContentError and drops the resulting bundle; the values given
// to missing keys are checked by the ReaderDefaults tests. An exception of another type passes
// through errorOf, and gtest then reports it as a failure too.
TEST_P(ReaderAccept, Reads) {
    EXPECT_EQ(errorOf([&] { read(GetParam().json); }), "(nothing thrown)") << GetParam().json;
}

// A null counts as missing for the optional keys here, and unknown keys may hold any value.
// Integers may span the whole 32-bit signed range, -2147483648 to 2147483647; the reject table
// holds 3000000000 as too large. Elements of "paragraphs" and of a phrase's "words" are not
// checked while reading, so [1, null] and ["x", 1.5] pass, though the arrays themselves must be
// arrays. The last row starts with the three bytes of a UTF-8 byte order mark; its last escape
// ends at the brace, which is no hex digit.
const AcceptCase acceptCases[] = {
    {"Empty", "{}"},
    {"OptionalValuesNull",
     R"({"units": null, "lexicon": null, "version": null, "release": null, "texts": null,
         "drafts": null, "dictionary": null, "reading": null})"},
    {"UnknownKeysIgnored",
     R"({"future": [1, {"x": null}], "texts": [{"id": "tx_a", "sections": [], "extra": 1}]})"},
    {"TextOptionalsNull",
     R"({"texts": [{"id": "tx_a", "kind": null, "title": null, "source": null, "sections": [],
                    "passages": null, "phrases": null, "senses": null, "wordGlosses": null,
                    "sentences": null, "questions": null}]})"},
    {"TextSourceWithoutWork", R"({"texts": [{"id": "tx_a", "source": {}, "sections": []}]})"},
    {"TextTitleEmptyObject", R"({"texts": [{"id": "tx_a", "title": {}, "sections": []}]})"},
    {"RecordOptionalsNull",
     R"({"texts": [{"id": "tx_a", "sections": [],
        "phrases": [{"at": "a:1", "words": [], "gloss": null, "draft": null}],
        "senses": [{"at": "a:1:0", "lexeme": "l", "sense": null, "draft": null}],
        "wordGlosses": [{"at": "a:1:0", "gloss": null, "draft": null}],
        "sentences": [{"at": "a:1", "from": 0, "to": 0, "gloss": null, "draft": null}],
        "questions": [{"passage": "a/01", "question": null, "options": [null, {}], "answerIndex": 0,
                       "draft": null}]}]})"},
    {"NegativeAndLargestIntegers",
     R"({"texts": [{"id": "tx_a", "sections": [],
        "sentences": [{"at": "a:1", "from": -2147483648, "to": 2147483647}]}]})"},
    {"SentenceDraftOfAnyType",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [
        {"at": "a:1", "from": 0, "to": 0, "draft": "he"},
        {"at": "a:1", "from": 0, "to": 0, "draft": 1},
        {"at": "a:1", "from": 0, "to": 0, "draft": {"he": true}},
        {"at": "a:1", "from": 0, "to": 0, "draft": [1, null, "fr"]}]}]})"},
    {"InvalidElementsCheckedOnlyAtUse",
     R"({"texts": [{"id": "tx_a", "sections": [{"id": "a", "label": "א", "paragraphs": [1, null]}],
        "phrases": [{"at": "a:1", "words": ["x", 1.5]}]}]})"},
    {"LexemeNotKeptKeysNull",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "gender": null, "glossOnly": null,
                                  "pos": null, "forms": null, "senses": null}]}]})"},
    {"LexemeNotKeptKeysTyped",
     R"({"lexicon": [{"lexemes": [{"id": "l", "hasidic": "h", "gender": "m", "glossOnly": true}]}]})"},
    {"UnitWithoutLexemes", R"({"units": [{}, {"lexemes": null}]})"},
    {"DictionaryEmptyMaps", R"({"dictionary": {"lemmas": null, "forms": {}}})"},
    {"DictionaryEntryAllNull",
     R"({"dictionary": {"lemmas": {"x": {"type": null, "pos": null, "gloss": null, "nikud": null, "approved": null}}}})"},
    {"DraftsEmptyText", R"({"drafts": {"tx_a": {}}})"},
    {"ReadingMinimal", R"({"reading": {"vowels": {}, "words": []}})"},
    {"VowelRuleGroupAndKindOfAnyType",
     R"({"reading": {"vowels": {"a": {"group": 5, "kind": [1]}, "b": {"group": null, "kind": {}}}, "words": []}})"},
    {"ByteOrderMark", "\xEF\xBB\xBF{}"},
};

// The lambda turns the name member into the last part of the test name, as in
// Cases/ReaderAccept.Reads/Empty. gtest allows only letters, digits and underscores there and
// needs each name to be unique within the suite, so keep to that when adding a row.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderAccept, ::testing::ValuesIn(acceptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No top-level key is required. Each part of the bundle must come out empty rather than fail, so
// callers can walk the containers without first asking whether the key was there.
TEST(ReaderDefaults, EmptyDocumentIsAnEmptyBundle) {
    const ContentBundle bundle = read("{}");
    EXPECT_TRUE(bundle.lexemes.empty());
    EXPECT_TRUE(bundle.texts.empty());
    EXPECT_TRUE(bundle.drafts.empty());
    EXPECT_TRUE(bundle.dictionary.lemmas.empty());
    EXPECT_TRUE(bundle.dictionary.forms.empty());
    // Qt treats a null and an empty QString as equal, so this holds for either.
    EXPECT_EQ(bundle.version, u""_qs);
    EXPECT_TRUE(bundle.reading.vowels.empty());
    EXPECT_TRUE(bundle.reading.words.empty());
}

// Null and a missing key are the only short forms of "reading". An empty object is refused, since
// "vowels" is required once the object exists; the reject table has that case as ReadingEmpty.
TEST(ReaderDefaults, NullReadingIsLikeMissingReading) {
    const ContentBundle bundle = read(R"({"reading": null})");
    EXPECT_TRUE(bundle.reading.vowels.empty());
    EXPECT_TRUE(bundle.reading.words.empty());
}

// The order of the lexemes comes from the reader, not from the document: "lexicon" is written
// first here, yet A from "units" lands at index 0 and B at index 1. The second lexicon group has
// no "lexemes" and adds nothing.
TEST(ReaderDefaults, LexemesOfUnitsThenLexicon) {
    const ContentBundle bundle = read(R"({
        "lexicon": [{"lexemes": [{"id": "B", "hasidic": "b"}]}, {}],
        "units": [{"lexemes": [{"id": "A", "hasidic": "a"}]}]})");
    // ASSERT rather than EXPECT, because the lines below index the vector and must not run if it
    // is shorter.
    ASSERT_EQ(bundle.lexemes.size(), 2U);
    EXPECT_EQ(bundle.lexemes[0].id, u"A"_qs);
    EXPECT_EQ(bundle.lexemes[1].id, u"B"_qs);
}

// The reader does not merge or refuse lexemes with the same id, even when they are alike in every
// field. Two units that each list A give two entries, so code that needs unique ids has to deal
// with repeats itself.
TEST(ReaderDefaults, DuplicatedLexemesRemain) {
    const ContentBundle bundle = read(R"({
        "units": [{"lexemes": [{"id": "A", "hasidic": "a"}]}, {"lexemes": [{"id": "A", "hasidic": "a"}]}]})");
    EXPECT_EQ(bundle.lexemes.size(), 2U);
}

// A missing kind becomes "sicha", while a given one is kept as it stands and not checked against a
// list, as "other" shows. A missing source and a source without "work" both end as an empty work,
// so the two can't be told apart afterwards.
TEST(ReaderDefaults, TextWithoutKindIsASichaAndWithoutSourceHasNoWork) {
    const ContentBundle bundle = read(R"({"texts": [
        {"id": "tx_a", "sections": []},
        {"id": "tx_b", "kind": "maamar", "source": {"work": "W"}, "sections": []},
        {"id": "tx_c", "kind": "other", "source": {}, "sections": []}]})");
    ASSERT_EQ(bundle.texts.size(), 3U);
    EXPECT_EQ(bundle.texts[0].kind, u"sicha"_qs);
    EXPECT_EQ(bundle.texts[0].work, u""_qs);
    EXPECT_EQ(bundle.texts[1].kind, u"maamar"_qs);
    EXPECT_EQ(bundle.texts[1].work, u"W"_qs);
    EXPECT_EQ(bundle.texts[2].kind, u"other"_qs);
    EXPECT_EQ(bundle.texts[2].work, u""_qs);
}

// The default differs by record. A missing "draft" means false for lexemes, phrases, senses, word
// glosses and questions, and an empty language set for sentences, but true for the words under
// "reading". A word there has to say "draft": false to count as finished.
TEST(ReaderDefaults, RecordsWithoutDraftAreNotDraftsExceptDecodeWords) {
    const ContentBundle bundle = read(R"({
        "units": [{"lexemes": [{"id": "l", "hasidic": "h"}]}],
        "texts": [{"id": "tx_a", "sections": [],
            "phrases": [{"at": "a:1", "words": [0]}],
            "senses": [{"at": "a:1:0", "lexeme": "l"}],
            "wordGlosses": [{"at": "a:1:0"}],
            "sentences": [{"at": "a:1", "from": 0, "to": 0}],
            "questions": [{"passage": "a/01", "options": [], "answerIndex": 0}]}],
        "reading": {"vowels": {}, "words": [
            {"id": "w", "word": "w", "stage": 1, "vowels": [], "pointed": "p", "translit": "t", "distractors": []},
            {"id": "v", "word": "v", "stage": 1, "vowels": [], "pointed": "p", "translit": "t", "distractors": [],
             "draft": false}]}})");
    EXPECT_FALSE(bundle.lexemes[0].draft);
    const TextDoc& text = bundle.texts[0];
    EXPECT_FALSE(text.phrases[0].draft);
    EXPECT_FALSE(text.senses[0].draft);
    EXPECT_FALSE(text.wordGlosses[0].draft);
    EXPECT_TRUE(text.sentences[0].draft.isEmpty());
    EXPECT_FALSE(text.questions[0].draft);
    // The first word has no "draft" key and so is a draft; the second differs in giving false,
    // which shows that the default does not override a given value.
    EXPECT_TRUE(bundle.reading.words[0].draft);
    EXPECT_FALSE(bundle.reading.words[1].draft);
}

// Gives the records non-default values, so that a field left at its default or filled from the
// wrong key shows up. The numbers differ for the same reason: from is 1 and to is 4, so swapping
// them would fail.
TEST(ReaderDefaults, RecordFieldsInFull) {
    const ContentBundle bundle = read(R"({"texts": [{"id": "tx_a", "sections": [
            {"id": "a", "label": "א", "paragraphs": ["p1", "p2"]}],
        "passages": [{"id": "a/01", "from": "a:1", "to": "a:2"}],
        "phrases": [{"at": "a:1", "words": [2, 0], "gloss": {"he": "ה"}, "draft": true}],
        "senses": [{"at": "a:1:3", "lexeme": "l", "sense": "s", "draft": true}],
        "wordGlosses": [{"at": "a:2:1", "gloss": {"en": "e"}, "draft": true}],
        "sentences": [{"at": "a:2", "from": 1, "to": 4, "gloss": {"he": "ה", "en": "e"}, "draft": ["en"]}],
        "questions": [{"passage": "a/01", "question": {"en": "q"}, "options": [{"en": "x"}, {"he": "y"}],
                       "answerIndex": 1, "draft": true}]}]})");
    const TextDoc& text = bundle.texts[0];
    ASSERT_EQ(text.sections.size(), 1U);
    EXPECT_EQ(text.sections[0].id, u"a"_qs);
    EXPECT_EQ(text.sections[0].label, u"א"_qs);
    ASSERT_EQ(text.sections[0].paragraphs.size(), 2U);
    // paragraph() counts from 0, so 1 is the second and last of the two paragraphs. Elements are
    // not type-checked when the document is read, so the text is fetched through this accessor.
    EXPECT_EQ(text.sections[0].paragraph(1), u"p2"_qs);
    EXPECT_EQ(text.passages[0].to, u"a:2"_qs);
    ASSERT_EQ(text.phrases[0].words.size(), 2U);
    // The argument is a position in the list and the result is the number stored there. With
    // "words": [2, 0], position 0 gives 2 and position 1 gives 0, so the list keeps its written
    // order and is not sorted.
    EXPECT_EQ(text.phrases[0].wordIndex(0), 2);
    EXPECT_EQ(text.phrases[0].wordIndex(1), 0);
    EXPECT_EQ(text.phrases[0].gloss, (Localized{.he = u"ה"_qs, .en = std::nullopt}));
    EXPECT_EQ(text.senses[0].sense, u"s"_qs);
    EXPECT_EQ(text.wordGlosses[0].gloss.en, u"e"_qs);
    EXPECT_EQ(text.sentences[0].from, 1);
    EXPECT_EQ(text.sentences[0].to, 4);
    EXPECT_EQ(text.sentences[0].draft, AppLangSet{AppLang::en});
    EXPECT_EQ(text.questions[0].question.en, u"q"_qs);
    ASSERT_EQ(text.questions[0].options.size(), 2U);
    EXPECT_EQ(text.questions[0].options[1].he, u"y"_qs);
    EXPECT_EQ(text.questions[0].answerIndex, 1);
    EXPECT_TRUE(text.questions[0].draft);
}

// "draft" on a sentence says which languages are drafts, and several JSON forms lead to the set.
// With both glosses present, ["en"] gives {en}, true gives {he, en}, and false gives the empty
// set. No form is an error, whatever its type, as the accept table also shows with a number and an
// object.
TEST(ReaderDefaults, SentenceDraftForms) {
    const ContentBundle bundle = read(R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [
        {"at": "a:1", "from": 0, "to": 0, "gloss": {"he": "ה", "en": "e"}, "draft": ["en"]},
        {"at": "a:1", "from": 0, "to": 0, "gloss": {"he": "ה", "en": "e"}, "draft": true},
        {"at": "a:1", "from": 0, "to": 0, "gloss": {"he": "ה", "en": "e"}, "draft": "he"},
        {"at": "a:1", "from": 0, "to": 0, "gloss": {"he": "ה", "en": "e"}, "draft": false},
        {"at": "a:1", "from": 0, "to": 0, "gloss": {"he": "ה", "en": "e"}, "draft": [2, "he", "xx"]}]}]})");
    // A reference into the bundle, so bundle must outlive it.
    const std::vector<Sentence>& s = bundle.texts[0].sentences;
    EXPECT_EQ(s[0].draft, AppLangSet{AppLang::en});
    EXPECT_TRUE(s[0].draftIn(AppLang::en));
    EXPECT_FALSE(s[0].draftIn(AppLang::he));
    EXPECT_EQ(s[1].draft, (AppLangSet{AppLang::he, AppLang::en}));
    EXPECT_TRUE(s[1].draftIn(AppLang::en));
    EXPECT_TRUE(s[1].draftIn(AppLang::he));
    // A plain string is not read as a list of one: "he" leaves the set empty, where ["he"] would
    // name a language.
    EXPECT_TRUE(s[2].draft.isEmpty());
    EXPECT_FALSE(s[2].draftIn(AppLang::he));
    EXPECT_FALSE(s[2].draftIn(AppLang::en));
    EXPECT_TRUE(s[3].draft.isEmpty());
    // Elements that name no known language are dropped one by one and do not spoil the rest: from
    // [2, "he", "xx"] only he remains.
    EXPECT_EQ(s[4].draft, AppLangSet{AppLang::he});
}

// The first lexeme gives many fields and the second only the two required ones, so each default
// can be compared with a filled value. The "forms" objects are flattened to their "form" strings:
// {"form": "f1"} becomes "f1".
TEST(ReaderDefaults, LexemeFields) {
    const ContentBundle bundle = read(R"({"units": [{"lexemes": [
        {"id": "l", "hasidic": "h", "gloss": {"he": "ה"}, "pos": "verb", "gender": "m",
         "forms": [{"form": "f1"}, {"form": "f2"}], "senses": [{"id": "s1", "gloss": {"en": "e"}}, {"id": "s2"}],
         "loshnKoydesh": true, "glossOnly": true, "pronHint": "PR", "expansion": "EX", "draft": true},
        {"id": "m", "hasidic": "h"}]}]})");
    const Lexeme& full = bundle.lexemes[0];
    EXPECT_EQ(full.gloss.he, u"ה"_qs);
    EXPECT_EQ(full.pos, u"verb"_qs);
    EXPECT_EQ(full.forms, (std::vector<QString>{u"f1"_qs, u"f2"_qs}));
    ASSERT_EQ(full.senses.size(), 2U);
    EXPECT_EQ(full.senses[0].gloss.en, u"e"_qs);
    // A sense needs only its id. A missing gloss leaves an empty Localized here, not an absent
    // optional.
    EXPECT_TRUE(full.senses[1].gloss.isEmpty());
    EXPECT_TRUE(full.loshnKoydesh);
    EXPECT_EQ(full.pronHint, u"PR"_qs);
    EXPECT_EQ(full.expansion, u"EX"_qs);
    EXPECT_TRUE(full.draft);
    const Lexeme& bare = bundle.lexemes[1];
    EXPECT_TRUE(bare.gloss.isEmpty());
    EXPECT_EQ(bare.pos, u""_qs);
    EXPECT_TRUE(bare.forms.empty());
    EXPECT_TRUE(bare.senses.empty());
    EXPECT_FALSE(bare.loshnKoydesh);
    // These two are optionals, so a missing key stays distinct from an empty text. pos above is a
    // plain string and becomes empty instead.
    EXPECT_EQ(bare.pronHint, std::nullopt);
    EXPECT_EQ(bare.expansion, std::nullopt);
}

// The gloss of a dictionary entry has three states. In a the key is missing and in b it is null,
// and both give nullopt; in c it is {}, which gives a gloss that is present but holds no text.
// Code that asks only whether the optional is set will take c as having a gloss.
TEST(ReaderDefaults, DictionaryGlossIsAbsentUnlessGiven) {
    const ContentBundle bundle = read(R"({"dictionary": {
        "lemmas": {"a": {}, "b": {"gloss": null}, "c": {"gloss": {}},
                   "d": {"type": "לשון הקודש", "gloss": {"he": "ה"}, "nikud": "נ", "approved": true}},
        "forms": {"x": {"lemma": "a"}, "y": {"lemma": "d", "nikud": "נ"}}}})");
    const Dictionary& dictionary = bundle.dictionary;
    ASSERT_EQ(dictionary.lemmas.size(), 4U);
    EXPECT_EQ(dictionary.lemmas.find(u"a"_qs)->gloss, std::nullopt);
    EXPECT_EQ(dictionary.lemmas.find(u"a"_qs)->type, u""_qs);
    EXPECT_FALSE(dictionary.lemmas.find(u"a"_qs)->approved);
    EXPECT_EQ(dictionary.lemmas.find(u"b"_qs)->gloss, std::nullopt);
    // An empty optional never equals a value, so this passes only if the gloss is present, which
    // sets c apart from a and b.
    EXPECT_EQ(dictionary.lemmas.find(u"c"_qs)->gloss, Localized());
    const DictionaryEntry& d = *dictionary.lemmas.find(u"d"_qs);
    EXPECT_EQ(d.type, u"לשון הקודש"_qs);
    EXPECT_EQ(d.gloss, (Localized{.he = u"ה"_qs, .en = std::nullopt}));
    EXPECT_EQ(d.nikud, u"נ"_qs);
    EXPECT_TRUE(d.approved);
    EXPECT_EQ(dictionary.forms.find(u"x"_qs)->lemma, u"a"_qs);
    EXPECT_EQ(dictionary.forms.find(u"x"_qs)->nikud, std::nullopt);
    EXPECT_EQ(dictionary.forms.find(u"y"_qs)->nikud, u"נ"_qs);
    // find() returns a pointer to the entry and nullptr for an unknown key, so a lookup that may
    // miss has to be checked before it is dereferenced.
    EXPECT_EQ(dictionary.forms.find(u"z"_qs), nullptr);
}

// A default-constructed boost::json::value is null, so this is the direct call that matches
// "dictionary": null in a document. Anything else that is not an object is refused.
TEST(ReaderDefaults, DictionaryFromNullIsEmpty) {
    const Dictionary dictionary = Dictionary::fromJson(boost::json::value());
    EXPECT_TRUE(dictionary.lemmas.empty());
    EXPECT_TRUE(dictionary.forms.empty());
}

// Drafts are maps within a map: text id, then word, then entry. The entry for גייט fills the
// fields and the one for אַ is an empty object, which is valid because no key of a draft entry is
// required.
TEST(ReaderDefaults, DraftEntries) {
    const ContentBundle bundle = read(R"({"drafts": {
        "tx_b": {"גייט": {"lemma": "גיין", "type": "יידיש", "pos": "verb", "gloss": {"en": "goes"},
                          "expansion": "E", "nikud": "N", "lemmaGloss": {"en": "to go"}, "approved": true},
                 "אַ": {}},
        "tx_a": {"x": {"lemmaGloss": null}}}})");
    ASSERT_EQ(bundle.drafts.size(), 2U);
    EXPECT_EQ(bundle.drafts.entryAt(0).first, u"tx_b"_qs);  // document order, not sorted
    EXPECT_EQ(bundle.drafts.entryAt(1).first, u"tx_a"_qs);
    const DraftMap& b = *bundle.drafts.find(u"tx_b"_qs);
    const DraftEntry& full = *b.find(u"גייט"_qs);
    EXPECT_EQ(full.lemma, u"גיין"_qs);
    // The answer depends on type: יידיש gives true here, and the empty type of the bare entry
    // below gives false.
    EXPECT_TRUE(full.isYiddish());
    EXPECT_EQ(full.gloss.en, u"goes"_qs);
    EXPECT_EQ(full.expansion, u"E"_qs);
    EXPECT_EQ(full.nikud, u"N"_qs);
    EXPECT_EQ(full.lemmaGloss, (Localized{.he = std::nullopt, .en = u"to go"_qs}));
    EXPECT_TRUE(full.approved);
    const DraftEntry& bare = *b.find(u"אַ"_qs);
    EXPECT_EQ(bare.lemma, u""_qs);
    EXPECT_EQ(bare.type, u""_qs);
    EXPECT_FALSE(bare.isYiddish());
    EXPECT_TRUE(bare.gloss.isEmpty());
    // gloss and lemmaGloss treat a missing key differently: gloss becomes an empty Localized,
    // while lemmaGloss is an optional and stays unset.
    EXPECT_EQ(bare.lemmaGloss, std::nullopt);
    EXPECT_EQ(bare.expansion, std::nullopt);
    EXPECT_FALSE(bare.approved);
    // An explicit null for lemmaGloss ends the same way as a missing key.
    EXPECT_EQ(bundle.drafts.find(u"tx_a"_qs)->find(u"x"_qs)->lemmaGloss, std::nullopt);
    EXPECT_EQ(bundle.drafts.find(u"tx_c"_qs), nullptr);
}

// "he" and "en" lie directly in the rule and together form its name, while "nikud" is an object of
// its own. "group" and "kind" are reduced to the flags lk and consonant, which are set only by the
// exact texts "lk" and "consonant". Other values are not errors; they just leave the flag false.
TEST(ReaderDefaults, VowelRules) {
    const ContentBundle bundle = read(R"({"reading": {"vowels": {
        "אַ": {"he": "פתח", "en": "pasekh", "nikud": {"he": "פתח"}, "sound": "a", "example": "מאַמע",
               "glyph": "אַ!", "group": "lk", "from": "◌ַ", "kind": "consonant"},
        "ע": {"group": "LK", "kind": "Consonant"},
        "וי": {"group": "lk ", "en": "oy"}}, "words": []}})");
    const OrderedMap<VowelRule>& vowels = bundle.reading.vowels;
    ASSERT_EQ(vowels.size(), 3U);
    EXPECT_EQ(vowels.entryAt(0).first, u"אַ"_qs);
    EXPECT_EQ(vowels.entryAt(1).first, u"ע"_qs);
    EXPECT_EQ(vowels.entryAt(2).first, u"וי"_qs);
    const VowelRule& full = *vowels.find(u"אַ"_qs);
    // The key comes from the surrounding map, since the rule's own object does not contain it.
    EXPECT_EQ(full.key, u"אַ"_qs);
    EXPECT_EQ(full.name, (Localized{.he = u"פתח"_qs, .en = u"pasekh"_qs}));
    EXPECT_EQ(full.nikud, (Localized{.he = u"פתח"_qs, .en = std::nullopt}));
    EXPECT_EQ(full.sound, u"a"_qs);
    EXPECT_EQ(full.example, u"מאַמע"_qs);
    EXPECT_EQ(full.glyph, u"אַ!"_qs);
    EXPECT_TRUE(full.lk);
    EXPECT_EQ(full.from, u"◌ַ"_qs);
    EXPECT_TRUE(full.consonant);
    const VowelRule& bare = *vowels.find(u"ע"_qs);
    EXPECT_EQ(bare.glyph, u"ע"_qs);  // the key, when no glyph is given
    EXPECT_FALSE(bare.lk);           // "LK" is not "lk"
    EXPECT_FALSE(bare.consonant);
    EXPECT_TRUE(bare.name.isEmpty());
    EXPECT_TRUE(bare.nikud.isEmpty());
    EXPECT_EQ(bare.sound, u""_qs);
    EXPECT_EQ(bare.example, u""_qs);
    EXPECT_EQ(bare.from, std::nullopt);
    // The text is not trimmed before the comparison, so "lk " with its trailing space does not
    // match.
    EXPECT_FALSE(vowels.find(u"וי"_qs)->lk);
    // The rule gives only "en", so asking for Hebrew falls back to "oy" through Localized::of().
    EXPECT_EQ(vowels.find(u"וי"_qs)->name.of(AppLang::he), u"oy"_qs);
}

// A single rule can't know its key from its JSON, so the caller passes it in. It fills key and, as
// no "glyph" is given, the glyph as well.
TEST(ReaderDefaults, VowelRuleFromJsonTakesItsKey) {
    const VowelRule rule = VowelRule::fromJson(u"טש"_qs, parse(R"({"sound": "tsh"})"));
    EXPECT_EQ(rule.key, u"טש"_qs);
    EXPECT_EQ(rule.glyph, u"טש"_qs);
    EXPECT_EQ(rule.sound, u"tsh"_qs);
}

// The first word sets "draft" to false and "lk" to true, the opposite of their defaults, so both
// values must really come from the document. The second has only the required keys, among them
// "vowels" and "distractors", which may be empty but not missing.
TEST(ReaderDefaults, DecodeWords) {
    const DecodeWord full = DecodeWord::fromJson(parse(R"({
        "id": "w1", "word": "טאג", "stage": 2, "vowels": ["אָ", "ע"], "pointed": "טאָג", "translit": "tog",
        "gloss": {"en": "day"},
        "distractors": [{"pointed": "טאַג", "translit": "tag", "focus": "אָ"}],
        "eyAy": "ey", "draft": false, "lk": true, "sentence": "S", "sources": ["tx_a", "tx_b"]})"));
    EXPECT_EQ(full.id, u"w1"_qs);
    EXPECT_EQ(full.word, u"טאג"_qs);
    EXPECT_EQ(full.stage, 2);
    EXPECT_EQ(full.vowels, (std::vector<QString>{u"אָ"_qs, u"ע"_qs}));
    EXPECT_EQ(full.pointed, u"טאָג"_qs);
    EXPECT_EQ(full.translit, u"tog"_qs);
    EXPECT_EQ(full.gloss.en, u"day"_qs);
    ASSERT_EQ(full.distractors.size(), 1U);
    EXPECT_EQ(full.distractors[0].pointed, u"טאַג"_qs);
    EXPECT_EQ(full.distractors[0].translit, u"tag"_qs);
    EXPECT_EQ(full.distractors[0].focus, u"אָ"_qs);
    EXPECT_EQ(full.eyAy, u"ey"_qs);
    EXPECT_FALSE(full.draft);
    EXPECT_TRUE(full.lk);
    EXPECT_EQ(full.sentence, u"S"_qs);
    EXPECT_EQ(full.sources, (std::vector<QString>{u"tx_a"_qs, u"tx_b"_qs}));

    const DecodeWord bare = DecodeWord::fromJson(parse(R"({
        "id": "w2", "word": "w", "stage": 1, "vowels": [], "pointed": "p", "translit": "t", "distractors": []})"));
    EXPECT_TRUE(bare.gloss.isEmpty());
    EXPECT_EQ(bare.eyAy, std::nullopt);
    EXPECT_TRUE(bare.draft);
    EXPECT_FALSE(bare.lk);
    EXPECT_EQ(bare.sentence, std::nullopt);
    EXPECT_TRUE(bare.sources.empty());
}

// Both the vowel map and the word list keep the order in which the document writes them. Word b
// comes before a in the JSON and must stay first, so a sort by id would fail here.
TEST(ReaderDefaults, DecodingContentKeepsDocumentOrder) {
    const DecodingContent content = DecodingContent::fromJson(parse(R"({
        "vowels": {"ע": {}, "אַ": {}, "אָ": {}},
        "words": [{"id": "b", "word": "w", "stage": 1, "vowels": [], "pointed": "p", "translit": "t", "distractors": []},
                  {"id": "a", "word": "w", "stage": 1, "vowels": [], "pointed": "p", "translit": "t", "distractors": []}]})"));
    std::vector<QString> keys;
    // Walking the map gives key and rule in insertion order. The map key and rule.key hold the
    // same text twice, and the check inside the loop keeps them in step.
    for (const auto& [key, rule] : content.vowels) {
        keys.push_back(key);
        EXPECT_EQ(rule.key, key);
    }
    EXPECT_EQ(keys, (std::vector<QString>{u"ע"_qs, u"אַ"_qs, u"אָ"_qs}));
    ASSERT_EQ(content.words.size(), 2U);
    EXPECT_EQ(content.words[0].id, u"b"_qs);
}

}  // namespace
}  // namespace tirvanel::test
