/*
 * Checks how the text shown on the home screen is decided. The notifier holds the learner's stored
 * choice; the document node combines it with the catalogue and the stars, and falls back to the
 * first text with an unfinished passage when the choice is absent or not listed. Stars come from a
 * callback, so progressChanged() has to be called after they change. The last test runs the same
 * nodes inside a whole application context.
 */
#include "app/app_context.h"
#include "app/state/home_text_doc.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/new_texts_provider.h"
#include "app/state/texts_provider.h"
#include "catalogue_test_bundle.h"
#include "recording_preference_store.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QSignalSpy>

namespace tirvanel::test {
namespace {

TEST(HomeTextNotifier, ReadsTheStoredChoiceOrNone) {
    RecordingPreferenceStore store;
    // Each expectation builds a new notifier, so the second one meets the value preset in between.
    // Presetting is not recorded as a write.
    EXPECT_EQ(HomeTextNotifier(&store, nullptr).selected(), std::nullopt);
    store.preset(u"homeText"_qs, u"tx_zeta"_qs);
    EXPECT_EQ(HomeTextNotifier(&store, nullptr).selected(), u"tx_zeta"_qs);
    EXPECT_TRUE(store.writes.isEmpty());
}

struct SelectCase {
    const char* name;
    // Nullopt leaves the key out of the store altogether, which differs from storing an empty
    // string.
    std::optional<QString> stored;
    QString selected;
    QStringList writes;
};

class HomeTextSelect : public ::testing::TestWithParam<SelectCase> {};

// One change means one write and one signal, so the expected number of writes also serves as the
// expected number of signals: 0 for the held text, 1 otherwise.
TEST_P(HomeTextSelect, WritesOnlyOnAChange) {
    const SelectCase& c = GetParam();
    RecordingPreferenceStore store;
    if (c.stored) {
        store.preset(u"homeText"_qs, *c.stored);
    }
    HomeTextNotifier notifier(&store, nullptr);
    QSignalSpy changed(&notifier, &HomeTextNotifier::changed);
    notifier.select(c.selected);
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_EQ(changed.count(), c.writes.size());
    EXPECT_EQ(notifier.textId(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, HomeTextSelect,
    ::testing::Values(SelectCase{"sameAsHeld", u"tx_zeta"_qs, u"tx_zeta"_qs, {}},
                      SelectCase{"other", u"tx_zeta"_qs, u"tx_alpha"_qs, {u"homeText=tx_alpha"_qs}},
                      SelectCase{"first", std::nullopt, u"tx_zeta"_qs, {u"homeText=tx_zeta"_qs}},
                      // An empty id is still a choice, unlike no choice at all.
                      SelectCase{"emptyId", std::nullopt, u""_qs, {u"homeText="_qs}}),
    [](const auto& info) { return std::string(info.param.name); });

// The raw value is copied to a second key before the new choice is written; in the other order the
// overwritten value would be lost.
TEST(HomeTextNotifier, AnUnreadableChoiceIsKeptAsideAndCountsAsNone) {
    RecordingPreferenceStore store;
    store.preset(u"homeText"_qs, u"[\"tx_zeta\"]"_qs);
    store.unreadable.insert(u"homeText"_qs);
    HomeTextNotifier notifier(&store, nullptr);
    EXPECT_EQ(notifier.selected(), std::nullopt);
    notifier.select(u"tx_zeta"_qs);
    EXPECT_EQ(store.writes,
              (QStringList{u"homeText.unreadable=[\"tx_zeta\"]"_qs, u"homeText=tx_zeta"_qs}));
}

// Listed: bereishis (bereishis-5752/01), zeta (zeta/01, zeta/02), alpha (alpha/01).
class HomeTextDocTest : public ::testing::Test {
protected:
    // Members are initialized in this order: the document needs the catalogue, the selection and
    // the star map its callback reads, and the spy needs the document.
    RecordingPreferenceStore store;
    TextsProvider texts{catalogueBundle()};
    HomeTextNotifier selection{&store, nullptr};
    QHash<QString, int> stars;
    int starReads = 0;
    HomeTextDoc doc{&texts, &selection,
                    [this](const QString& passage) {
                        // Counts the lookups so that tests can tell when the document recomputes;
                        // a passage without an entry has 0 stars.
                        ++starReads;
                        return stars.value(passage, 0);
                    },
                    nullptr};
    QSignalSpy changed{&doc, &HomeTextDoc::changed};
};

TEST_F(HomeTextDocTest, ComputesOnFirstReadOnly) {
    // Constructing the document must not look at progress; the first read does.
    EXPECT_EQ(starReads, 0);
    EXPECT_EQ(doc.textId(), u"tx_bereishis_5752");
    EXPECT_EQ(doc.textIndex(), 0);
    EXPECT_GT(starReads, 0);
}

TEST_F(HomeTextDocTest, TheFallbackFollowsProgress) {
    EXPECT_EQ(doc.textId(), u"tx_bereishis_5752");
    stars.insert(u"bereishis-5752/01"_qs, 1);
    stars.insert(u"zeta/01"_qs, 3);
    // Filling the map signals nothing by itself, so the document learns of the new stars only
    // through this call.
    doc.progressChanged();
    EXPECT_EQ(doc.textId(), u"tx_zeta");  // zeta/02 is still unfinished
    EXPECT_EQ(doc.textIndex(), 1);
    stars.insert(u"zeta/02"_qs, 1);
    doc.progressChanged();
    EXPECT_EQ(doc.textId(), u"tx_alpha");
    stars.insert(u"alpha/01"_qs, 2);
    doc.progressChanged();
    EXPECT_EQ(doc.textId(), u"tx_bereishis_5752");  // all finished: the first text
    // The moves to zeta, to alpha and back to bereishis make three signals; the first read made
    // none.
    EXPECT_EQ(changed.count(), 3);
    doc.progressChanged();
    EXPECT_EQ(changed.count(), 3);        // same text, no news
    EXPECT_TRUE(store.writes.isEmpty());  // the fallback is never stored
}

TEST_F(HomeTextDocTest, AValidChoiceIgnoresProgress) {
    EXPECT_EQ(doc.textId(), u"tx_bereishis_5752");
    selection.select(u"tx_alpha"_qs);
    EXPECT_EQ(doc.textId(), u"tx_alpha");
    EXPECT_EQ(changed.count(), 1);
    stars.insert(u"alpha/01"_qs, 3);
    // Reset so that only lookups caused by the next call count. A listed choice settles the
    // answer, so there should be none, even though alpha is now finished.
    starReads = 0;
    doc.progressChanged();
    EXPECT_EQ(starReads, 0);
    EXPECT_EQ(doc.textId(), u"tx_alpha");
}

TEST_F(HomeTextDocTest, AChoiceOutsideTheCatalogueFallsBack) {
    stars.insert(u"bereishis-5752/01"_qs, 1);
    // The id is not in the catalogue, so the choice is passed over and the first unfinished text
    // is used: zeta, as bereishis has its star.
    selection.select(u"tx_gone"_qs);
    EXPECT_EQ(doc.textId(), u"tx_zeta");
    stars.insert(u"zeta/01"_qs, 1);
    stars.insert(u"zeta/02"_qs, 1);
    doc.progressChanged();
    EXPECT_EQ(doc.textId(), u"tx_alpha");
}

TEST(HomeTextDocEmpty, AnEmptyCatalogueShowsNothing) {
    RecordingPreferenceStore store;
    TextsProvider texts{std::make_shared<const ContentBundle>()};
    HomeTextNotifier selection(&store, nullptr);
    // Even a stored choice cannot produce a text here, and the callback has no passages to report
    // on.
    selection.select(u"tx_zeta"_qs);
    HomeTextDoc doc(
        &texts, &selection, [](const QString&) { return 0; }, nullptr);
    EXPECT_EQ(doc.text(), nullptr);
    EXPECT_EQ(doc.textId(), QString());
    EXPECT_EQ(doc.textIndex(), -1);
}

TEST(CatalogueInContext, AFreshStartKnowsEveryTextAndShowsTheFirst) {
    AppContext::Fixed fixed;
    fixed.bundle = catalogueBundle();
    auto store = std::make_unique<RecordingPreferenceStore>();
    // Kept because ownership of the store moves to the context; the pointer is valid only while
    // the context lives.
    RecordingPreferenceStore* prefs = store.get();
    fixed.prefs = std::move(store);
    AppContext context(std::move(fixed));
    // Tested with contains because the context may write other keys as it starts.
    EXPECT_TRUE(prefs->writes.contains(u"knownTexts="_qs + kAllSorted));
    EXPECT_EQ(context.newTexts()->count(), 0);
    EXPECT_EQ(context.unannouncedTexts()->count(), 0);
    EXPECT_EQ(context.homeTextDoc()->textId(), u"tx_bereishis_5752");
    // On a fresh start alpha is already known; the home text below follows from the selection, not
    // from this call.
    context.knownTexts()->seen(u"tx_alpha"_qs);
    context.homeText()->select(u"tx_alpha"_qs);
    EXPECT_EQ(context.homeTextDoc()->textId(), u"tx_alpha");
}

}  // namespace
}  // namespace tirvanel::test
