/*
 * Checks which text homeTextDoc picks from a catalogue, given an optional selected id and a lookup
 * of stars per passage. A table of cases runs against one fixed catalogue of three texts. The
 * expected order of rules is: a selected id found in the catalogue, then the first text with an
 * unfinished passage, then the first text when all are finished. An empty catalogue is tested
 * apart, since it is the case that yields null.
 */
#include "catalogue_test_support.h"

#include "core/catalogue/home_text_choice.h"

#include <QHash>

namespace tirvanel::test {
namespace {

struct HomeCase {
    // Becomes part of the generated test name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::optional<QString> selected;
    QHash<QString, int> stars;  // passages without an entry have 0
    QString expected;
};

class HomeText : public ::testing::TestWithParam<HomeCase> {
protected:
    // A has two passages, so one finished passage does not finish it.
    const std::vector<TextDoc> texts{catalogueText(u"tx_a"_qs, 2), catalogueText(u"tx_b"_qs),
                                     catalogueText(u"tx_c"_qs)};
};

// Covers each passage of the fixture's texts, so tx_a needs two entries. A passage added to the
// fixture needs an entry here too, or the cases for a finished catalogue would test the unfinished
// rule instead.
const QHash<QString, int> kAllFinished{
    {u"tx_a/01"_qs, 1}, {u"tx_a/02"_qs, 3}, {u"tx_b/01"_qs, 2}, {u"tx_c/01"_qs, 1}};

TEST_P(HomeText, FirstRuleThatYieldsATextWins) {
    const HomeCase& c = GetParam();
    const StarsOf starsOf = [&](const QString& passage) { return c.stars.value(passage, 0); };
    const TextDoc* chosen = homeTextDoc(catalogueOf(texts), c.selected, starsOf);
    // Stops the test on null, because the next line dereferences the result.
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->id, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, HomeText,
    ::testing::Values(
        HomeCase{"nothingLearnt", std::nullopt, {}, u"tx_a"_qs},
        // The choice holds even when that text is finished and others are not.
        HomeCase{"selectedWins", u"tx_b"_qs, {{u"tx_b/01"_qs, 3}}, u"tx_b"_qs},
        HomeCase{"selectedFinishedAllFinished", u"tx_c"_qs, kAllFinished, u"tx_c"_qs},
        HomeCase{"oneOfTwoPassagesFinished", std::nullopt, {{u"tx_a/01"_qs, 2}}, u"tx_a"_qs},
        HomeCase{"laterPassageFinishedOnly", std::nullopt, {{u"tx_a/02"_qs, 2}}, u"tx_a"_qs},
        HomeCase{"firstTextFinished",
                 std::nullopt,
                 {{u"tx_a/01"_qs, 1}, {u"tx_a/02"_qs, 1}},
                 u"tx_b"_qs},
        // An entry with no star leaves the passage unfinished.
        HomeCase{"zeroStarEntry",
                 std::nullopt,
                 {{u"tx_a/01"_qs, 1}, {u"tx_a/02"_qs, 1}, {u"tx_b/01"_qs, 0}},
                 u"tx_b"_qs},
        HomeCase{"selectedNotInCatalogue",
                 u"tx_gone"_qs,
                 {{u"tx_a/01"_qs, 1}, {u"tx_a/02"_qs, 1}},
                 u"tx_b"_qs},
        HomeCase{"allFinishedNothingSelected", std::nullopt, kAllFinished, u"tx_a"_qs},
        HomeCase{"allFinishedSelectionGone", u"tx_gone"_qs, kAllFinished, u"tx_a"_qs},
        HomeCase{"emptySelectionIsNoText",
                 u""_qs,
                 {{u"tx_a/01"_qs, 1}, {u"tx_a/02"_qs, 1}},
                 u"tx_b"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HomeTextEmpty, AnEmptyCatalogueShowsNoText) {
    const StarsOf none = [](const QString&) { return 0; };
    EXPECT_EQ(homeTextDoc(Catalogue{}, std::nullopt, none), nullptr);
    EXPECT_EQ(homeTextDoc(Catalogue{}, u"tx_a"_qs, none), nullptr);
}

}  // namespace
}  // namespace tirvanel::test
