/*
 * Checks that PassageViews builds a passage's view on request, keeps the result, and reports a
 * failure as text inside that result. All tests share one small JSON bundle with a good and a
 * faulty passage, but each starts with its own PassageViews.
 */
#include "app/state/passage_views.h"
#include "core/content/bundle_reader.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

// Two passages, the second with a phrase whose word index is not an integer:
// the bundle reads, and only that passage fails when it is shown.
constexpr const char* kBundle = R"({
  "lexicon": [{"lexemes": [{"id": "lx_velt", "hasidic": "וועלט",
                            "gloss": {"he": "עולם", "en": "world"}}]}],
  "texts": [{"id": "tx_a", "sections": [{"id": "s", "label": "א",
             "paragraphs": ["די וועלט", "די וועלט איז"]}],
             "passages": [{"id": "a/01", "from": "s:1", "to": "s:1"},
                          {"id": "a/02", "from": "s:2", "to": "s:2"}],
             "phrases": [{"at": "s:2", "words": [0, "x"]}]}]
})";

class PassageViewsTest : public ::testing::Test {
protected:
    PassageViews views{std::make_shared<const ContentBundle>(readBundle(kBundle))};
};

TEST_F(PassageViewsTest, BuildsAViewOnceAndKeepsIt) {
    const PassageViewResult& first = views.view(u"a/01"_qs);
    ASSERT_TRUE(first.view.has_value()) << first.error.toStdString();
    EXPECT_EQ(first.view->wordCount(), 2);
    // Compares addresses, not contents: the second call must return the stored result, so `first`
    // has to stay valid.
    EXPECT_EQ(&views.view(u"a/01"_qs), &first);
    EXPECT_EQ(&views.lexicon(), &views.lexicon());
    EXPECT_EQ(views.textOfPassage(u"a/02"_qs)->id, u"tx_a");
}

TEST_F(PassageViewsTest, AContentFaultBecomesAnErrorForThatPassageOnly) {
    const PassageViewResult& broken = views.view(u"a/02"_qs);
    EXPECT_FALSE(broken.view.has_value());
    // The error gives the JSON position of the fault: index 1 of the words array is "x".
    EXPECT_TRUE(broken.error.contains(u"texts[0].phrases[0].words[1]"))
        << broken.error.toStdString();
    EXPECT_TRUE(views.view(u"a/01"_qs).view.has_value());
}

TEST_F(PassageViewsTest, AnUnknownPassageIsAnError) {
    const PassageViewResult& missing = views.view(u"b/01"_qs);
    EXPECT_FALSE(missing.view.has_value());
    EXPECT_EQ(missing.error, u"no passage b/01");
    // An unknown id gives a null pointer here, so callers must check before dereferencing.
    EXPECT_EQ(views.textOfPassage(u"b/01"_qs), nullptr);
}

}  // namespace
}  // namespace tirvanel
