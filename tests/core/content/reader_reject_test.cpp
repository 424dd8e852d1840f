// Documents the reader must refuse, each with the exact path and message of
// the failure.

#include "content_test_support.h"

namespace tirvanel::test {
namespace {

// One broken document and the complete text the reader must report for it. All members point at
// string literals, so a row owns nothing.
struct RejectCase {
    // Becomes the last part of the gtest name, so it may hold only letters, digits and underscores
    // and must not repeat in the table.
    const char* name;
    // May hold more than one fault. The expected text then also fixes the order in which the
    // reader looks at keys.
    const char* json;
    // The whole what() text: the path, a colon and a space, then the message. In a path, fixed
    // keys are joined by dots, array positions count from 0 in brackets, and free map keys stand
    // in brackets as quoted JSON strings. So drafts["tx_a"]["גייט"].lemma leads through two maps
    // to a fixed key. A failure of the document itself has the path (root).
    const char* error;
};

// Makes gtest show a failing row by its name instead of dumping the bytes of its three pointers.
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it only binds the parameter type to the suite name that TEST_P and the
// instantiation share.
class ReaderReject : public ::testing::TestWithParam<RejectCase> {};

// Reads the document and compares the complete error text, so a right message at a wrong path
// fails too. If the reader accepts the document, errorOf returns "(nothing thrown)", which matches
// no row, and the JSON is printed beside it.
TEST_P(ReaderReject, FailsWithPathAndMessage) {
    const RejectCase& c = GetParam();
    // errorOf returns a std::string, so the comparison with the const char* goes by content and
    // not by address.
    EXPECT_EQ(errorOf([&] { read(c.json); }), c.error) << c.json;
}

// A valid text to place beside or around a broken one.
#define TEXT_OK R"({"id": "tx_a", "sections": []})"

// A required key has two failures: left out, it is "missing required key"; set to null, it has the
// wrong type, as TextIdNull shows. Integers must be written as such: 1.0 is refused although it is
// whole. 3000000000 passes the int limit of 2147483647, and 18446744073709551615 doesn't even fit
// a signed 64-bit number, yet both give "integer out of range". TEXT_OK is a macro because only
// literals can be joined by writing them side by side; two of them before the broken text make its
// index 2. The last rows hold two faults each and fix which one is reported, so changing the
// reading order breaks them.
const RejectCase rejectCases[] = {
    // top level
    {"RootArray", "[]", "(root): expected an object"},
    {"RootNull", "null", "(root): expected an object"},
    {"RootString", R"("text")", "(root): expected an object"},
    // texts
    {"TextsNotList", R"({"texts": {}})", "texts: expected an array"},
    {"TextNotObject", R"({"texts": [1]})", "texts[0]: expected an object"},
    {"TextWithoutId", R"({"texts": [{}]})", "texts[0].id: missing required key"},
    {"ThirdTextWithoutId", R"({"texts": [)" TEXT_OK "," TEXT_OK R"(, {"sections": []}]})",
     "texts[2].id: missing required key"},
    {"TextIdNull", R"({"texts": [{"id": null, "sections": []}]})",
     "texts[0].id: expected a string"},
    {"TextIdNumber", R"({"texts": [{"id": 5, "sections": []}]})", "texts[0].id: expected a string"},
    {"TextKindNumber", R"({"texts": [{"id": "tx_a", "kind": 3, "sections": []}]})",
     "texts[0].kind: expected a string"},
    {"TextTitleString", R"({"texts": [{"id": "tx_a", "title": "T", "sections": []}]})",
     "texts[0].title: expected an object"},
    {"TextTitleHeNumber", R"({"texts": [{"id": "tx_a", "title": {"he": 1}, "sections": []}]})",
     "texts[0].title.he: expected a string"},
    {"TextSourceString", R"({"texts": [{"id": "tx_a", "source": "S", "sections": []}]})",
     "texts[0].source: expected an object"},
    {"TextSourceWorkNumber",
     R"({"texts": [{"id": "tx_a", "source": {"work": 1}, "sections": []}]})",
     "texts[0].source.work: expected a string"},
    {"TextWithoutSections", R"({"texts": [{"id": "tx_a"}]})",
     "texts[0].sections: missing required key"},
    {"TextSectionsNull", R"({"texts": [{"id": "tx_a", "sections": null}]})",
     "texts[0].sections: expected an array"},
    {"SectionLabelNumber",
     R"({"texts": [{"id": "tx_a", "sections": [{"id": "a", "label": "א", "paragraphs": []},
                                               {"id": "b", "label": 2, "paragraphs": []}]}]})",
     "texts[0].sections[1].label: expected a string"},
    {"SectionWithoutParagraphs",
     R"({"texts": [{"id": "tx_a", "sections": [{"id": "a", "label": "א"}]}]})",
     "texts[0].sections[0].paragraphs: missing required key"},
    {"SectionParagraphsString",
     R"({"texts": [{"id": "tx_a", "sections": [{"id": "a", "label": "א", "paragraphs": "p"}]}]})",
     "texts[0].sections[0].paragraphs: expected an array"},
    {"PassagesNotList", R"({"texts": [{"id": "tx_a", "sections": [], "passages": {}}]})",
     "texts[0].passages: expected an array"},
    {"PassageWithoutTo",
     R"({"texts": [{"id": "tx_a", "sections": [], "passages": [{"id": "a/01", "from": "a:1"}]}]})",
     "texts[0].passages[0].to: missing required key"},
    {"PhraseWordsString",
     R"({"texts": [{"id": "tx_a", "sections": [], "phrases": [{"at": "a:1", "words": "1"}]}]})",
     "texts[0].phrases[0].words: expected an array"},
    {"PhraseWithoutWords",
     R"({"texts": [{"id": "tx_a", "sections": [], "phrases": [{"at": "a:1"}]}]})",
     "texts[0].phrases[0].words: missing required key"},
    {"PhraseGlossString",
     R"({"texts": [{"id": "tx_a", "sections": [], "phrases": [{"at": "a:1", "words": [], "gloss": "g"}]}]})",
     "texts[0].phrases[0].gloss: expected an object"},
    {"PhraseDraftString",
     R"({"texts": [{"id": "tx_a", "sections": [], "phrases": [{"at": "a:1", "words": [], "draft": "yes"}]}]})",
     "texts[0].phrases[0].draft: expected a boolean"},
    {"PhraseDraftNumber",
     R"({"texts": [{"id": "tx_a", "sections": [], "phrases": [{"at": "a:1", "words": [], "draft": 1}]}]})",
     "texts[0].phrases[0].draft: expected a boolean"},
    {"SenseMarkWithoutLexeme",
     R"({"texts": [{"id": "tx_a", "sections": [], "senses": [{"at": "a:1:0"}]}]})",
     "texts[0].senses[0].lexeme: missing required key"},
    {"SenseMarkSenseNumber",
     R"({"texts": [{"id": "tx_a", "sections": [], "senses": [{"at": "a:1:0", "lexeme": "l", "sense": 1}]}]})",
     "texts[0].senses[0].sense: expected a string"},
    {"WordGlossAtNumber",
     R"({"texts": [{"id": "tx_a", "sections": [], "wordGlosses": [{"at": 0}]}]})",
     "texts[0].wordGlosses[0].at: expected a string"},
    {"SentenceFromDouble",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [{"at": "a:1", "from": 1.0, "to": 2}]}]})",
     "texts[0].sentences[0].from: expected an integer"},
    {"SentenceFromFraction",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [{"at": "a:1", "from": 1.5, "to": 2}]}]})",
     "texts[0].sentences[0].from: expected an integer"},
    {"SentenceToString",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [{"at": "a:1", "from": 1, "to": "2"}]}]})",
     "texts[0].sentences[0].to: expected an integer"},
    {"SentenceWithoutTo",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [{"at": "a:1", "from": 1}]}]})",
     "texts[0].sentences[0].to: missing required key"},
    {"SentenceFromBeyondInt",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [{"at": "a:1", "from": 3000000000, "to": 2}]}]})",
     "texts[0].sentences[0].from: integer out of range"},
    {"SentenceFromBeyondInt64",
     R"({"texts": [{"id": "tx_a", "sections": [], "sentences": [{"at": "a:1", "from": 18446744073709551615, "to": 2}]}]})",
     "texts[0].sentences[0].from: integer out of range"},
    {"QuestionWithoutOptions",
     R"({"texts": [{"id": "tx_a", "sections": [], "questions": [{"passage": "a/01", "answerIndex": 0}]}]})",
     "texts[0].questions[0].options: missing required key"},
    {"QuestionOptionHeNumber",
     R"({"texts": [{"id": "tx_a", "sections": [], "questions": [{"passage": "a/01", "options": [{}, {"he": 1}], "answerIndex": 0}]}]})",
     "texts[0].questions[0].options[1].he: expected a string"},
    {"QuestionOptionString",
     R"({"texts": [{"id": "tx_a", "sections": [], "questions": [{"passage": "a/01", "options": ["x"], "answerIndex": 0}]}]})",
     "texts[0].questions[0].options[0]: expected an object"},
    {"QuestionAnswerBoolean",
     R"({"texts": [{"id": "tx_a", "sections": [], "questions": [{"passage": "a/01", "options": [], "answerIndex": true}]}]})",
     "texts[0].questions[0].answerIndex: expected an integer"},
    // units and lexicon
    {"UnitsObject", R"({"units": {}})", "units: expected an array"},
    {"UnitNotObject", R"({"units": [1]})", "units[0]: expected an object"},
    {"UnitNull", R"({"units": [null]})", "units[0]: expected an object"},
    {"UnitLexemesObject", R"({"units": [{"lexemes": {}}]})", "units[0].lexemes: expected an array"},
    {"LexiconLexemeWithoutHasidic", R"({"lexicon": [{}, {"lexemes": [{"id": "l"}]}]})",
     "lexicon[1].lexemes[0].hasidic: missing required key"},
    {"LexemeGenderNumber",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "gender": 1}]}]})",
     "units[0].lexemes[0].gender: expected a string"},
    {"LexemeGlossOnlyString",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "glossOnly": "no"}]}]})",
     "units[0].lexemes[0].glossOnly: expected a boolean"},
    {"LexemeFormNotObject",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "forms": ["f"]}]}]})",
     "units[0].lexemes[0].forms[0]: expected an object"},
    {"LexemeFormNumber",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "forms": [{"form": "f"}, {"form": 1}]}]}]})",
     "units[0].lexemes[0].forms[1].form: expected a string"},
    {"LexemeSenseWithoutId",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "senses": [{"gloss": {}}]}]}]})",
     "units[0].lexemes[0].senses[0].id: missing required key"},
    {"LexemeLoshnKoydeshNumber",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "loshnKoydesh": 1}]}]})",
     "units[0].lexemes[0].loshnKoydesh: expected a boolean"},
    {"LexemePronHintNumber",
     R"({"units": [{"lexemes": [{"id": "l", "hasidic": "h", "pronHint": 1}]}]})",
     "units[0].lexemes[0].pronHint: expected a string"},
    // version, release
    {"VersionNumber", R"({"version": 1})", "version: expected a string"},
    {"ReleaseString", R"({"release": "no"})", "release: expected a boolean"},
    // drafts
    {"DraftsList", R"({"drafts": []})", "drafts: expected an object"},
    {"DraftsOfTextList", R"({"drafts": {"tx_a": []}})", R"(drafts["tx_a"]: expected an object)"},
    {"DraftEntryNotObject", R"({"drafts": {"tx_a": {"גייט": "x"}}})",
     R"(drafts["tx_a"]["גייט"]: expected an object)"},
    {"DraftLemmaNumber", R"({"drafts": {"tx_a": {"גייט": {"lemma": 1}}}})",
     R"(drafts["tx_a"]["גייט"].lemma: expected a string)"},
    {"DraftPosNumber", R"({"drafts": {"tx_a": {"גייט": {"pos": 1}}}})",
     R"(drafts["tx_a"]["גייט"].pos: expected a string)"},
    {"DraftLemmaGlossString", R"({"drafts": {"tx_a": {"גייט": {"lemmaGloss": "g"}}}})",
     R"(drafts["tx_a"]["גייט"].lemmaGloss: expected an object)"},
    {"DraftApprovedString", R"({"drafts": {"tx_a": {"גייט": {"approved": "yes"}}}})",
     R"(drafts["tx_a"]["גייט"].approved: expected a boolean)"},
    // dictionary
    {"DictionaryList", R"({"dictionary": []})", "dictionary: expected an object"},
    {"DictionaryLemmasString", R"({"dictionary": {"lemmas": "x"}})",
     "dictionary.lemmas: expected an object"},
    {"DictionaryLemmaApprovedString",
     R"({"dictionary": {"lemmas": {"גיין": {"approved": "yes"}}}})",
     R"(dictionary.lemmas["גיין"].approved: expected a boolean)"},
    {"DictionaryLemmaGlossString", R"({"dictionary": {"lemmas": {"גיין": {"gloss": "g"}}}})",
     R"(dictionary.lemmas["גיין"].gloss: expected an object)"},
    {"DictionaryLemmaPosNumber", R"({"dictionary": {"lemmas": {"גיין": {"pos": 1}}}})",
     R"(dictionary.lemmas["גיין"].pos: expected a string)"},
    {"DictionaryFormWithoutLemma", R"({"dictionary": {"forms": {"גייט": {}}}})",
     R"(dictionary.forms["גייט"].lemma: missing required key)"},
    {"DictionaryFormLemmaNumber", R"({"dictionary": {"forms": {"גייט": {"lemma": 5}}}})",
     R"(dictionary.forms["גייט"].lemma: expected a string)"},
    {"DictionaryFormNikudNumber",
     R"({"dictionary": {"forms": {"גייט": {"lemma": "גיין", "nikud": 5}}}})",
     R"(dictionary.forms["גייט"].nikud: expected a string)"},
    {"MapKeyIsQuotedAsJson", R"({"dictionary": {"forms": {"a\"b\\c": {}}}})",
     R"(dictionary.forms["a\"b\\c"].lemma: missing required key)"},
    // reading
    {"ReadingNumber", R"({"reading": 5})", "reading: expected an object"},
    {"ReadingEmpty", R"({"reading": {}})", "reading.vowels: missing required key"},
    {"ReadingWithoutWords", R"({"reading": {"vowels": {}}})",
     "reading.words: missing required key"},
    {"ReadingVowelsList", R"({"reading": {"vowels": [], "words": []}})",
     "reading.vowels: expected an object"},
    {"VowelRuleNotObject", R"({"reading": {"vowels": {"אַ": 1}, "words": []}})",
     R"(reading.vowels["אַ"]: expected an object)"},
    {"VowelRuleHeNumber", R"({"reading": {"vowels": {"אַ": {"he": 1}}, "words": []}})",
     R"(reading.vowels["אַ"].he: expected a string)"},
    {"VowelRuleNikudString", R"({"reading": {"vowels": {"אַ": {"nikud": "פתח"}}, "words": []}})",
     R"(reading.vowels["אַ"].nikud: expected an object)"},
    {"VowelRuleGlyphNumber", R"({"reading": {"vowels": {"אַ": {"glyph": 1}}, "words": []}})",
     R"(reading.vowels["אַ"].glyph: expected a string)"},
    {"VowelRuleFromNumber", R"({"reading": {"vowels": {"אַ": {"from": 1}}, "words": []}})",
     R"(reading.vowels["אַ"].from: expected a string)"},
    {"DecodeWordWithoutId", R"({"reading": {"vowels": {}, "words": [{}]}})",
     "reading.words[0].id: missing required key"},
    {"DecodeWordStageString",
     R"({"reading": {"vowels": {}, "words": [{"id": "w", "word": "w", "stage": "1"}]}})",
     "reading.words[0].stage: expected an integer"},
    {"DecodeWordVowelNumber",
     R"({"reading": {"vowels": {}, "words": [{"id": "w", "word": "w", "stage": 1, "vowels": ["אַ", 1]}]}})",
     "reading.words[0].vowels[1]: expected a string"},
    {"DecodeWordWithoutDistractors",
     R"({"reading": {"vowels": {}, "words": [{"id": "w", "word": "w", "stage": 1, "vowels": [],
                                            "pointed": "p", "translit": "t"}]}})",
     "reading.words[0].distractors: missing required key"},
    {"DistractorWithoutFocus",
     R"({"reading": {"vowels": {}, "words": [{"id": "w", "word": "w", "stage": 1, "vowels": [],
         "pointed": "p", "translit": "t", "distractors": [{"pointed": "p", "translit": "t"}]}]}})",
     "reading.words[0].distractors[0].focus: missing required key"},
    {"DecodeWordDraftString",
     R"({"reading": {"vowels": {}, "words": [{"id": "w", "word": "w", "stage": 1, "vowels": [],
         "pointed": "p", "translit": "t", "distractors": [], "draft": "true"}]}})",
     "reading.words[0].draft: expected a boolean"},
    {"DecodeWordSourcesString",
     R"({"reading": {"vowels": {}, "words": [{"id": "w", "word": "w", "stage": 1, "vowels": [],
         "pointed": "p", "translit": "t", "distractors": [], "sources": "tx_a"}]}})",
     "reading.words[0].sources: expected an array"},
    // The first failure in reading order is the one reported.
    {"UnitsBeforeTexts", R"({"texts": 1, "units": 1})", "units: expected an array"},
    {"UnitLexemesBeforeLexiconGroups", R"({"lexicon": 1, "units": [{"lexemes": [{"id": "a"}]}]})",
     "units[0].lexemes[0].hasidic: missing required key"},
    {"LexiconBeforeVersion", R"({"version": 1, "lexicon": 1})", "lexicon: expected an array"},
    {"TextsBeforeDrafts", R"({"drafts": 1, "texts": 1})", "texts: expected an array"},
    {"DraftsBeforeDictionary", R"({"dictionary": 1, "drafts": 1})", "drafts: expected an object"},
    {"DictionaryBeforeReading", R"({"reading": {}, "dictionary": 1})",
     "dictionary: expected an object"},
    {"TextKeysInTableOrder", R"({"texts": [{"sections": 1, "kind": 1}]})",
     "texts[0].id: missing required key"},
};

// Each row becomes its own test, such as Cases/ReaderReject.FailsWithPathAndMessage/RootArray, so
// one case can be run alone with a gtest filter. The table has to stand above this line, since
// ValuesIn takes its type and length from the array.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderReject, ::testing::ValuesIn(rejectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The readers of single records report paths from the record itself.
TEST(RecordReaders, ReportPathsFromTheirOwnRoot) {
    // Called directly, a reader knows nothing of the place its value had in a bundle. The same
    // wrong type inside a document would be reported at texts[0] instead of (root).
    EXPECT_EQ(errorOf([] { TextDoc::fromJson(parse("[]")); }), "(root): expected an object");
    // The path is just "sections", without the texts[0] prefix that the table expects for the same
    // fault in a whole document.
    EXPECT_EQ(errorOf([] { TextDoc::fromJson(parse(R"({"id": "tx_a"})")); }),
              "sections: missing required key");
    // id is present, so the next required key, hasidic, is the one reported.
    EXPECT_EQ(errorOf([] { Lexeme::fromJson(parse(R"({"id": "l"})")); }),
              "hasidic: missing required key");
    // Only null and objects are accepted here. Null gives an empty dictionary, as the
    // DictionaryFromNullIsEmpty test shows, but a number is an error.
    EXPECT_EQ(errorOf([] { Dictionary::fromJson(parse("1")); }), "(root): expected an object");
    // No key of an entry is required, so the wrong type of nikud is the only thing that can fail.
    EXPECT_EQ(errorOf([] { DictionaryEntry::fromJson(parse(R"({"nikud": 1})")); }),
              "nikud: expected a string");
    // An empty array is not taken for an empty object, although both hold nothing.
    EXPECT_EQ(errorOf([] { DraftEntry::fromJson(parse(R"({"gloss": []})")); }),
              "gloss: expected an object");
    // A plain string is not accepted as a short form of a text in one language; even a single text
    // needs its "he" or "en" key.
    EXPECT_EQ(errorOf([] { Localized::fromJson(parse(R"("text")")); }),
              "(root): expected an object");
    EXPECT_EQ(errorOf([] { Localized::fromJson(parse("[]")); }), "(root): expected an object");
    // Only null stands for an absent text. false is a value of the wrong type and is refused like
    // any other.
    EXPECT_EQ(errorOf([] { Localized::fromJson(parse("false")); }), "(root): expected an object");
    // Within the object the rule is the same: null would mean no English text, while false is an
    // error at its key.
    EXPECT_EQ(errorOf([] { Localized::fromJson(parse(R"({"en": false})")); }),
              "en: expected a string");
    // Null is refused here, although "reading": null is accepted in a bundle. Dictionary and
    // Localized differ from this reader: their fromJson takes null as empty.
    EXPECT_EQ(errorOf([] { DecodingContent::fromJson(parse("null")); }),
              "(root): expected an object");
    // Several other required keys are missing as well. The error names "word" because it is the
    // first one looked up after id.
    EXPECT_EQ(errorOf([] { DecodeWord::fromJson(parse(R"({"id": "w"})")); }),
              "word: missing required key");
    // The key passed in is used for the rule's fields, not for the path, so the error names (root)
    // and not the vowel.
    EXPECT_EQ(errorOf([] { VowelRule::fromJson(u"אַ"_qs, parse("[]")); }),
              "(root): expected an object");
}

// The tests above see only the joined what() text. Here the two parts are read through their own
// accessors, so code that handles the error doesn't have to split the text at the colon.
TEST(ContentErrorTest, KeepsPathAndMessageApart) {
    try {
        // The section also lacks "paragraphs", but "label" is read earlier, so its wrong type is
        // the failure that arrives.
        read(R"({"texts": [{"id": "tx_a", "sections": [{"id": "a", "label": 1}]}]})");
        // Reached only if read() returns. FAIL() then records a fatal failure and leaves the test;
        // without it, a reader that accepts the document would let the test pass without checking
        // anything.
        FAIL() << "nothing thrown";
    } catch (const ContentError& error) {
        // The path is the bare location, with neither the colon nor the message that follow it in
        // what().
        EXPECT_EQ(error.path(), u"texts[0].sections[0].label"_qs);
        EXPECT_EQ(error.message(), u"expected a string"_qs);
    }
    // With a null path, what() is the message alone, with no leading colon and no "(root)". The
    // (root) seen in the reader's errors is therefore not something this constructor adds for a
    // null path. EXPECT_STREQ is needed because what() returns a C string, which EXPECT_EQ would
    // compare by address.
    EXPECT_STREQ(ContentError(QString(), u"no place"_qs).what(), "no place");
}

}  // namespace
}  // namespace tirvanel::test
