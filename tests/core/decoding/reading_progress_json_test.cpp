/*
 * Fixes the JSON form of ReadingProgress: the exact text toJson writes, and what fromJson gets
 * back from sound, partial and broken input. fromJson returns a record together with an intact
 * flag. What cannot be read keeps its default or is dropped, the flag turns false, and the
 * readable rest is kept. The table at the end runs one ReadCase at a time through the same two
 * checks, on the value and on the flag.
 */
#include "core/decoding/reading_progress.h"
#include "decoding_test_support.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

TEST(ReadingProgressJson, WritesMembersInTheirOrderWithSortedIdsAndDecimalStages) {
    ReadingProgress progress;
    progress.skipped = true;
    progress.unlocked = 3;
    // Stages go in as 10 and then 2 and must come out as 2, 10, in numeric order. The ids below
    // sort as text instead, which puts "w10" before "w2".
    progress.recent[10] = {true};
    progress.recent[2] = {true, false};
    progress.stars[2] = 3;
    progress.stars[1] = 1;
    progress.points = 125;
    // Code-unit order: "B" < "a" < "b", and a letter beyond the basic plane
    // (a surrogate pair, D835...) before U+FB1D.
    progress.missed = {u"b"_qs, u"\uFB1D"_qs, u"a"_qs, u"B"_qs, u"\U0001D400"_qs};
    progress.seen = {u"w2"_qs, u"w10"_qs, u"w1"_qs};
    progress.review[u"tx_b"_qs] = 1;
    progress.review[u"tx_a"_qs] = 2;

    EXPECT_EQ(progress.toJson(),
              uR"({"skipped":true,"unlocked":3,"recent":{"2":[true,false],"10":[true]},)"
              uR"("stars":{"1":1,"2":3},"points":125,)"
              u"\"missed\":[\"B\",\"a\",\"b\",\"\U0001D400\",\"\uFB1D\"],"
              uR"("seen":["w1","w10","w2"],)"
              uR"("review":{"tx_a":2,"tx_b":1}})"_qs);
}

TEST(ReadingProgressJson, TheDefaultRecordWritesEveryMember) {
    EXPECT_EQ(ReadingProgress{}.toJson(),
              uR"({"skipped":false,"unlocked":1,"recent":{},"stars":{},"points":0,)"
              uR"("missed":[],"seen":[],"review":{}})"_qs);
}

TEST(ReadingProgressJson, ARecordReadsBackAsWritten) {
    ReadingProgress progress;
    progress.unlocked = 2;
    progress.recent[1] = {true, true, false, true, true, true};
    // A negative stage and an empty answer list are both valid and must survive the round trip.
    progress.recent[-3] = {};
    progress.stars[1] = 2;
    // The limit itself reads back intact, while 1073741825, one more, is refused in the table
    // below.
    progress.points = ReadingProgress::kMaxPoints;
    progress.missed = {u"אַ־1"_qs};
    // The quote inside the id has to be escaped on writing and restored on reading.
    progress.seen = {u"אַ־1"_qs, u"x\"y"_qs};
    progress.review[u"tx_bereishis_5752"_qs] = 3;

    const auto loaded = ReadingProgress::fromJson(progress.toJson());
    EXPECT_TRUE(loaded.intact);
    EXPECT_EQ(loaded.value, progress);
}

struct ReadCase {
    const char* name;
    QString text;
    ReadingProgress expected;
    bool intact;
};

// Lets GoogleTest name the failing case instead of dumping its bytes. It has to stand in the
// namespace of ReadCase to be found.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// Starts from the default record, so a case states only what differs from it. The auto parameter
// makes this a template, which is needed because each lambda has its own type.
ReadingProgress with(auto change) {
    ReadingProgress progress;
    change(progress);
    return progress;
}

class ReadingProgressRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingProgressRead, KeepsWhatCanBeReadAndSaysWhetherAllCould) {
    const auto loaded = ReadingProgress::fromJson(GetParam().text);
    EXPECT_EQ(loaded.value, GetParam().expected);
    EXPECT_EQ(loaded.intact, GetParam().intact);
}

// An expected value of {} is the default record. Null is judged by its place: as a whole member it
// counts as missing and the record stays intact, but as a review entry it is a fault. Numbers must
// be written as integers, so even 1.0 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingProgressRead,
    ::testing::Values(
        ReadCase{"empty object", u"{}"_qs, {}, true},
        ReadCase{"one member", uR"({"points":7})"_qs, with([](auto& p) { p.points = 7; }), true},
        ReadCase{"unknown members are ignored", uR"({"later":[1],"unlocked":4})"_qs,
                 with([](auto& p) { p.unlocked = 4; }), true},
        ReadCase{"null members count as missing", uR"({"skipped":null,"seen":null})"_qs, {}, true},
        ReadCase{"unsorted ids", uR"({"missed":["b","a","b"]})"_qs, with([](auto& p) {
                     // Wrong order and the repeated "b" are no faults: the set sorts and merges
                     // them, and the record stays intact.
                     p.missed = {u"a"_qs, u"b"_qs};
                 }),
                 true},
        ReadCase{"not JSON", u"{\"points\":"_qs, {}, false},
        ReadCase{"empty text", u""_qs, {}, false}, ReadCase{"an array", u"[]"_qs, {}, false},
        ReadCase{"null", u"null"_qs, {}, false}, ReadCase{"a number", u"42"_qs, {}, false},
        ReadCase{"a wrong member beside a good one", uR"({"points":"7","unlocked":3})"_qs,
                 with([](auto& p) { p.unlocked = 3; }), false},
        ReadCase{"negative points", uR"({"points":-1})"_qs, {}, false},
        ReadCase{"points past the limit", uR"({"points":1073741825})"_qs, {}, false},
        ReadCase{"a fraction", uR"({"points":1.0})"_qs, {}, false},
        ReadCase{"no stage open", uR"({"unlocked":0})"_qs, {}, false},
        ReadCase{"an integer too big", uR"({"unlocked":18446744073709551615})"_qs, {}, false},
        ReadCase{"skipped as a number", uR"({"skipped":1})"_qs, {}, false},
        ReadCase{"bad recent entries are dropped",
                 uR"({"recent":{"1":[true],"x":[true],"2":[1],"3 ":[false],"-2":[false]}})"_qs,
                 with([](auto& p) {
                     // Three of the five entries go: "x" is no number, "2" holds a 1 where a
                     // boolean belongs, and "3 " has a trailing space. The negative key "-2" is
                     // accepted.
                     p.recent[1] = {true};
                     p.recent[-2] = {false};
                 }),
                 false},
        ReadCase{"recent as an array", uR"({"recent":[[true]],"points":3})"_qs,
                 with([](auto& p) { p.points = 3; }), false},
        ReadCase{"bad ids are dropped", uR"({"missed":["a",1,"b"],"seen":"a"})"_qs,
                 with([](auto& p) {
                     // A bad element costs only itself, so "a" and "b" stay. "seen" is not an
                     // array at all, so it is lost whole and remains empty.
                     p.missed = {u"a"_qs, u"b"_qs};
                 }),
                 false},
        ReadCase{"bad star counts are dropped", uR"({"stars":{"2":3,"3":"3","":1}})"_qs,
                 with([](auto& p) { p.stars[2] = 3; }), false},
        ReadCase{"bad review entries are dropped",
                 uR"({"review":{"tx_a":2,"tx_b":null,"tx_c":2.5}})"_qs,
                 with([](auto& p) { p.review[u"tx_a"_qs] = 2; }), false}));

}  // namespace
}  // namespace tirvanel
