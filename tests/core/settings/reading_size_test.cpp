/*
 * Checks the two sources of text size: the reader's named choice, which maps to a growing factor
 * and back from its stored name, and the desktop's font size, which desktopTextScale turns into a
 * bounded scale. Both fall back to the normal size when the input makes no sense.
 */
#include "core/settings/reading_size.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace tirvanel {
namespace {

TEST(ReadingSize, NamesReadBackAndGrowInOrder) {
    const ReadingSize sizes[] = {ReadingSize::standard, ReadingSize::large, ReadingSize::larger,
                                 ReadingSize::largest};
    const char16_t* names[] = {u"default", u"large", u"larger", u"largest"};
    // Starting from 0 makes the loop also demand a positive first factor; after that each factor
    // must be strictly larger than the one before.
    qreal previous = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(readingSizeName(sizes[i]), QString::fromUtf16(names[i]));
        EXPECT_TRUE(isReadingSizeName(QString::fromUtf16(names[i])));
        EXPECT_EQ(readingSizeFromName(QString::fromUtf16(names[i])), sizes[i]);
        EXPECT_GT(readingSizeFactor(sizes[i]), previous) << i;
        previous = readingSizeFactor(sizes[i]);
    }
    EXPECT_EQ(readingSizeFactor(ReadingSize::standard), 1.0);
}

TEST(ReadingSize, OtherTextsMeanTheDefault) {
    // Names match exactly: a capital, a leading space or a bare factor is enough to miss.
    for (const QString& name : {u"Largest"_qs, u"huge"_qs, u""_qs, u" large"_qs, u"1.5"_qs}) {
        EXPECT_FALSE(isReadingSizeName(name)) << name.toStdString();
        EXPECT_EQ(readingSizeFromName(name), ReadingSize::standard) << name.toStdString();
    }
}

struct DesktopCase {
    qreal point;
    qreal platformDefault;
    qreal expected;
};

class DesktopTextScale : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopTextScale, FollowsTheDesktopUpwardsWithinBounds) {
    // The scale is point / platformDefault held between 1 and 1.5: 12.5 / 10 = 1.25 passes
    // through, 30 / 10 = 3 is cut to 1.5, and 8 / 10 = 0.8 is raised to 1.
    EXPECT_DOUBLE_EQ(desktopTextScale(GetParam().point, GetParam().platformDefault),
                     GetParam().expected);
}

constexpr qreal kNaN = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal kInf = std::numeric_limits<qreal>::infinity();

// Infinity must give 1.0, not the cap of 1.5 that bounding the quotient alone would give, so input
// that is not finite has to be sorted out before the bounds apply.
INSTANTIATE_TEST_SUITE_P(Values, DesktopTextScale,
                         ::testing::Values(DesktopCase{10, 10, 1.0},  // as shipped
                                           DesktopCase{12.5, 10,
                                                       1.25},          // made larger on the desktop
                                           DesktopCase{13.5, 9, 1.5},  // Windows at 150 % text
                                           DesktopCase{30, 10, 1.5},   // capped
                                           DesktopCase{8, 10, 1.0},  // smaller text keeps our sizes
                                           DesktopCase{-1, 10, 1.0},  // a font set in pixels
                                           DesktopCase{12, 0, 1.0}, DesktopCase{kNaN, 10, 1.0},
                                           DesktopCase{kInf, 10, 1.0}, DesktopCase{12, kNaN, 1.0}));

}  // namespace
}  // namespace tirvanel
