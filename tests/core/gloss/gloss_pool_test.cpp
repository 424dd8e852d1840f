// The pool of Yiddish meanings that wrong answers are drawn from.

#include "gloss_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/gloss/gloss_pool.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <vector>

namespace tirvanel {
namespace {

// The drafts are listed in the opposite order of the texts: the texts' order
// decides.
constexpr const char* kBundle = R"({
  "units": [{"lexemes": [
    {"id": "yi_a", "hasidic": "א", "gloss": {"he": "א", "en": "a"}},
    {"id": "lk_b", "hasidic": "ב", "loshnKoydesh": true, "gloss": {"en": "loshn-koydesh"}},
    {"id": "abbr_c", "hasidic": "ג", "pos": "abbr", "gloss": {"en": "abbreviation"}},
    {"id": "yi_d", "hasidic": "ד", "gloss": {"he": "א"}},
    {"id": "yi_e", "hasidic": "ה", "gloss": {"he": "א", "en": "a"}},
    {"id": "yi_f", "hasidic": "ו", "gloss": {"he": "", "en": ""}},
    {"id": "yi_g", "hasidic": "ז", "gloss": {}}
  ]}],
  "lexicon": [{"lexemes": [
    {"id": "yi_h", "hasidic": "ח", "gloss": {"en": "from the lexicon"}}
  ]}],
  "texts": [
    {"id": "tx_one", "sections": []},
    {"id": "tx_two", "sections": []}
  ],
  "drafts": {
    "tx_two": {"ט": {"type": "יידיש", "gloss": {"en": "second text"}}},
    "tx_one": {
      "י": {"type": "לשון הקודש", "gloss": {"en": "not Yiddish"}},
      "כ": {"type": "", "gloss": {"en": "no type"}},
      "ל": {"type": "יידיש", "gloss": {"en": "first text"}},
      "מ": {"type": "יידיש", "gloss": {"en": "from the lexicon"}}
    },
    "tx_gone": {"נ": {"type": "יידיש", "gloss": {"en": "text not in the bundle"}}}
  }
})";

TEST(GlossPool, YiddishMeaningsOnceInBundleOrder) {
    const ContentBundle bundle = readBundle(QByteArrayView(kBundle));
    const std::vector<Localized> expected = {
        loc(u"א"_qs, u"a"_qs),
        loc(u"א"_qs),         // equal only when both texts are
        loc(u""_qs, u""_qs),  // empty meanings stay
        loc(std::nullopt),    // and absent differs from empty
        loc(std::nullopt, u"from the lexicon"_qs),
        loc(std::nullopt, u"first text"_qs),
        loc(std::nullopt, u"second text"_qs),
    };
    EXPECT_EQ(glossPool(bundle), expected);
}

}  // namespace
}  // namespace tirvanel
