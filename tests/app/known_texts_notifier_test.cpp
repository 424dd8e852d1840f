/*
 * Checks which texts count as new and which still need announcing, from two stored lists of ids.
 * Building the notifier seeds a missing known list; new texts are the listed ones not known, and
 * unannounced texts are the new ones not yet announced. Calls to seen() and announced() change the
 * lists, and the two derived lists follow. The recording store shows the exact writes and their
 * order, so a needless write fails a test.
 */
#include "app/state/known_texts_notifier.h"
#include "app/state/new_texts_provider.h"
#include "app/state/texts_provider.h"
#include "catalogue_test_bundle.h"
#include "recording_preference_store.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <functional>

namespace tirvanel::test {
namespace {

// The store's nodes over one store, built the way the application builds them.
struct CatalogueState {
    // Each node takes pointers to the ones before it, and the known texts are seeded during
    // construction. The catalogue must therefore stay the first member, followed by the others in
    // this order.
    explicit CatalogueState(RecordingPreferenceStore* store)
        : known(store, &texts, nullptr),
          newTexts(&texts, &known, nullptr),
          unannounced(&known, &newTexts, nullptr) {}

    TextsProvider texts{catalogueBundle()};
    KnownTextsNotifier known;
    NewTextsProvider newTexts;
    UnannouncedTextsProvider unannounced;
};

struct BuildCase {
    const char* name;
    // Fills the store before the nodes are built; these presets do not show up among the writes.
    std::function<void(RecordingPreferenceStore&)> stored;
    QStringList writes;  // by the build itself
    QStringList newIds;
    QStringList unannouncedIds;
};

class KnownTextsBuild : public ::testing::TestWithParam<BuildCase> {};

// The writes are compared before either list is read, so they belong to the construction alone.
TEST_P(KnownTextsBuild, SeedsOnlyWhatIsMissingAndDerivesTheLists) {
    const BuildCase& c = GetParam();
    RecordingPreferenceStore store;
    c.stored(store);
    CatalogueState state(&store);
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_EQ(state.newTexts.ids(), c.newIds);
    EXPECT_EQ(state.unannounced.ids(), c.unannouncedIds);
}

// Derived lists keep the catalogue's order, zeta before alpha, while the stored lists are written
// sorted with alpha first.
const QStringList kLaterTexts{u"tx_zeta"_qs, u"tx_alpha"_qs};
const QStringList kAllListed{u"tx_bereishis_5752"_qs, u"tx_zeta"_qs, u"tx_alpha"_qs};

INSTANTIATE_TEST_SUITE_P(
    Stores, KnownTextsBuild,
    ::testing::Values(
        BuildCase{"freshInstall",
                  [](RecordingPreferenceStore&) {},
                  {u"knownTexts="_qs + kAllSorted},
                  {},
                  {}},
        BuildCase{"onlyLearningDays",
                  [](RecordingPreferenceStore& s) {
                      // Other stored data without a known list means the installation has been
                      // used before. Only the first text is then seeded as known, so the two later
                      // ones appear as new.
                      s.preset(u"learningDays"_qs, u"[\"2025-01-01\"]"_qs);
                  },
                  {u"knownTexts=[\"tx_bereishis_5752\"]"_qs},
                  kLaterTexts,
                  kLaterTexts},
        BuildCase{"knownWithoutAnnounced",
                  [](RecordingPreferenceStore& s) {
                      // An id that has left the catalogue stays in the stored list untouched and
                      // shows up in neither derived list. With no announced list stored, the known
                      // one stands in for it.
                      s.preset(u"knownTexts"_qs, u"[\"tx_gone\",\"tx_bereishis_5752\"]"_qs);
                  },
                  {},
                  kLaterTexts,
                  kLaterTexts},
        BuildCase{"knownAndAnnounced",
                  [](RecordingPreferenceStore& s) {
                      s.preset(u"knownTexts"_qs, u"[\"tx_bereishis_5752\"]"_qs);
                      // Alpha is announced but not known, so it stays new; taking it from the new
                      // texts leaves only zeta to announce.
                      s.preset(u"announcedTexts"_qs, u"[\"tx_alpha\"]"_qs);
                  },
                  {},
                  kLaterTexts,
                  {u"tx_zeta"_qs}},
        // An empty list is a value, not an absence: nothing is seeded.
        BuildCase{"emptyStoredList",
                  [](RecordingPreferenceStore& s) { s.preset(u"knownTexts"_qs, u"[]"_qs); },
                  {},
                  kAllListed,
                  kAllListed},
        BuildCase{"knownOfWrongType",
                  [](RecordingPreferenceStore& s) {
                      // A bare string where a list is expected: the raw text is kept under a
                      // second key first, and then the seed replaces it.
                      s.preset(u"knownTexts"_qs, u"tx_zeta"_qs);
                      // With progress stored as well, the seed is the first text only, as for a
                      // used installation.
                      s.preset(u"passageProgress"_qs, u"{}"_qs);
                  },
                  {u"knownTexts.unreadable=tx_zeta"_qs, u"knownTexts=[\"tx_bereishis_5752\"]"_qs},
                  kLaterTexts,
                  kLaterTexts},
        // Unreadable announcements fall back to the known set and are not
        // written over until a change.
        BuildCase{"announcedOfWrongType",
                  [](RecordingPreferenceStore& s) {
                      s.preset(u"knownTexts"_qs, u"[\"tx_bereishis_5752\"]"_qs);
                      // A list, but of numbers instead of ids. The raw text is kept aside and both
                      // later texts count as unannounced, since only bereishis is known.
                      s.preset(u"announcedTexts"_qs, u"[1,2]"_qs);
                  },
                  {u"announcedTexts.unreadable=[1,2]"_qs},
                  kLaterTexts,
                  kLaterTexts}),
    [](const auto& info) { return std::string(info.param.name); });

// No other key is stored here, so the seed is the full list and nothing is new, although the
// unreadable value named only zeta.
TEST(KnownTextsBuild, AValueTheStoreCannotTypeIsKeptAsideBeforeTheSeedReplacesIt) {
    RecordingPreferenceStore store;
    store.preset(u"knownTexts"_qs, u"[\"tx_zeta\"]"_qs);
    store.unreadable.insert(u"knownTexts"_qs);
    CatalogueState state(&store);
    EXPECT_EQ(store.writes, (QStringList{u"knownTexts.unreadable=[\"tx_zeta\"]"_qs,
                                         u"knownTexts="_qs + kAllSorted}));
    EXPECT_TRUE(state.newTexts.ids().isEmpty());
}

struct ChangeCase {
    const char* name;
    std::function<void(KnownTextsNotifier&)> change;
    QStringList writes;
    QStringList newIds;
    QStringList unannouncedIds;
    // Counts signals of the new list alone; announcing a text does not change that list and should
    // give 0.
    int newListSignals;
};

// Starts from: known {bereishis}, "announcedTexts" absent.
class KnownTextsChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(KnownTextsChange, WritesBothListsSortedOnlyWhenSomethingChanges) {
    const ChangeCase& c = GetParam();
    RecordingPreferenceStore store;
    // With no announced list stored, bereishis counts as announced because it is known. That is
    // why announcing it again changes nothing and writes nothing.
    store.preset(u"knownTexts"_qs, u"[\"tx_bereishis_5752\"]"_qs);
    CatalogueState state(&store);
    QSignalSpy known(&state.known, &KnownTextsNotifier::changed);
    QSignalSpy newList(&state.newTexts, &NewTextsProvider::changed);
    c.change(state.known);
    EXPECT_EQ(store.writes, c.writes);
    // Two changes in a row give four writes and two signals; a call that changes nothing gives
    // none of either.
    EXPECT_EQ(known.count(), c.writes.size() / 2);  // each change writes both lists
    EXPECT_EQ(newList.count(), c.newListSignals);
    EXPECT_EQ(state.newTexts.ids(), c.newIds);
    EXPECT_EQ(state.unannounced.ids(), c.unannouncedIds);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, KnownTextsChange,
    ::testing::Values(
        ChangeCase{"seenKnown",
                   [](KnownTextsNotifier& n) { n.seen(u"tx_bereishis_5752"_qs); },
                   {},
                   kLaterTexts,
                   kLaterTexts,
                   0},
        ChangeCase{"seenNew",
                   [](KnownTextsNotifier& n) { n.seen(u"tx_zeta"_qs); },
                   {u"knownTexts=[\"tx_bereishis_5752\",\"tx_zeta\"]"_qs,
                    u"announcedTexts=[\"tx_bereishis_5752\",\"tx_zeta\"]"_qs},
                   {u"tx_alpha"_qs},
                   {u"tx_alpha"_qs},
                   1},
        ChangeCase{"announcedTwo",
                   [](KnownTextsNotifier& n) {
                       // Both ids go in with one change: the known list is written again as it
                       // was, and the announced list comes out sorted. Both texts stay new, but
                       // none is left to announce.
                       n.announced({u"tx_zeta"_qs, u"tx_alpha"_qs});
                   },
                   {u"knownTexts=[\"tx_bereishis_5752\"]"_qs,
                    u"announcedTexts=[\"tx_alpha\",\"tx_bereishis_5752\",\"tx_zeta\"]"_qs},
                   kLaterTexts,
                   {},
                   0},
        ChangeCase{"announcedAgain",
                   [](KnownTextsNotifier& n) { n.announced({u"tx_bereishis_5752"_qs}); },
                   {},
                   kLaterTexts,
                   kLaterTexts,
                   0},
        // Opened before its announcement: straight to known, never announced.
        ChangeCase{"announcedThenSeen",
                   [](KnownTextsNotifier& n) {
                       // Alpha becomes announced and stays new, so the new list gives no signal
                       // for this step.
                       n.announced({u"tx_alpha"_qs});
                       // Seeing zeta adds it to both lists at once. It leaves the new list, which
                       // gives the single expected signal, and alpha remains as new but already
                       // announced.
                       n.seen(u"tx_zeta"_qs);
                   },
                   {u"knownTexts=[\"tx_bereishis_5752\"]"_qs,
                    u"announcedTexts=[\"tx_alpha\",\"tx_bereishis_5752\"]"_qs,
                    u"knownTexts=[\"tx_bereishis_5752\",\"tx_zeta\"]"_qs,
                    u"announcedTexts=[\"tx_alpha\",\"tx_bereishis_5752\",\"tx_zeta\"]"_qs},
                   {u"tx_alpha"_qs},
                   {},
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvanel::test
