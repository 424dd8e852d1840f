/*
 * Checks the bookkeeping of which texts a learner knows and which were announced. seededKnown
 * builds the first known set from the keys found in a store and the ids of the catalogue. After
 * that, seen and announced each take the current sets and return either the changed sets or
 * nullopt when there is nothing to change. The last test fixes the order in which sortedIds lists
 * a set.
 */
#include "catalogue_test_support.h"

#include "core/catalogue/known_texts.h"

#include <set>

namespace tirvanel::test {
namespace {

const QStringList kCatalogue{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs,
                             u"tx_noach_5750"_qs};

struct SeedCase {
    const char* name;
    // Only the presence of a key matters, as the seeding asks a yes or no question for each key
    // and gets no stored value.
    QStringList storedKeys;
    QStringList catalogue;
    // Either all ids of the catalogue, for a fresh start, or just the first text, once a key of
    // earlier learning is present.
    std::set<QString> expected;
};

class Seeding : public ::testing::TestWithParam<SeedCase> {};

TEST_P(Seeding, EarlierUseKnowsOnlyTheFirstTextAFreshStartKnowsAll) {
    const SeedCase& c = GetParam();
    // Stands in for the store. The three keys that mark earlier learning in the cases are
    // learningDays, passageProgress and readingProgress, and one of them is enough.
    const auto holds = [&](const QString& key) { return c.storedKeys.contains(key); };
    EXPECT_EQ(seededKnown(holds, c.catalogue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, Seeding,
    ::testing::Values(
        SeedCase{"fresh", {}, kCatalogue, idSet(kCatalogue)},
        SeedCase{"onlyLearningDays", {u"learningDays"_qs}, kCatalogue, {u"tx_bereishis_5752"_qs}},
        SeedCase{"passageProgress", {u"passageProgress"_qs}, kCatalogue, {u"tx_bereishis_5752"_qs}},
        SeedCase{"readingProgress",
                 {u"lang"_qs, u"readingProgress"_qs},
                 kCatalogue,
                 {u"tx_bereishis_5752"_qs}},
        // Settings and other keys say nothing about earlier learning.
        SeedCase{"onlySettings",
                 {u"lang"_qs, u"homeText"_qs, u"announcedTexts"_qs, u"passageCoverage"_qs},
                 kCatalogue,
                 idSet(kCatalogue)},
        // The first text counts as known even when this catalogue lacks it.
        SeedCase{"earlierUseWithoutTheFirstText",
                 {u"learningDays"_qs},
                 {u"tx_noach_5750"_qs},
                 {u"tx_bereishis_5752"_qs}},
        SeedCase{"freshWithEmptyCatalogue", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the four situations an id can be in: tx_a is in both sets, tx_b only known, tx_c only
// announced, and tx_d, used by the cases, in neither.
const KnownTexts kBefore{.known = {u"tx_a"_qs, u"tx_b"_qs}, .announced = {u"tx_a"_qs, u"tx_c"_qs}};

struct SeenCase {
    const char* name;
    QString id;
    // nullopt means that nothing changes. It is not the same as getting equal sets back, so the
    // comparison also checks that no needless result is returned.
    std::optional<KnownTexts> expected;
};

class Seen : public ::testing::TestWithParam<SeenCase> {};

// Being known decides alone. tx_b stays out of the announced set because it is already known,
// while the unknown tx_d enters both sets.
TEST_P(Seen, AddsANewTextToBothSetsAndLeavesAKnownOneAlone) {
    EXPECT_EQ(seen(kBefore, GetParam().id), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, Seen,
    ::testing::Values(SeenCase{"knownAndAnnounced", u"tx_a"_qs, std::nullopt},
                      // Known but never announced: still nothing to change.
                      SeenCase{"knownNotAnnounced", u"tx_b"_qs, std::nullopt},
                      SeenCase{"newAndAnnounced", u"tx_c"_qs,
                               KnownTexts{.known = {u"tx_a"_qs, u"tx_b"_qs, u"tx_c"_qs},
                                          .announced = {u"tx_a"_qs, u"tx_c"_qs}}},
                      SeenCase{"newNotAnnounced", u"tx_d"_qs,
                               KnownTexts{.known = {u"tx_a"_qs, u"tx_b"_qs, u"tx_d"_qs},
                                          .announced = {u"tx_a"_qs, u"tx_c"_qs, u"tx_d"_qs}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnnouncedCase {
    const char* name;
    // May hold repeats and ids that are already announced; "allAlreadyThere" lists tx_c twice and
    // still expects no change.
    QStringList ids;
    std::optional<KnownTexts> expected;
};

class Announced : public ::testing::TestWithParam<AnnouncedCase> {};

// The known set comes back untouched, and it does not filter the ids either: in "oneAlreadyThere"
// the known tx_b is still added to the announced set.
TEST_P(Announced, AddsOnlyToTheAnnouncedSet) {
    EXPECT_EQ(announced(kBefore, GetParam().ids), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, Announced,
    ::testing::Values(
        AnnouncedCase{"twoNew",
                      {u"tx_d"_qs, u"tx_e"_qs},
                      KnownTexts{.known = kBefore.known,
                                 .announced = {u"tx_a"_qs, u"tx_c"_qs, u"tx_d"_qs, u"tx_e"_qs}}},
        AnnouncedCase{
            "oneAlreadyThere",
            {u"tx_c"_qs, u"tx_b"_qs},
            KnownTexts{.known = kBefore.known, .announced = {u"tx_a"_qs, u"tx_b"_qs, u"tx_c"_qs}}},
        AnnouncedCase{"allAlreadyThere", {u"tx_c"_qs, u"tx_a"_qs, u"tx_c"_qs}, std::nullopt},
        AnnouncedCase{"none", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KnownTextIds, SortByCodeUnitsNotByLocale) {
    // After the common prefix the code units are B 0x42, a 0x61, b 0x62, ä 0xE4 and א 0x5D0, which
    // is the expected order. A sort by locale would usually keep B next to b and ä next to a.
    const QStringList ids{u"tx_\u00e4"_qs, u"tx_b"_qs, u"tx_B"_qs, u"tx_a"_qs, u"tx_\u05d0"_qs};
    EXPECT_EQ(sortedIds(idSet(ids)),
              (QStringList{u"tx_B"_qs, u"tx_a"_qs, u"tx_b"_qs, u"tx_\u00e4"_qs, u"tx_\u05d0"_qs}));
}

}  // namespace
}  // namespace tirvanel::test
