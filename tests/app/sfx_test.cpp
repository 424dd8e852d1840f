/*
 * Checks which clip is chosen for a run of correct answers and for a star, and that clip names and
 * volumes are consistent. Choices are compared by name, so a failure prints readable text.
 */
#include "app/sound/sfx.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tirvanel {
namespace {

struct RunCase {
    int run;
    bool perfect;
    Sfx expected;
};

class CorrectFor : public ::testing::TestWithParam<RunCase> {};

// The run is clamped to 1 to 11 and picks the streak clip of that number: -3 gives streak1, 5
// gives streak5 and 25 gives streak11. The perfect flag overrides the run, even a run of 0.
TEST_P(CorrectFor, ClimbsTheScaleThenStaysOnTop) {
    const RunCase& c = GetParam();
    EXPECT_EQ(sfx::name(sfx::correctFor(c.run, c.perfect)), sfx::name(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CorrectFor,
    ::testing::Values(RunCase{-3, false, Sfx::streak1}, RunCase{0, false, Sfx::streak1},
                      RunCase{1, false, Sfx::streak1}, RunCase{2, false, Sfx::streak2},
                      RunCase{5, false, Sfx::streak5}, RunCase{10, false, Sfx::streak10},
                      RunCase{11, false, Sfx::streak11}, RunCase{25, false, Sfx::streak11},
                      // A perfect round's last answer, whatever the run.
                      RunCase{0, true, Sfx::perfect}, RunCase{1, true, Sfx::perfect},
                      RunCase{11, true, Sfx::perfect}, RunCase{25, true, Sfx::perfect}));

struct StarCase {
    int position;
    Sfx expected;
};

class Star : public ::testing::TestWithParam<StarCase> {};

// Positions are clamped to 1 to 3, so 0 gives star1 and 99 gives star3.
TEST_P(Star, ChimesByPositionClampedToThree) {
    EXPECT_EQ(sfx::name(sfx::star(GetParam().position)), sfx::name(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Positions, Star,
                         ::testing::Values(StarCase{-1, Sfx::star1}, StarCase{0, Sfx::star1},
                                           StarCase{1, Sfx::star1}, StarCase{2, Sfx::star2},
                                           StarCase{3, Sfx::star3}, StarCase{4, Sfx::star3},
                                           StarCase{99, Sfx::star3}));

// Every clip has its own file name, found again from it; the names are the
// asset names the clips ship under.
TEST(SfxNames, AreDistinctAndReadBack) {
    std::set<std::string> seen;
    for (Sfx clip : sfx::kAll) {
        const std::string name(sfx::name(clip));
        // insert() reports false for a name already seen, which exposes two clips sharing one file
        // name.
        EXPECT_TRUE(seen.insert(name).second) << name;
        // This must stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(sfx::fromName(name).has_value()) << name;
        EXPECT_EQ(*sfx::fromName(name), clip) << name;
    }
    // A clip added to kAll needs this count raised.
    EXPECT_EQ(seen.size(), 22u);
    EXPECT_TRUE(seen.contains("tap") && seen.contains("streak11") && seen.contains("fanfare"));
    EXPECT_FALSE(sfx::fromName("streak12").has_value());
    // Lookup is case-sensitive.
    EXPECT_FALSE(sfx::fromName("Tap").has_value());
    EXPECT_FALSE(sfx::fromName("").has_value());
}

TEST(SfxVolume, TapIsQuieterThanEveryOtherClip) {
    for (Sfx clip : sfx::kAll) {
        EXPECT_DOUBLE_EQ(sfx::volume(clip), clip == Sfx::tap ? 0.4 : 0.8) << sfx::name(clip);
    }
}

}  // namespace
}  // namespace tirvanel
