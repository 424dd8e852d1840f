// `tirvanel-cli passage`, `context` and `check --lint`: the passage view, the
// context around words and the content problems that can never show, checked
// on small bundles and on whole printed documents so that key order and nulls
// are pinned too.

#include "cli_run.h"
#include "content_test_support.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// Bundle kept in the source tree and read in place by the plain TEST cases below, which have no
// temporary directory. QStringLiteral takes only a literal, so TIRVANEL_SOURCE_DIR must itself
// expand to a quoted string for the two halves to join at compile time.
const QString samplePath = QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json");

// Passage a/01 glosses each word a different way: a word-gloss override alone
// (a draft), a lexeme steered to its second sense, a draft entry with a lemma
// and its meaning, and a two-word phrase pointed from the dictionary's form
// and a draft entry, behind a dash that is no word. Passage a/02 spans two
// paragraphs, the first long enough for the context to be cut on both sides.
constexpr char viewBundle[] = R"({
  "lexicon": [{"lexemes": [
    {"id": "lx_velt", "hasidic": "וועלט", "gloss": {"en": "world"}, "pronHint": "velt",
     "senses": [{"id": "s1", "gloss": {"en": "world"}},
                {"id": "s2", "gloss": {"he": "עולם", "en": "universe"}}]}
  ]}],
  "texts": [{"id": "tx_a", "sections": [{"id": "intro", "label": "פתיחה", "paragraphs": [
      "די וועלט גייט — בית המקדש.",
      "One two three four five six seven eight „nine ten“ eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen.",
      "Last words."]}],
    "passages": [{"id": "a/01", "from": "intro:1", "to": "intro:1"},
                 {"id": "a/02", "from": "intro:2", "to": "intro:3"}],
    "phrases": [{"at": "intro:1", "words": [3, 4], "gloss": {"he": "בית המקדש", "en": "the Temple"}}],
    "senses": [{"at": "intro:1:1", "lexeme": "lx_velt", "sense": "s2"}],
    "wordGlosses": [{"at": "intro:1:0", "gloss": {"en": "the"}, "draft": true}],
    "questions": [{"passage": "a/01", "question": {"en": "Which?"},
                   "options": [{"en": "this"}, {"he": "זה"}], "answerIndex": 1}]}],
  "drafts": {"tx_a": {
    "גייט": {"lemma": "גיין", "type": "יידיש", "gloss": {"he": "הולך"},
             "lemmaGloss": {"en": "to go"}, "approved": true},
    "המקדש": {"lemma": "מקדש", "type": "לשון הקודש", "gloss": {"en": "the sanctuary"},
              "nikud": "הַמִּקְדָּשׁ"}}},
  "dictionary": {"lemmas": {"בית": {"type": "לשון הקודש", "gloss": {"en": "house"},
                                    "nikud": "בַּיִת"}},
                 "forms": {"בית": {"lemma": "בית", "nikud": "בֵּית"}}}
})";

// The second phrase's second index is a string: reading it fails only when a
// passage over its paragraph is built.
constexpr char badPhraseBundle[] = R"({"texts": [{"id": "tx_a",
  "sections": [{"id": "s", "label": "L", "paragraphs": ["alpha beta.", "gamma delta."]}],
  "passages": [{"id": "a/01", "from": "s:1", "to": "s:1"}, {"id": "a/02", "from": "s:2", "to": "s:2"}],
  "phrases": [{"at": "s:1", "words": [0, 1], "gloss": {"en": "g"}},
              {"at": "s:2", "words": [0, "1"], "gloss": {"en": "g"}}]}]})";

// Adds nothing to TempFilesTest; it only gives these tests their own suite name. The inherited
// write() stores a bundle and returns the path that is handed to the command.
class CliPassage : public tirvanel::test::TempFilesTest {};

// Compares the complete output as one string, so a renamed, reordered or dropped key fails here
// even when a JSON parser would call the documents equal. Passage a/01 is the place to extend when
// a gloss gets a new field: each of the five word entries must then list it, null included.
TEST_F(CliPassage, WholeDocumentOfOnePassage) {
    const CliRun run = runCli({u"passage"_qs, write(u"view.json"_qs, viewBundle), u"a/01"_qs});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Both words of a phrase print the same gloss and differ only in "at", so the shared part is
    // written once, from after "at" to the closing brace. The meaning comes from the phrase mark,
    // not from "house" or "the sanctuary", and lemma stays null. The nikud is joined word by word:
    // the dictionary form's בֵּית, not its lemma's בַּיִת, then the draft entry's הַמִּקְדָּשׁ.
    const std::string phrase =
        R"("word":"בית המקדש","lemma":null,"lemmaGloss":null,"nikud":"בֵּית הַמִּקְדָּשׁ",)"
        R"("gloss":{"he":"בית המקדש","en":"the Temple"},"yiddish":false,"kind":"phrase",)"
        R"("expansion":null,"pronHint":null,"draft":false,"fromDictionary":false,)"
        R"("lexemeId":null,"positions":["intro:1:3","intro:1:4"],"key":"בית המקדש|בית המקדש"})";
    // The dash is a chunk with a null index, so there are six chunks but a wordCount of 5, and בית
    // after it is word 3, not 4. A key is the lemma, or the word where there is none, then a bar
    // and the Hebrew gloss, or the English one where Hebrew is null: גיין|הולך for גייט, but
    // די|the for די. The askable list holds words 0 to 2 and leaves out both words of the phrase.
    const std::string expected =
        R"({"passage":"a/01","text":"tx_a","number":1,"wordCount":5,)"
        R"("paragraphs":[{"key":"intro:1","label":"פתיחה",)"
        R"("words":["די","וועלט","גייט","בית","המקדש"],"chunks":[)"
        R"({"lead":"","core":"די","trail":"","index":0},)"
        R"({"lead":"","core":"וועלט","trail":"","index":1},)"
        R"({"lead":"","core":"גייט","trail":"","index":2},)"
        R"({"lead":"","core":"—","trail":"","index":null},)"
        R"({"lead":"","core":"בית","trail":"","index":3},)"
        R"({"lead":"","core":"המקדש","trail":".","index":4}]}],)"
        R"("glosses":[)"
        R"({"at":"intro:1:0","word":"די","lemma":null,"lemmaGloss":null,"nikud":null,)"
        R"("gloss":{"he":null,"en":"the"},"yiddish":true,"kind":"yiddish","expansion":null,)"
        R"("pronHint":null,"draft":true,"fromDictionary":false,"lexemeId":null,)"
        R"("positions":null,"key":"די|the"},)"
        R"({"at":"intro:1:1","word":"וועלט","lemma":null,"lemmaGloss":null,"nikud":null,)"
        R"("gloss":{"he":"עולם","en":"universe"},"yiddish":true,"kind":"yiddish",)"
        R"("expansion":null,"pronHint":"velt","draft":false,"fromDictionary":false,)"
        R"("lexemeId":"lx_velt","positions":null,"key":"וועלט|עולם"},)"
        R"({"at":"intro:1:2","word":"גייט","lemma":"גיין","lemmaGloss":{"he":null,"en":"to go"},)"
        R"("nikud":null,"gloss":{"he":"הולך","en":null},"yiddish":true,"kind":"yiddish",)"
        R"("expansion":null,"pronHint":null,"draft":false,"fromDictionary":false,)"
        R"("lexemeId":null,"positions":null,"key":"גיין|הולך"},)"
        R"({"at":"intro:1:3",)" +
        phrase + R"(,{"at":"intro:1:4",)" + phrase +
        R"(],"askable":[{"at":"intro:1:0","key":"די|the"},{"at":"intro:1:1","key":"וועלט|עולם"},)"
        R"({"at":"intro:1:2","key":"גיין|הולך"}],"question":{"question":{"he":null,"en":"Which?"},)"
        R"("options":[{"he":null,"en":"this"},{"he":"זה","en":null}],"answerIndex":1,)"
        R"("draft":false}})"
        "\n";
    EXPECT_EQ(run.out.toStdString(), expected);
}

// A passage runs from its first to its last paragraph inclusive, here intro:2 to intro:3. None of
// its words has a lexeme, draft, dictionary form or mark in the bundle, so the lists must print as
// empty arrays, while the missing question must print as null.
TEST_F(CliPassage, PassageOverTwoParagraphsWithoutGlossesOrQuestion) {
    const CliRun run = runCli({u"passage"_qs, write(u"view.json"_qs, viewBundle), u"a/02"_qs});
    // ASSERT rather than EXPECT: after a failed run there may be no document to read, and the
    // parser would throw on it and hide the error text shown here.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The parsed object is kept in a local because the array reference below points into it. A
    // missing key makes at() throw, which also fails the test.
    const boost::json::object doc = boost::json::parse(run.out.toStdString()).as_object();
    EXPECT_EQ(doc.at("passage"), "a/02");
    EXPECT_EQ(doc.at("number"), 2);
    EXPECT_EQ(doc.at("wordCount"), 20);  // 18 + 2
    const boost::json::array& paragraphs = doc.at("paragraphs").as_array();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].at("key"), "intro:2");
    EXPECT_EQ(paragraphs[1].at("key"), "intro:3");
    EXPECT_EQ(paragraphs[1].at("words"), boost::json::parse(R"(["Last","words"])"));
    EXPECT_TRUE(doc.at("glosses").as_array().empty());
    EXPECT_TRUE(doc.at("askable").as_array().empty());
    EXPECT_TRUE(doc.at("question").is_null());
}

// The shipped passages: every gloss is at a word of the view, in reading order.
TEST(CliPassageSample, GlossesFollowReadingOrder) {
    const CliRun run = runCli({u"passage"_qs, samplePath, u"bereishis-5752/01"_qs});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const boost::json::object doc = boost::json::parse(run.out.toStdString()).as_object();
    EXPECT_EQ(doc.at("text"), "tx_bereishis_5752");
    EXPECT_EQ(doc.at("number"), 1);
    // Rebuilds position keys in the form the glosses use, paragraph key, colon, index from zero: a
    // paragraph intro:1 with five words gives intro:1:0 to intro:1:4. The index restarts in each
    // paragraph, so the order comes from this list and not from comparing the strings, where
    // intro:1:10 would sort before intro:1:2.
    std::vector<std::string> order;  // every position key, in reading order
    for (const boost::json::value& paragraph : doc.at("paragraphs").as_array()) {
        const auto words = paragraph.at("words").as_array().size();
        for (std::size_t i = 0; i < words; ++i) {
            order.push_back(std::string(paragraph.at("key").as_string()) + ":" + std::to_string(i));
        }
    }
    const boost::json::array& glosses = doc.at("glosses").as_array();
    // With no glosses the loop below would check nothing and still pass.
    ASSERT_FALSE(glosses.empty());
    // First index of the order list that the next gloss may take. It only moves forward, so a
    // gloss that is repeated or out of order is not found.
    std::size_t next = 0;
    for (const boost::json::value& gloss : glosses) {
        const std::string at(gloss.at("at").as_string());
        // Searches only the words after the previous match. If the last gloss was at index 2, the
        // search starts at 3: words without a gloss are skipped freely, but a second gloss at
        // index 2 runs to the end and fails.
        const auto found =
            std::find(order.begin() + static_cast<std::ptrdiff_t>(next), order.end(), at);
        // Must stop the test here: a value of end() would make the next start one past the end of
        // the list, and the following search would then read outside it.
        ASSERT_NE(found, order.end()) << at << " is not a later word of the passage";
        next = static_cast<std::size_t>(found - order.begin()) + 1;
    }
}

// An unknown passage is a fault of the input, exit 2, while a bad position is a fault of usage,
// exit 64. The position given to context is well formed and names a real word of the text, so the
// passage id is the only thing wrong and both commands must report it in the same words.
TEST_F(CliPassage, UnknownPassageIsABadInput) {
    const QString path = write(u"view.json"_qs, viewBundle);
    for (const QStringList& arguments :
         {QStringList{u"passage"_qs, path, u"a/09"_qs},
          QStringList{u"context"_qs, path, u"a/09"_qs, u"intro:1:0"_qs}}) {
        SCOPED_TRACE(arguments.front().toStdString());
        const CliRun run = runCli(arguments);
        expectFailure(run, 2);
        EXPECT_EQ(run.err.toStdString(), "error: no passage a/09\n");
    }
}

// Both commands build the passage view before they print, so both meet the string "1" in the
// second phrase and name its full JSON path. The position s:2:0 is a valid word, which leaves the
// phrase as the only cause of the context failure.
TEST_F(CliPassage, ContentErrorWhileBuildingNamesThePlace) {
    const QString path = write(u"bad.json"_qs, badPhraseBundle);
    for (const QStringList& arguments :
         {QStringList{u"passage"_qs, path, u"a/02"_qs},
          QStringList{u"context"_qs, path, u"a/02"_qs, u"s:2:0"_qs}}) {
        SCOPED_TRACE(arguments.front().toStdString());
        const CliRun run = runCli(arguments);
        expectFailure(run, 2);
        EXPECT_EQ(run.err.toStdString(),
                  "error: texts[0].phrases[1].words[1]: expected an integer\n");
    }
    // The fault lies outside passage a/01, which still prints.
    const CliRun run = runCli({u"passage"_qs, path, u"a/01"_qs});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// One row of the table below. The first argument is the passage id and the rest are position keys.
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ContextCase {
    const char* name;
    QStringList arguments;  // after the bundle path
    std::string expected;   // the whole of stdout
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as ContextCase.
void PrintTo(const ContextCase& contextCase, std::ostream* os) {
    *os << contextCase.name;
}

// One segment as printed.
std::string seg(const char* text, bool highlighted = false) {
    return std::string(R"({"text":")") + text + R"(","highlighted":)" +
           (highlighted ? "true" : "false") + "}";
}

// Joins the printed segments into the array that ends the output, newline included.
std::string segments(std::initializer_list<std::string> parts) {
    std::string joined = "[";
    for (const std::string& part : parts) {
        // The string starts as one bracket, so a size above 1 means that a segment is already in
        // it and a comma is due: two parts a and b give [a,b], and an empty list gives [].
        joined += (joined.size() > 1 ? "," : "") + part;
    }
    return joined + "]\n";
}

// Traced for words 8 and 9 of the 18 in intro:2: the seven chunks before are words 1 to 7, so
// "One" is cut, and the seven after are words 10 to 16, so "eighteen" is cut. The last chunk kept
// loses its trailing space, because the closing ellipsis brings its own. An asked chunk is split
// into lead, word and trail, while one that is not asked stays whole, as „nine does in the second
// case. The space between two highlighted words is a plain segment of its own.
const ContextCase contextCases[] = {
    // Seven chunks each side, cut with ellipses; the quotes stay outside the
    // highlight, and the two asked words are given in any order.
    {"CutOnBothSides",
     {u"a/02"_qs, u"intro:2:9"_qs, u"intro:2:8"_qs},
     segments({seg("… "),        seg("two "),       seg("three "),   seg("four "),
               seg("five "),     seg("six "),       seg("seven "),   seg("eight "),
               seg("„"),         seg("nine", true), seg(" "),        seg("ten", true),
               seg("“ "),        seg("eleven "),    seg("twelve "),  seg("thirteen "),
               seg("fourteen "), seg("fifteen "),   seg("sixteen "), seg("seventeen"),
               seg(" …")})},
    {"ParagraphStartNeedsNoEllipsis",
     {u"a/02"_qs, u"intro:2:3"_qs},
     segments({seg("One "), seg("two "), seg("three "), seg("four", true), seg(" "), seg("five "),
               seg("six "), seg("seven "), seg("eight "), seg("„nine "), seg("ten“ "),
               seg("eleven"), seg(" …")})},
    {"SecondParagraphOfThePassage",
     {u"a/02"_qs, u"intro:3:1"_qs},
     segments({seg("Last "), seg("words", true), seg(".")})},
    {"PhraseWords",
     {u"a/01"_qs, u"intro:1:3"_qs, u"intro:1:4"_qs},
     segments({seg("די "), seg("וועלט "), seg("גייט "), seg("— "), seg("בית", true), seg(" "),
               seg("המקדש", true), seg(".")})},
};

// Runs one test for each ContextCase and still has the temporary files of the base class.
class CliContext : public tirvanel::test::TempFilesTest,
                   public ::testing::WithParamInterface<ContextCase> {};

// GoogleTest makes a new fixture object for each case, so the bundle is written again every time
// and no case depends on another.
TEST_P(CliContext, PrintsTheSegments) {
    const QString path = write(u"view.json"_qs, viewBundle);
    // Gives the order context, bundle path, passage id, positions. front() needs a non-empty list,
    // so each row must start with its passage id.
    const CliRun run = runCli(QStringList{u"context"_qs, path, GetParam().arguments.front()} +
                              GetParam().arguments.mid(1));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), GetParam().expected);
}

// The lambda replaces the default numbering with the case's name, so a single case can be picked
// with a filter such as Cases/CliContext.PrintsTheSegments/PhraseWords.
INSTANTIATE_TEST_SUITE_P(Cases, CliContext, ::testing::ValuesIn(contextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept apart from CliContext because its test loops over its own inputs and takes no parameter.
class CliContextErrors : public tirvanel::test::TempFilesTest {};

// Each position is checked against the passage as well as for its form: intro:1:0 is a real word
// of the same text but belongs to a/01, so a/02 refuses it.
TEST_F(CliContextErrors, BadPositionsAreUsageErrors) {
    const QString path = write(u"view.json"_qs, viewBundle);
    // Each row leaves out the command and the bundle path, which the loop adds. Paragraph intro:2
    // has 18 words, so 17 is the last valid index and 18 the first refused. A 32-bit int ends at
    // 2147483647, well below 99999999999. The last row starts with a good position, to show that
    // the later ones are checked too.
    const QStringList cases[] = {
        {u"a/02"_qs},                                    // no position
        {u"a/02"_qs, u"intro:2"_qs},                     // a paragraph key
        {u"a/02"_qs, u"intro:2:x"_qs},                   // not a number
        {u"a/02"_qs, u"intro:2:-1"_qs},                  // negative
        {u"a/02"_qs, u"intro:2:+1"_qs},                  // a sign
        {u"a/02"_qs, u"intro:2:"_qs},                    // no index
        {u"a/02"_qs, u"intro:2:99999999999"_qs},         // past int
        {u"a/02"_qs, u"intro:2:18"_qs},                  // one past the last word
        {u"a/02"_qs, u"intro:1:0"_qs},                   // a paragraph of another passage
        {u"a/02"_qs, u"intro:2:0"_qs, u"intro:3:0"_qs},  // two paragraphs
        {u"a/02"_qs, u"intro:2:0"_qs, u"intro:2:x"_qs},  // a later one bad
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliRun run = runCli(QStringList{u"context"_qs, path} + arguments);
        expectFailure(run, 64);
        // The message must name the subcommand, unlike the exit 2 errors above, which start with
        // "error: ".
        EXPECT_TRUE(run.err.startsWith("tirvanel-cli context: ")) << run.err.toStdString();
    }
}

// One problem of each kind that reads fine but can never show, in bundle
// order: a text's passages (with what their views meet: unglossed and
// untranslated words, no askable word, no question), then its phrases, sense
// marks, word glosses, sentences and questions; the second text repeats a
// passage id; the third has passage ids that no route reaches, the last two
// text ids that none does; last the practice words. The faulty phrase index
// is met by passage p/04 and again on its own, and reported once.
constexpr char lintBundleJson[] = R"({
  "lexicon": [{"lexemes": [{"id": "lx_alpha", "hasidic": "alpha", "gloss": {"en": "a"}}]}],
  "texts": [
    {"id": "tx_p", "sections": [{"id": "intro", "label": "L", "paragraphs": [
        "alpha beta gamma.", "alpha alpha.", "alpha."]}],
     "passages": [{"id": "p/01", "from": "intro:1", "to": "intro:1"},
                  {"id": "p/02", "from": "intro:5", "to": "intro:1"},
                  {"id": "p/03", "from": "intro:3", "to": "intro:2"},
                  {"id": "p/04", "from": "intro:2", "to": "intro:2"},
                  {"id": "p/x", "from": "intro:3", "to": "intro:3"}],
     "phrases": [{"at": "intro:1", "words": [0, 4], "gloss": {"en": "g"}},
                 {"at": "intro:2", "words": [0, "x"], "gloss": {"en": "g"}},
                 {"at": "intro:9", "words": [0], "gloss": {"en": "g"}}],
     "senses": [{"at": "intro:1:9", "lexeme": "lx_alpha"},
                {"at": "nowhere:1:0", "lexeme": "lx_alpha"},
                {"at": "intro:1", "lexeme": "lx_alpha"},
                {"at": "intro:1:2", "lexeme": "lx_alpha"}],
     "wordGlosses": [{"at": "intro:3:1", "gloss": {"en": "g"}},
                     {"at": "intro:3:-1", "gloss": {"en": "g"}}],
     "sentences": [{"at": "intro:1", "from": 1, "to": 3, "gloss": {"en": "s"}},
                   {"at": "intro:1", "from": 0, "to": 2, "gloss": {"en": "s"}},
                   {"at": "intro:7", "from": 0, "to": 0, "gloss": {"en": "s"}},
                   {"at": "intro:2", "from": 0, "to": 0, "gloss": {"he": " "}}],
     "questions": [{"passage": "p/01", "question": {"en": "q"}, "options": [], "answerIndex": 0},
                   {"passage": "p/09", "question": {"en": "q"}, "options": [], "answerIndex": 0}]},
    {"id": "tx_b", "sections": [{"id": "b", "label": "B", "paragraphs": ["alpha.", "zeta."]}],
     "passages": [{"id": "p/01", "from": "b:1", "to": "b:1"},
                  {"id": "b/05", "from": "b:2", "to": "b:2"}]},
    {"id": "tx_c", "sections": [{"id": "c", "label": "C", "paragraphs": ["alpha."]}],
     "passages": [{"id": "c/1", "from": "c:1", "to": "c:1"},
                  {"id": "b/02", "from": "c:1", "to": "c:1"},
                  {"id": "c/03/04", "from": "c:1", "to": "c:1"},
                  {"id": "c/005", "from": "c:1", "to": "c:1"},
                  {"id": "c/06", "from": "c:1", "to": "c:1"}],
     "sentences": [{"at": "c:1", "from": 0, "to": 0, "gloss": {"en": "s"}}],
     "questions": [{"passage": "c/1", "options": [{"en": "x"}], "answerIndex": 0},
                   {"passage": "b/02", "options": [{"en": "x"}], "answerIndex": 0},
                   {"passage": "c/03/04", "options": [{"en": "x"}], "answerIndex": 0},
                   {"passage": "c/005", "options": [{"en": "x"}], "answerIndex": 0},
                   {"passage": "c/06", "options": [{"en": "x"}], "answerIndex": 0}]},
    {"id": "tx_", "sections": []},
    {"id": "text_d", "sections": []}
  ],
  "reading": {"vowels": {"אַ": {}}, "words": [
    {"id": "w1", "word": "מאן", "stage": 1, "vowels": ["אַ", "xx"], "pointed": "מאַן",
     "translit": "man", "distractors": [{"pointed": "מאָן", "translit": "mon", "focus": "אָ"}],
     "sources": ["tx_p", "tx_zz"], "sentence": "a מאַן, b."},
    {"id": "w2", "word": "b", "stage": 1, "vowels": [], "pointed": "b", "translit": "b",
     "distractors": [], "sentence": "a b, c."}]}
})";

// A passage that cannot be shown gives one warning and no more: p/02, p/03, p/04 and the repeated
// p/01 of tx_b also lack a question, yet are not reported for that. A badly named one such as p/x
// is still viewed. The word gamma counts as unglossed although a sense mark points it at lx_alpha.
// Passage p/01 has no warning about its question, since one exists; its empty options are reported
// later, at the question itself.
constexpr char lintExpected[] =
    "warning: passage p/01: word intro:1:1 \"beta\" has no gloss\n"
    "warning: passage p/01: word intro:1:2 \"gamma\" has no gloss\n"
    "warning: texts[0].passages[1] (p/02): from \"intro:5\" names no paragraph of text \"tx_p\"\n"
    "warning: texts[0].passages[2] (p/03): to \"intro:2\" comes before from \"intro:3\"\n"
    "warning: texts[0].phrases[1].words[1]: expected an integer\n"
    "warning: texts[0].passages[4].id: passage id \"p/x\" does not end in digits\n"
    "warning: passage p/x: words intro:3:0 to intro:3:0 are in no translated sentence\n"
    "warning: passage p/x: no comprehension question\n"
    "warning: texts[0].phrases[0].words[1]: word 4 is not in paragraph \"intro:1\" (3 words)\n"
    "warning: texts[0].phrases[2]: \"intro:9\" names no paragraph of text \"tx_p\"\n"
    "warning: texts[0].senses[0]: no word at \"intro:1:9\" (paragraph \"intro:1\" has 3 words)\n"
    "warning: texts[0].senses[1]: \"nowhere:1\" names no paragraph of text \"tx_p\"\n"
    "warning: texts[0].senses[2]: \"intro:1\" is not a word position key\n"
    "warning: texts[0].wordGlosses[0]: no word at \"intro:3:1\" (paragraph \"intro:3\" has 1 "
    "words)\n"
    "warning: texts[0].wordGlosses[1]: \"intro:3:-1\" is not a word position key\n"
    "warning: texts[0].sentences[0]: words 1..3 are not words of paragraph \"intro:1\" (3 words)\n"
    "warning: texts[0].sentences[2]: \"intro:7\" names no paragraph of text \"tx_p\"\n"
    "warning: texts[0].sentences[3]: no translation in either language\n"
    "warning: texts[0].questions[0]: answerIndex 0 names none of its 0 options\n"
    "warning: texts[0].questions[1]: question for unknown passage \"p/09\" of text \"tx_p\"\n"
    "warning: texts[0].questions[1]: answerIndex 0 names none of its 0 options\n"
    "warning: texts[1].passages[0]: duplicate passage id \"p/01\" (first at texts[0].passages[0])\n"
    "warning: passage b/05: word b:2:0 \"zeta\" has no gloss\n"
    "warning: passage b/05: no word can be asked in the game\n"
    "warning: passage b/05: words b:2:0 to b:2:0 are in no translated sentence\n"
    "warning: passage b/05: no comprehension question\n"
    "warning: texts[2].passages[0].id: passage id \"c/1\" is not its text's slug \"c\", \"/\" "
    "and two digits\n"
    "warning: texts[2].passages[1].id: passage id \"b/02\" is not its text's slug \"c\", \"/\" "
    "and two digits\n"
    "warning: texts[2].passages[2].id: passage id \"c/03/04\" is not its text's slug \"c\", "
    "\"/\" and two digits\n"
    "warning: texts[2].passages[3].id: passage id \"c/005\" is not its text's slug \"c\", "
    "\"/\" and two digits\n"
    "warning: texts[3].id: text id \"tx_\" is not \"tx_\" followed by a name\n"
    "warning: texts[4].id: text id \"text_d\" is not \"tx_\" followed by a name\n"
    "warning: reading.words[0] (w1): no vowel rule \"xx\"\n"
    "warning: reading.words[0] (w1).distractors[0]: focus \"אָ\" names no vowel rule\n"
    "warning: reading.words[0] (w1): source \"tx_zz\" is not a text\n"
    "warning: reading.words[0] (w1): \"מאן\" is not a word of its sentence, so nothing is "
    "highlighted\n"
    "warning: reading.words[1] (w2): no wrong reading to offer\n"
    "ok: 5 texts (3 listed), 12 passages, 1 lexemes, 0 lemmas, 0 forms, 2 reading words\n";

// Every word glossed, every mark in place: nothing to warn of.
constexpr char cleanBundle[] = R"({
  "lexicon": [{"lexemes": [{"id": "lx_alpha", "hasidic": "alpha", "gloss": {"en": "a"}}]}],
  "texts": [{"id": "tx_a", "sections": [{"id": "s", "label": "L", "paragraphs": ["alpha (א) alpha."]}],
    "passages": [{"id": "a/01", "from": "s:1", "to": "s:1"}],
    "phrases": [{"at": "s:1", "words": [1, 0], "gloss": {"en": "g"}}],
    "senses": [{"at": "s:1:1", "lexeme": "lx_alpha"}],
    "wordGlosses": [{"at": "s:1:0", "gloss": {"en": "g"}}],
    "sentences": [{"at": "s:1", "from": 0, "to": 1, "gloss": {"en": "s"}}],
    "questions": [{"passage": "a/01", "question": {"en": "q"},
                   "options": [{"en": "x"}, {"en": "y"}], "answerIndex": 1}]}],
  "reading": {"vowels": {"אַ": {}}, "words": [
    {"id": "w1", "word": "מאן", "stage": 4, "vowels": ["אַ"], "pointed": "מאַן", "translit": "man",
     "distractors": [{"pointed": "מאָן", "translit": "mon", "focus": "אַ"}],
     "sources": ["tx_a"], "sentence": "a מאן, b."}]}
})";

class CliLint : public tirvanel::test::TempFilesTest {};

// Warnings are the result of the command, not a failure of it: they go to stdout, stderr stays
// empty and the exit code is 0 unless --strict is given.
TEST_F(CliLint, WarnsOfEachKindInBundleOrder) {
    const QString path = write(u"lint.json"_qs, lintBundleJson);
    const CliRun run = runCli({u"check"_qs, path, u"--lint"_qs});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The end of the expected text shows the practice word rules. The sentence of w1 holds the
    // pointed מאַן, which does not match the bare מאן, while b in w2 is found despite the comma
    // after it. The closing counts take in faulty content too: 5, 2 and 5 passages make 12, with
    // p/02, p/03 and the repeated id among them.
    EXPECT_EQ(run.out.toStdString(), lintExpected);
}

TEST_F(CliLint, StrictExitsOneOnAnyWarningAndStillPrints) {
    const QString warned = write(u"lint.json"_qs, lintBundleJson);
    // This bundle sits at the edges of what is allowed: phrase words listed as 1 then 0, a
    // sentence that ends at the last word and an answerIndex of 1 with two options. The bracketed
    // א is no word, so the paragraph has words 0 and 1 only; counted as a word, it would push the
    // second alpha to 2, outside the sentence, and bring a warning.
    const QString clean = write(u"clean.json"_qs, cleanBundle);
    // Both rows run with the same flags, so the exit code depends on the bundle alone. The first
    // expects the same text as the run without --strict.
    const struct {
        QString path;
        int exitCode;
        std::string out;
    } cases[] = {
        {warned, 1, lintExpected},
        {clean, 0,
         "ok: 1 texts (1 listed), 1 passages, 1 lexemes, 0 lemmas, 0 forms, 1 reading words\n"},
    };
    for (const auto& strictCase : cases) {
        SCOPED_TRACE(strictCase.path.toStdString());
        // The flags stand on both sides of the path here, and the tests around this one place them
        // elsewhere, so their order must not matter.
        const CliRun run = runCli({u"check"_qs, u"--strict"_qs, strictCase.path, u"--lint"_qs});
        EXPECT_EQ(run.exitCode, strictCase.exitCode);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), strictCase.out);
    }
    // Without --lint nothing is checked, so --strict alone is a mistake.
    const CliRun run = runCli({u"check"_qs, warned, u"--strict"_qs});
    // The same bundle exits 1 when both flags are given, so 64 shows that the arguments were
    // refused before any warning was counted.
    expectFailure(run, 64);
}

// Words a learner cannot read from their letters, once per text and form at
// the first place: a Loshn-Koydesh word without aid (תורה, three times in
// tx_a), beside one with a hint (מצוה) and one pointed by a draft entry
// (ברכה); a phrase one of whose words has no pointing (ווי is pointed, אזוי
// not); a phrase of plain letters holding a Loshn-Koydesh word (ברית); a plain
// phrase, and a Yiddish word that tx_a points and tx_b does not (דא).
constexpr char readingAidBundle[] = R"({
  "lexicon": [{"lexemes": [
    {"id": "lx_toyre", "hasidic": "תורה", "loshnKoydesh": true, "gloss": {"en": "Torah"}},
    {"id": "lx_mitsve", "hasidic": "מצוה", "loshnKoydesh": true, "pronHint": "MITS-ve",
     "gloss": {"en": "commandment"}},
    {"id": "lx_brokhe", "hasidic": "ברכה", "loshnKoydesh": true, "gloss": {"en": "blessing"}},
    {"id": "lx_un", "hasidic": "און", "gloss": {"en": "and"}},
    {"id": "lx_do", "hasidic": "דא", "gloss": {"en": "here"}},
    {"id": "lx_vi", "hasidic": "ווי", "gloss": {"en": "as"}},
    {"id": "lx_azoy", "hasidic": "אזוי", "gloss": {"en": "so"}},
    {"id": "lx_mit", "hasidic": "מיט", "gloss": {"en": "with"}},
    {"id": "lx_zikh", "hasidic": "זיך", "gloss": {"en": "oneself"}}]}],
  "texts": [
    {"id": "tx_a", "sections": [{"id": "s", "label": "L", "paragraphs": [
        "תורה און מצוה ברכה דא ווי אזוי תורה.", "מיט ברית זיך מיט תורה."]}],
     "passages": [{"id": "a/01", "from": "s:1", "to": "s:1"},
                  {"id": "a/02", "from": "s:2", "to": "s:2"}],
     "phrases": [{"at": "s:1", "words": [5, 6], "gloss": {"en": "how"}},
                 {"at": "s:2", "words": [0, 1], "gloss": {"en": "with a covenant"}},
                 {"at": "s:2", "words": [2, 3], "gloss": {"en": "together"}}],
     "sentences": [{"at": "s:1", "from": 0, "to": 7, "gloss": {"en": "s"}},
                   {"at": "s:2", "from": 0, "to": 4, "gloss": {"en": "s"}}],
     "questions": [{"passage": "a/01", "question": {"en": "q"},
                    "options": [{"en": "x"}, {"en": "y"}], "answerIndex": 0},
                   {"passage": "a/02", "question": {"en": "q"},
                    "options": [{"en": "x"}, {"en": "y"}], "answerIndex": 1}]},
    {"id": "tx_b", "sections": [{"id": "s", "label": "L", "paragraphs": ["תורה און דא."]}],
     "passages": [{"id": "b/01", "from": "s:1", "to": "s:1"}],
     "sentences": [{"at": "s:1", "from": 0, "to": 2, "gloss": {"en": "s"}}],
     "questions": [{"passage": "b/01", "question": {"en": "q"},
                    "options": [{"en": "x"}, {"en": "y"}], "answerIndex": 0}]}],
  "drafts": {"tx_a": {"ברכה": {"nikud": "בְּרָכָה"}, "ווי": {"nikud": "ווי"},
                      "דא": {"nikud": "דאָ"}}},
  "dictionary": {"lemmas": {"ברית": {"type": "לשון הקודש", "gloss": {"en": "covenant"}}}}
})";

// Every word here has a gloss, a translated sentence and a question for its passage, so only the
// reading aid warnings remain. In tx_a תורה stands at s:1:0, s:1:7 and s:2:4 and is named once, at
// the first. A phrase is named as a whole at its first word, s:1:5 for words 5 and 6. In tx_b און
// is not named, as nothing in the bundle points it, but דא is, because a draft of tx_a does and
// drafts hold for their own text only.
TEST_F(CliLint, NamesEachWordWithoutAReadingAidOncePerText) {
    const CliRun run = runCli(
        {u"check"_qs, write(u"aids.json"_qs, readingAidBundle), u"--lint"_qs, u"--strict"_qs});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(
        run.out.toStdString(),
        "warning: text tx_a: word s:1:0 \"תורה\" has no reading aid (no nikud, no pronHint)\n"
        "warning: text tx_a: word s:1:5 \"ווי אזוי\" has no reading aid (no nikud, no "
        "pronHint)\n"
        "warning: text tx_a: word s:2:0 \"מיט ברית\" has no reading aid (no nikud, no "
        "pronHint)\n"
        "warning: text tx_b: word s:1:0 \"תורה\" has no reading aid (no nikud, no pronHint)\n"
        "warning: text tx_b: word s:1:2 \"דא\" has no reading aid (no nikud, no pronHint)\n"
        "ok: 2 texts (2 listed), 3 passages, 9 lexemes, 1 lemmas, 0 forms, 0 reading words\n");
}

// The content that ships passes the strict lint: not one warning.
TEST(CliLintShipped, PassesStrictLint) {
    const CliRun run =
        runCli({u"check"_qs, QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json"),
                u"--lint"_qs, u"--strict"_qs});
    // The warnings are on stdout, so that is what a failure prints.
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Output that begins with the ok line has no warning before it. The number of texts is fixed
    // here and must be raised when one is added to the bundle; the counts after it are left open,
    // so new words or passages need no change.
    EXPECT_TRUE(run.out.startsWith("ok: 6 texts (6 listed)")) << run.out.toStdString();
}

// The sample's lint runs through: only warnings, then the ok line.
TEST(CliLintSample, SampleBundleLints) {
    const CliRun run = runCli({u"check"_qs, samplePath, u"--lint"_qs});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The output ends in a newline, so the split leaves an empty last element: one warning and the
    // ok line give three elements, not two.
    QList<QByteArray> lines = run.out.split('\n');
    // takeLast() must not be called on an empty list, and it is called twice below, so a shorter
    // output has to stop the test here.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.takeLast().isEmpty());
    // The second call takes the ok line off as well, so that only warnings are left for the loop.
    // There may be none: the sample is not required to pass the strict lint.
    EXPECT_EQ(lines.takeLast().toStdString(),
              "ok: 3 texts (3 listed), 7 passages, 10 lexemes, 7 lemmas, 8 forms, 5 reading words");
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(line.startsWith("warning: ")) << line.toStdString();
    }
}

// The help is searched for its usage lines only, so the wording around them can change freely, but
// a new argument or flag of these three commands has to be added here.
TEST(CliPassageUsage, HelpAndArgumentCounts) {
    const CliRun help = runCli({u"--help"_qs});
    EXPECT_TRUE(help.out.contains("passage BUNDLE PASSAGE_ID"));
    EXPECT_TRUE(help.out.contains("context BUNDLE PASSAGE_ID POSITION [POSITION...]"));
    EXPECT_TRUE(help.out.contains("check BUNDLE [--lint] [--strict]"));
    // In order: no passage id, one argument too many, a flag that belongs to check, and context
    // without a passage id. All are refused with 64 although the sample bundle itself is readable.
    // A context call that has its passage id but no position is covered with the bad positions
    // above.
    const QStringList cases[] = {
        {u"passage"_qs, samplePath},
        {u"passage"_qs, samplePath, u"bereishis-5752/01"_qs, u"extra"_qs},
        {u"passage"_qs, samplePath, u"bereishis-5752/01"_qs, u"--lint"_qs},
        {u"context"_qs, samplePath},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        expectFailure(runCli(arguments), 64);
    }
}

}  // namespace
