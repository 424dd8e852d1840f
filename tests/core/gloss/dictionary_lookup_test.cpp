// The dictionary lookup through inflected forms to the lemma's entry.

#include "../strings/qstring_printer.h"

#include "core/content/bundle_reader.h"
#include "core/gloss/dictionary_lookup.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tirvanel {
namespace {

// "הויזער" is both a form (of a lemma without an entry) and a lemma of its own.
constexpr const char* kBundle = R"({
  "dictionary": {
    "lemmas": {
      "גיין": {"type": "יידיש", "gloss": {"he": "ללכת", "en": "to go"}, "nikud": "גייִן"},
      "שבת": {"type": "לשון הקודש", "gloss": {"he": "שבת", "en": "Sabbath"}, "nikud": "שַׁבָּת"},
      "בית": {"type": "לשון הקודש", "gloss": {"he": "", "en": "house"}, "nikud": "בַּיִת"},
      "ערב": {"type": "לשון הקודש", "gloss": {"en": "eve"}},
      "ספר": {"type": "לשון הקודש", "gloss": {"he": "", "en": ""}, "nikud": "סֵפֶר"},
      "כתב": {"type": "לשון הקודש", "gloss": {}, "nikud": "כְּתָב"},
      "פסח": {"type": "לשון הקודש", "nikud": "פֶּסַח"},
      "הויזער": {"type": "יידיש", "gloss": {"en": "houses"}}
    },
    "forms": {
      "גייט": {"lemma": "גיין", "nikud": "גייט֫"},
      "געגאנגען": {"lemma": "גיין"},
      "שבתים": {"lemma": "שבת", "nikud": "שַׁבָּתִים"},
      "ערבס": {"lemma": "ערב"},
      "ספרים": {"lemma": "ספר", "nikud": "סְפָרִים"},
      "כתבים": {"lemma": "כתב"},
      "פסחים": {"lemma": "פסח"},
      "הויזער": {"lemma": "הויז"}
    }
  }
})";

struct DictionaryCase {
    const char* why;
    QString word;
    std::optional<QString> lemma;  // none: no answer
    // The pointing shown with the answer; none when neither the form nor the lemma has one. It is
    // not looked at when no lemma is expected.
    std::optional<QString> nikud;
};

// A word listed as a form is answered through its lemma, and the lemma needs at least one
// non-empty meaning. The form's own nikud wins over the lemma's. The word that is both form and
// lemma shows the order: its form entry leads to a lemma without an entry, and the lookup ends
// there instead of falling back to the word's own entry.
TEST(DictionaryLookup, GoesThroughFormsToAGlossedLemma) {
    const ContentBundle bundle = readBundle(QByteArrayView(kBundle));
    const Dictionary& dictionary = bundle.dictionary;

    const std::vector<DictionaryCase> cases = {
        {"lemma itself", u"גיין"_qs, u"גיין"_qs, u"גייִן"_qs},
        {"form with its own nikud", u"גייט"_qs, u"גיין"_qs, u"גייט֫"_qs},
        {"form without nikud shows the lemma's", u"געגאנגען"_qs, u"גיין"_qs, u"גייִן"_qs},
        {"Loshn-Koydesh form", u"שבתים"_qs, u"שבת"_qs, u"שַׁבָּתִים"_qs},
        {"one text empty, the other there", u"בית"_qs, u"בית"_qs, u"בַּיִת"_qs},
        {"one text missing, neither nikud", u"ערבס"_qs, u"ערב"_qs, std::nullopt},
        {"both texts empty", u"ספר"_qs, std::nullopt, std::nullopt},
        {"form of a lemma with empty texts", u"ספרים"_qs, std::nullopt, std::nullopt},
        {"both texts missing", u"כתב"_qs, std::nullopt, std::nullopt},
        {"form of a lemma with missing texts", u"כתבים"_qs, std::nullopt, std::nullopt},
        {"no gloss", u"פסח"_qs, std::nullopt, std::nullopt},
        {"form of a lemma without a gloss", u"פסחים"_qs, std::nullopt, std::nullopt},
        {"form whose lemma has no entry is not its own lemma", u"הויזער"_qs, std::nullopt,
         std::nullopt},
        {"pointing is not removed", u"שַׁבָּת"_qs, std::nullopt, std::nullopt},
        {"unknown word", u"טאג"_qs, std::nullopt, std::nullopt},
        {"empty word", QString(), std::nullopt, std::nullopt},
    };
    for (const DictionaryCase& c : cases) {
        // All cases run in one test, so the trace is what names the failing case for each check
        // below.
        SCOPED_TRACE(std::string(c.why) + ": " + c.word.toStdString());
        const std::optional<DictionaryAnswer> answer = lookupDictionary(dictionary, c.word);
        if (!c.lemma) {
            // The message is evaluated only when the check fails, that is, when there is an
            // answer, so the dereference is valid.
            EXPECT_FALSE(answer) << "found under " << answer->lemma.toStdString();
            // Skips the checks below, which dereference the expected lemma.
            continue;
        }
        // Ends the whole test, not just this case, since the answer is dereferenced next.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->lemma, *c.lemma);
        // The entry is the one stored under the lemma, even if the word asked for was a form.
        EXPECT_EQ(answer->entry, dictionary.lemmas.find(*c.lemma));
        EXPECT_EQ(answer->nikud, c.nikud);
    }
}

}  // namespace
}  // namespace tirvanel
