/*
 * Checks that listedTexts leaves out texts without passages, puts certain ids first in a fixed
 * order of their own and keeps the others in bundle order. Each test fills a ContentBundle by hand
 * and looks at the listed ids, the returned pointers or whether the list is empty. The pointers
 * lead into the bundle's own texts, so a bundle has to outlive its list and stay unchanged while
 * the list is in use.
 */
#include "content_test_support.h"

#include "core/content/text_listing.h"

namespace tirvanel::test {
namespace {

TextDoc text(const char* id, bool withPassage = true) {
    TextDoc doc;
    doc.id = QString::fromUtf8(id);
    if (withPassage) {
        doc.passages.push_back(
            Passage{.id = doc.id + u"/01"_qs, .from = u"a:1"_qs, .to = u"a:1"_qs});
    }
    return doc;
}

std::vector<QString> listedIds(const ContentBundle& bundle) {
    std::vector<QString> ids;
    for (const TextDoc* doc : listedTexts(bundle)) {
        ids.push_back(doc->id);
    }
    return ids;
}

TEST(TextListing, PinnedFirstInPinnedOrderThenOthers) {
    ContentBundle bundle;
    bundle.texts = {text("A", false), text("tx_vayeira_5751"), text("B"),
                    text("tx_bereishis_5752")};
    EXPECT_EQ(listedIds(bundle),
              (std::vector<QString>{u"tx_bereishis_5752"_qs, u"tx_vayeira_5751"_qs, u"B"_qs}));
}

TEST(TextListing, WithoutPinnedTextsKeepsBundleOrder) {
    ContentBundle bundle;
    // The two "tx_a" entries differ in having a passage: the first is dropped and the second
    // listed, so the filter goes by entry and not by id.
    bundle.texts = {text("tx_c"), text("tx_a", false), text("tx_b"), text("tx_a")};
    EXPECT_EQ(listedIds(bundle), (std::vector<QString>{u"tx_c"_qs, u"tx_b"_qs, u"tx_a"_qs}));
}

TEST(TextListing, NoTextsGiveAnEmptyList) {
    EXPECT_TRUE(listedTexts(ContentBundle()).empty());
    ContentBundle onlyEmpty;
    onlyEmpty.texts = {text("tx_a", false), text("tx_bereishis_5752", false)};
    EXPECT_TRUE(listedTexts(onlyEmpty).empty());
}

TEST(TextListing, AllPinnedAmongOthers) {
    ContentBundle bundle;
    bundle.texts = {text("X"),
                    text("tx_vayeira_5751"),
                    text("Y"),
                    text("tx_lech_lecha_5752"),
                    text("tx_bereishis_5752"),
                    text("Z")};
    EXPECT_EQ(listedIds(bundle),
              (std::vector<QString>{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs,
                                    u"tx_vayeira_5751"_qs, u"X"_qs, u"Y"_qs, u"Z"_qs}));
}

TEST(TextListing, PinnedTextWithoutPassagesIsDropped) {
    ContentBundle bundle;
    bundle.texts = {text("B"), text("tx_lech_lecha_5752", false), text("tx_vayeira_5751")};
    EXPECT_EQ(listedIds(bundle), (std::vector<QString>{u"tx_vayeira_5751"_qs, u"B"_qs}));
}

TEST(TextListing, PointsIntoTheBundle) {
    ContentBundle bundle;
    bundle.texts = {text("B"), text("tx_vayeira_5751")};
    const std::vector<const TextDoc*> listed = listedTexts(bundle);
    // Stops the test on a wrong size, since the indexing below would read past the end.
    ASSERT_EQ(listed.size(), 2U);
    // Comparing addresses shows that the entries are not copies, which equal ids could not.
    EXPECT_EQ(listed[0], &bundle.texts[1]);
    EXPECT_EQ(listed[1], &bundle.texts[0]);
}

}  // namespace
}  // namespace tirvanel::test
