#include "app/app_context.h"

#include <gtest/gtest.h>
#include <vector>

namespace tirvanel {
namespace {

// The first draws of each of the first `count` generators a factory makes.
std::vector<std::vector<Random::result_type>> draws(const RandomFactory& factory, int count) {
    std::vector<std::vector<Random::result_type>> made;
    for (int i = 0; i < count; ++i) {
        Random random = factory();
        made.push_back({random(), random(), random()});
    }
    return made;
}

TEST(SeededRandomFactory, TheSameSeedGivesTheSameGeneratorsInOrder) {
    const auto first = draws(seededRandomFactory(7), 3);
    EXPECT_EQ(first, draws(seededRandomFactory(7), 3));
    // Each generator differs from the one made before it.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
}

TEST(SeededRandomFactory, SeedsDifferInEitherHalf) {
    const auto low = draws(seededRandomFactory(7), 1);
    EXPECT_NE(low, draws(seededRandomFactory(8), 1));
    EXPECT_NE(low, draws(seededRandomFactory(7 + (quint64(1) << 32U)), 1));
}

TEST(SeededRandomFactory, CopiesShareTheOrderOfCreation) {
    const RandomFactory factory = seededRandomFactory(7);
    const RandomFactory copy = factory;
    factory();
    Random second = copy();
    EXPECT_EQ(second(), draws(seededRandomFactory(7), 2)[1][0]);
}

// A recorded run must replay with later builds: the seeding is pinned
// (std::seed_seq{7, 0, 0} into mt19937_64, both fixed by the standard).
TEST(SeededRandomFactory, TheFirstDrawOfSevenIsPinned) {
    Random random = seededRandomFactory(7)();
    EXPECT_EQ(random(), 3979337575736412753U);
}

}  // namespace
}  // namespace tirvanel
