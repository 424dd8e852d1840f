/*
 * Checks how the lists of new texts are drawn from a catalogue and the learner's KnownTexts.
 * newTexts keeps the texts whose id is not known, and unannouncedTexts narrows that result to
 * those not yet announced. The fixture chains the two calls in this order and compares ids.
 * textById, the lookup of a single text, is tested by address.
 */
#include "catalogue_test_support.h"

namespace tirvanel::test {
namespace {

class NewTexts : public ::testing::Test {
protected:
    // tx_zeta stands before tx_alpha, so a list sorted by id would differ from one in catalogue
    // order.
    const std::vector<TextDoc> texts{catalogueText(u"tx_bereishis_5752"_qs),
                                     catalogueText(u"tx_lech_lecha_5752"_qs),
                                     catalogueText(u"tx_zeta"_qs), catalogueText(u"tx_alpha"_qs)};
    // Must be declared after texts: members are initialised in order of declaration, and this one
    // stores pointers to the elements of texts.
    const Catalogue catalogue = catalogueOf(texts);

    QStringList newIds(const KnownTexts& known) const { return idsOf(newTexts(catalogue, known)); }
    QStringList unannouncedIds(const KnownTexts& known) const {
        return idsOf(unannouncedTexts(newTexts(catalogue, known), known));
    }
};

TEST_F(NewTexts, KeepCatalogueOrderNotIdOrder) {
    const KnownTexts known{.known = {u"tx_bereishis_5752"_qs},
                           .announced = {u"tx_bereishis_5752"_qs}};
    const QStringList expected{u"tx_lech_lecha_5752"_qs, u"tx_zeta"_qs, u"tx_alpha"_qs};
    EXPECT_EQ(newIds(known), expected);
    // Nothing announced beyond what is known: every new text waits for its sheet.
    EXPECT_EQ(unannouncedIds(known), expected);
}

TEST_F(NewTexts, AnnouncedTextsStayNewButLeaveTheUnannouncedList) {
    const KnownTexts known{.known = {u"tx_bereishis_5752"_qs},
                           .announced = {u"tx_bereishis_5752"_qs, u"tx_zeta"_qs, u"tx_alpha"_qs}};
    EXPECT_EQ(newIds(known),
              (QStringList{u"tx_lech_lecha_5752"_qs, u"tx_zeta"_qs, u"tx_alpha"_qs}));
    EXPECT_EQ(unannouncedIds(known), QStringList{u"tx_lech_lecha_5752"_qs});
}

TEST_F(NewTexts, AnEmptyKnownSetMakesEveryTextNew) {
    EXPECT_EQ(newIds(KnownTexts{}), idsOf(catalogue));
    EXPECT_EQ(unannouncedIds(KnownTexts{}), idsOf(catalogue));
}

TEST_F(NewTexts, IdsOutsideTheCatalogueNeverMatch) {
    const KnownTexts known{.known = {u"tx_gone"_qs, u"tx_zeta"_qs, u"tx_bereishis_5752"_qs},
                           .announced = {u"tx_gone"_qs, u"tx_alpha"_qs}};
    // tx_alpha is announced but not known, so it still counts as new; only the second list drops
    // it. The id tx_gone has no effect in either set.
    EXPECT_EQ(newIds(known), (QStringList{u"tx_lech_lecha_5752"_qs, u"tx_alpha"_qs}));
    EXPECT_EQ(unannouncedIds(known), QStringList{u"tx_lech_lecha_5752"_qs});
}

TEST_F(NewTexts, AllKnownLeavesBothListsEmpty) {
    // Nothing is announced, yet the second list is empty too, because it starts from the new texts
    // and not from the catalogue.
    const KnownTexts known{.known = idSet(idsOf(catalogue)), .announced = {}};
    EXPECT_TRUE(newTexts(catalogue, known).empty());
    EXPECT_TRUE(unannouncedTexts(newTexts(catalogue, known), known).empty());
}

TEST_F(NewTexts, TextByIdPointsIntoTheCatalogue) {
    // Comparing addresses shows that the lookup returns the catalogue's own text and no copy.
    EXPECT_EQ(textById(catalogue, u"tx_zeta"_qs), &texts[2]);
    EXPECT_EQ(textById(catalogue, u"tx_gone"_qs), nullptr);
    EXPECT_EQ(textById(Catalogue{}, u"tx_zeta"_qs), nullptr);
}

}  // namespace
}  // namespace tirvanel::test
