/*
 * These tests cover how stored maps by passage are read and written, with progress records as the
 * example. On reading, ids of the old form are renamed, unreadable records are dropped and the
 * rest are kept in document order. Two flags report what happened: one that the stored text was
 * read without loss, the other that an old id was met. The last test writes a map and reads it
 * back.
 */
#include "core/game/passage_map.h"

#include "game_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace tirvanel {
namespace {

// An id and what it becomes; where both are equal, the id has to pass through untouched.
struct MigrateCase {
    QString id;
    QString expected;
};

class MigratePassageId : public ::testing::TestWithParam<MigrateCase> {};

TEST_P(MigratePassageId, RenamesOnlyTheOldForm) {
    EXPECT_EQ(migratePassageId(GetParam().id), GetParam().expected);
}

// The old form is a lower-case p and exactly two ASCII digits, with nothing before or after, and
// the digits are carried over: p03 becomes bereishis-5752/03. The case with a final newline
// matters because in many pattern languages "$" also matches just before one. An id in the new
// form stays as it is, so migrating twice does no harm.
INSTANTIATE_TEST_SUITE_P(
    Ids, MigratePassageId,
    ::testing::Values(MigrateCase{u"p03"_qs, u"bereishis-5752/03"_qs},
                      MigrateCase{u"p00"_qs, u"bereishis-5752/00"_qs},
                      MigrateCase{u"p99"_qs, u"bereishis-5752/99"_qs},
                      MigrateCase{u"p3"_qs, u"p3"_qs}, MigrateCase{u"p003"_qs, u"p003"_qs},
                      MigrateCase{u"P03"_qs, u"P03"_qs}, MigrateCase{u"q03"_qs, u"q03"_qs},
                      MigrateCase{u"p0a"_qs, u"p0a"_qs}, MigrateCase{u" p03"_qs, u" p03"_qs},
                      MigrateCase{u"p03\n"_qs, u"p03\n"_qs},
                      // Arabic-Indic digits are digits, but not of the old ids.
                      MigrateCase{u"p٠٣"_qs, u"p٠٣"_qs},
                      MigrateCase{u"bereishis-5752/03"_qs, u"bereishis-5752/03"_qs},
                      MigrateCase{u""_qs, u""_qs}));

using Entries = std::vector<std::pair<QString, PassageProgress>>;

struct LoadCase {
    std::string name;
    // Empty when nothing was ever stored. That is different from an empty text, which is not valid
    // JSON and therefore not intact.
    std::optional<QString> stored;
    Entries expected;
    // False as soon as anything in the stored text could not be used, be it the whole document or
    // one record.
    bool intact;
    // True when an old id was met, even if the result no longer shows it because its record was
    // dropped.
    bool renamed;
};

class LoadByPassage : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadByPassage, KeepsWhatCanBeRead) {
    const LoadedByPassage<PassageProgress> loaded = readProgressMap(GetParam().stored);
    // Compared as a list of entries, so a passage in the wrong place fails as well as a wrong
    // record.
    EXPECT_EQ(entriesOf(loaded.value), GetParam().expected);
    EXPECT_EQ(loaded.intact, GetParam().intact);
    EXPECT_EQ(loaded.renamed, GetParam().renamed);
}

// The values are best score, stars, plays and points, in that order. The two records differ in
// each of them, so a mix-up between passages shows.
const PassageProgress kOne{10, 1, 1, 10};
const PassageProgress kTwo{20, 2, 2, 30};
// The members stand in the order in which the writer puts them out, because the write test below
// compares the exact text.
const QString kOneJson = u"{\"bestScore\":10,\"stars\":1,\"plays\":1,\"points\":10}"_qs;
const QString kTwoJson = u"{\"bestScore\":20,\"stars\":2,\"plays\":2,\"points\":30}"_qs;

// The flags are independent. An old id with a good record gives intact and renamed both true; the
// old id p01 with an array as its record gives intact false and renamed true, and only b/01 is
// left. In the case with both ids, kOne is read for passage 03, then kTwo for x/01, and then p03
// maps to 03 again and puts kTwo in the first place.
INSTANTIATE_TEST_SUITE_P(
    Documents, LoadByPassage,
    ::testing::Values(
        LoadCase{"NothingStored", std::nullopt, {}, true, false},
        LoadCase{"EmptyObject", u"{}"_qs, {}, true, false},
        LoadCase{"InDocumentOrder",
                 u"{\"b/02\":"_qs + kTwoJson + u",\"a/01\":"_qs + kOneJson + u"}"_qs,
                 {{u"b/02"_qs, kTwo}, {u"a/01"_qs, kOne}},
                 true,
                 false},
        LoadCase{"OldIdRenamed",
                 u"{\"p03\":"_qs + kOneJson + u"}"_qs,
                 {{u"bereishis-5752/03"_qs, kOne}},
                 true,
                 true},
        // The later of two members that name the same passage wins, in the
        // place of the earlier one.
        LoadCase{"OldAndNewIdOfOnePassage",
                 u"{\"bereishis-5752/03\":"_qs + kOneJson + u",\"x/01\":"_qs + kTwoJson +
                     u",\"p03\":"_qs + kTwoJson + u"}"_qs,
                 {{u"bereishis-5752/03"_qs, kTwo}, {u"x/01"_qs, kTwo}},
                 true,
                 true},
        LoadCase{"NewIdAfterOld",
                 u"{\"p03\":"_qs + kTwoJson + u",\"bereishis-5752/03\":"_qs + kOneJson + u"}"_qs,
                 {{u"bereishis-5752/03"_qs, kOne}},
                 true,
                 true},
        LoadCase{"NotJson", u"{\"a/01\":"_qs, {}, false, false},
        LoadCase{"EmptyText", u""_qs, {}, false, false},
        LoadCase{"AnArray", u"["_qs + kOneJson + u"]"_qs, {}, false, false},
        LoadCase{"AString", u"\"a/01\""_qs, {}, false, false},
        LoadCase{"Null", u"null"_qs, {}, false, false},
        LoadCase{"TrailingGarbage", u"{}x"_qs, {}, false, false},
        // A bad record is skipped; the good ones beside it stay.
        LoadCase{"RecordIsAString",
                 u"{\"a/01\":\"ten\",\"b/01\":"_qs + kOneJson + u"}"_qs,
                 {{u"b/01"_qs, kOne}},
                 false,
                 false},
        LoadCase{"RecordMissingStars",
                 u"{\"a/01\":"_qs + kTwoJson + u",\"b/01\":{\"bestScore\":5,\"plays\":1}}"_qs,
                 {{u"a/01"_qs, kTwo}},
                 false,
                 false},
        LoadCase{"MemberOfWrongType",
                 u"{\"a/01\":{\"bestScore\":\"5\",\"stars\":1,\"plays\":1},\"b/01\":"_qs +
                     kOneJson + u"}"_qs,
                 {{u"b/01"_qs, kOne}},
                 false,
                 false},
        LoadCase{"BadRecordUnderAnOldId",
                 u"{\"p01\":[],\"b/01\":"_qs + kOneJson + u"}"_qs,
                 {{u"b/01"_qs, kOne}},
                 false,
                 true}),
    [](const auto& info) { return info.param.name; });

TEST(WriteByPassage, WritesMembersInTheMapsOrderAndReadsThemBack) {
    // The ids are deliberately unsorted, with z before a and a Hebrew one last, so sorting by id
    // would change the result.
    const ProgressMap map =
        mapOf<PassageProgress>({{u"z/01"_qs, kOne}, {u"a/01"_qs, kTwo}, {u"שיחה/01"_qs, kOne}});
    const QString written = writeProgressMap(map);
    // The exact text is compared, so the order of the members and the absence of spaces count, and
    // the Hebrew id is written as it is, not as an escape.
    EXPECT_EQ(written, u"{\"z/01\":"_qs + kOneJson + u",\"a/01\":"_qs + kTwoJson +
                           u",\"שיחה/01\":"_qs + kOneJson + u"}"_qs);
    const LoadedByPassage<PassageProgress> loaded = readProgressMap(written);
    EXPECT_TRUE(loaded.intact);
    EXPECT_EQ(entriesOf(loaded.value), entriesOf(map));
}

}  // namespace
}  // namespace tirvanel
