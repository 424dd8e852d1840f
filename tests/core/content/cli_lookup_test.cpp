// `tirvanel-cli lookup`: what the lexicon, a text's drafts and the dictionary
// say of one word, checked on the whole printed document so that key order and
// nulls are pinned too.

#include "cli_run.h"
#include "content_test_support.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

namespace {

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// Three records share the spelling חכמה: a Loshn-Koydesh word, a Yiddish word
// and an abbreviation, so that prefix stripping has one to leave out. Two
// texts hold drafts of the same form; a third has none.
constexpr char lookupBundle[] = R"({
  "lexicon": [{"lexemes": [
    {"id": "lx_khokhme", "hasidic": "חכמה", "gloss": {"en": "wisdom"}, "loshnKoydesh": true},
    {"id": "lx_velt", "hasidic": "וועלט", "gloss": {"en": "world"}, "forms": [{"form": "וועלטן"}]},
    {"id": "lx_khokhme_yi", "hasidic": "כאכמע", "gloss": {"en": "wit"}, "forms": [{"form": "חכמה"}]},
    {"id": "lx_khokhme_abbr", "hasidic": "ח״כ", "gloss": {"en": "abbr."}, "pos": "abbr",
     "forms": [{"form": "חכמה"}]}
  ]}],
  "texts": [{"id": "tx_a", "sections": []}, {"id": "tx_b", "sections": []},
            {"id": "tx_c", "sections": []}],
  "drafts": {
    "tx_a": {"באשאפן": {"lemma": "באשאפן", "type": "יידיש", "gloss": {"he": "ברא"},
                        "lemmaGloss": {"en": "to create"}, "approved": true}},
    "tx_b": {"באשאפן": {"lemma": "שאפן", "type": "יידיש", "gloss": {"en": "created"},
                        "nikud": "בַּאשאַפֿן"}}
  },
  "dictionary": {
    "lemmas": {
      "מצוה": {"type": "לשון הקודש", "gloss": {"he": "מצווה", "en": "mitzvah"},
               "nikud": "מִצְוָה", "approved": true},
      "גיין": {"type": "יידיש", "gloss": {"en": "to go"}},
      "אבינו": {"type": "לשון הקודש", "nikud": "אָבִינוּ"}
    },
    "forms": {
      "מצות": {"lemma": "מצוה", "nikud": "מִצְוֹת"},
      "גייט": {"lemma": "גיין"},
      "אבינו": {"lemma": "אבינו", "nikud": "אָבִינוּ"}
    }
  }
})";

struct LookupCase {
    const char* name;
    QStringList arguments;  // after the bundle path
    std::string expected;   // the whole of stdout
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const LookupCase& lookupCase, std::ostream* os) {
    *os << lookupCase.name;
}

// Builds the expected document from its four parts, in the printed order.
std::string doc(const char* word, const char* lexicon, const char* draft, const char* dictionary) {
    return std::string(R"({"word":")") + word + R"(","lexicon":)" + lexicon + R"(,"draft":)" +
           draft + R"(,"dictionary":)" + dictionary + "}\n";
}

constexpr char mitzvahEntry[] =
    R"("gloss":{"he":"מצווה","en":"mitzvah"},"type":"לשון הקודש","approved":true})";

const LookupCase lookupCases[] = {
    {"ExactHeadword", {u"וועלט"_qs}, doc("וועלט", R"(["lx_velt"])", "null", "null")},
    {"ExactFormOfARecord", {u"וועלטן"_qs}, doc("וועלטן", R"(["lx_velt"])", "null", "null")},
    // Exact match: every record under the spelling, Yiddish ones included.
    {"ExactMatchKeepsEveryKind",
     {u"חכמה"_qs},
     doc("חכמה", R"(["lx_khokhme","lx_khokhme_yi","lx_khokhme_abbr"])", "null", "null")},
    // Two prefix letters (and, the): only Loshn-Koydesh and abbreviations, in
    // bundle order.
    {"PrefixStrippedLoshnKoydesh",
     {u"והחכמה"_qs},
     doc("והחכמה", R"(["lx_khokhme","lx_khokhme_abbr"])", "null", "null")},
    {"YiddishWordTakesNoPrefix", {u"בוועלט"_qs}, doc("בוועלט", "null", "null", "null")},
    {"NoMatchAnywhere", {u"קאץ"_qs}, doc("קאץ", "null", "null", "null")},
    {"DraftNeedsText", {u"באשאפן"_qs}, doc("באשאפן", "null", "null", "null")},
    {"DraftOfTheNamedText",
     {u"באשאפן"_qs, u"--text"_qs, u"tx_a"_qs},
     doc("באשאפן", "null",
         R"({"lemma":"באשאפן","type":"יידיש","gloss":{"he":"ברא","en":null},"nikud":null,)"
         R"("approved":true})",
         "null")},
    {"DraftOfAnotherText",
     {u"--text=tx_b"_qs, u"באשאפן"_qs},
     doc("באשאפן", "null",
         R"({"lemma":"שאפן","type":"יידיש","gloss":{"he":null,"en":"created"},)"
         R"("nikud":"בַּאשאַפֿן","approved":false})",
         "null")},
    {"TextWithoutDrafts",
     {u"באשאפן"_qs, u"--text"_qs, u"tx_c"_qs},
     doc("באשאפן", "null", "null", "null")},
    // Drafts are per exact form: no prefix stripping.
    {"DraftFormMustMatchExactly",
     {u"ובאשאפן"_qs, u"--text"_qs, u"tx_a"_qs},
     doc("ובאשאפן", "null", "null", "null")},
    {"DictionaryThroughFormWithNikud",
     {u"מצות"_qs},
     doc("מצות", "null", "null",
         (std::string(R"({"lemma":"מצוה","nikud":"מִצְוֹת",)") + mitzvahEntry).c_str())},
    {"DictionaryLemmaItself",
     {u"מצוה"_qs},
     doc("מצוה", "null", "null",
         (std::string(R"({"lemma":"מצוה","nikud":"מִצְוָה",)") + mitzvahEntry).c_str())},
    {"DictionaryFormWithoutNikud",
     {u"גייט"_qs},
     doc("גייט", "null", "null",
         R"({"lemma":"גיין","nikud":null,"gloss":{"he":null,"en":"to go"},"type":"יידיש",)"
         R"("approved":false})")},
    {"DictionaryEntryWithoutGloss", {u"אבינו"_qs}, doc("אבינו", "null", "null", "null")},
};

class CliLookup : public tirvanel::test::TempFilesTest,
                  public ::testing::WithParamInterface<LookupCase> {};

TEST_P(CliLookup, PrintsOneDocument) {
    const QString path = write(u"lookup.json"_qs, lookupBundle);
    const CliRun run = runCli(QStringList{u"lookup"_qs, path} + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliLookup, ::testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CliLookupErrors : public tirvanel::test::TempFilesTest {};

TEST_F(CliLookupErrors, UsageErrorsExitWith64AndOneLine) {
    const QString path = write(u"lookup.json"_qs, lookupBundle);
    const QStringList cases[] = {
        {u"lookup"_qs},
        {u"lookup"_qs, path},
        {u"lookup"_qs, path, u"וועלט"_qs, u"extra"_qs},
        {u"lookup"_qs, path, u"וועלט"_qs, u"--text"_qs},
        {u"lookup"_qs, path, u"וועלט"_qs, u"--lint"_qs},
        // A mistyped text id would otherwise look like a word without a draft.
        {u"lookup"_qs, path, u"וועלט"_qs, u"--text"_qs, u"tx_missing"_qs},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliRun run = runCli(arguments);
        expectFailure(run, 64);
        EXPECT_TRUE(run.err.startsWith("tirvanel-cli lookup: ")) << run.err.toStdString();
    }
}

TEST_F(CliLookupErrors, BadBundleNamesTheJsonPath) {
    const QString path = write(u"bad.json"_qs, R"({"lexicon": [{"lexemes": [
        {"id": "lx_a", "hasidic": "א"}, {"id": 7, "hasidic": "ב"}]}]})");
    const CliRun run = runCli({u"lookup"_qs, path, u"א"_qs});
    expectFailure(run, 2);
    EXPECT_EQ(run.err.toStdString(), "error: lexicon[0].lexemes[1].id: expected a string\n");
}

}  // namespace
