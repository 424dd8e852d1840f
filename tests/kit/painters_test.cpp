#include "big_star.h"
#include "niqqud_signs.h"
#include "ornament.h"
#include "rank_emblem.h"
#include "ring_arc.h"
#include "star_arc.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <functional>

namespace tirvanel::test {
namespace {

QImage paintedImage(int width, int height, const std::function<void(QPainter&)>& paint) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return image;
}

// Close enough to `expected` to be that colour, antialiasing aside.
::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 8) {
    const int d = std::max(
        {std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
         std::abs(actual.blue() - expected.blue()), std::abs(actual.alpha() - expected.alpha())});
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                         << expected.name(QColor::HexArgb).toStdString();
}

const QColor kTrack(0, 0, 255);
const QColor kGold(0xC3, 0x94, 0x36);
const QColor kGoldLight(0xE9, 0xC8, 0x76);

TEST(RingArc, HoldsItsValueWithinZeroAndOne) {
    RingArc ring;
    for (const auto& [given, held] :
         {std::pair{-0.3, 0.0}, {0.0, 0.0}, {0.4, 0.4}, {1.0, 1.0}, {1.7, 1.0}}) {
        ring.setValue(given);
        EXPECT_DOUBLE_EQ(ring.value(), held) << given;
    }
}

struct RingCase {
    qreal fraction;
    bool topGold;    // at twelve o'clock
    bool rightGold;  // halfway between twelve and three
    bool leftGold;   // at nine o'clock
};

class RingPaintTest : public ::testing::TestWithParam<RingCase> {};

// A 100-wide ring with a 10-wide stroke: the track circle runs through the
// middle of the stroke, 5 in from the edge; the arc covers it from the top
// clockwise.
TEST_P(RingPaintTest, CoversTheTrackFromTheTopClockwise) {
    const RingCase& c = GetParam();
    const QImage image = paintedImage(100, 100, [&](QPainter& painter) {
        paintRing(painter, QRectF(0, 0, 100, 100), {c.fraction, 10, kTrack, kGold, kGoldLight});
    });
    const auto isGold = [](const QColor& color) { return color.red() > 180 && color.blue() < 140; };
    const QColor top = image.pixelColor(50, 5);
    const QColor right = image.pixelColor(82, 18);
    const QColor left = image.pixelColor(5, 50);
    EXPECT_EQ(isGold(top), c.topGold) << top.name().toStdString();
    EXPECT_EQ(isGold(right), c.rightGold) << right.name().toStdString();
    EXPECT_EQ(isGold(left), c.leftGold) << left.name().toStdString();
    for (const QColor& color : {top, right, left}) {
        if (!isGold(color)) {
            EXPECT_TRUE(near(color, kTrack));
        }
    }
    // Inside and outside the stroke nothing is painted.
    EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fractions, RingPaintTest,
                         ::testing::Values(RingCase{0, false, false, false},
                                           RingCase{0.25, true, true, false},
                                           RingCase{0.8, true, true, true},
                                           RingCase{1.5, true, true, true}));

// The arc starts light at the top; a full ring is gold all round.
TEST(RingPaint, SweepsFromLightGoldAtTheTop) {
    const QImage image = paintedImage(100, 100, [](QPainter& painter) {
        paintRing(painter, QRectF(0, 0, 100, 100), {1, 10, kTrack, kGold, kGoldLight});
    });
    EXPECT_TRUE(near(image.pixelColor(50, 5), kGoldLight, 24));
    EXPECT_TRUE(near(image.pixelColor(50, 94), kGold, 8));
}

struct NiqqudCase {
    char32_t codePoint;
    std::vector<QPoint> sign;   // pixels in the sign's colour
    std::vector<QPoint> empty;  // pixels left clear
};

class NiqqudPaintTest : public ::testing::TestWithParam<NiqqudCase> {};

// One 28 × 34 box: the circle's dots around (14, 10), the sign below or
// above it.
TEST_P(NiqqudPaintTest, DrawsTheSignUnderItsCircle) {
    const NiqqudCase& c = GetParam();
    const QColor circle(255, 0, 0);
    const QColor sign(0, 160, 0);
    const QImage image = paintedImage(28, 34, [&](QPainter& painter) {
        paintNiqqud(painter, QPointF(0, 0), c.codePoint, circle, sign);
    });
    EXPECT_TRUE(near(image.pixelColor(20, 9), circle, 120)) << "the dot at three o'clock";
    EXPECT_EQ(image.pixelColor(14, 10).alpha(), 0) << "the circle's centre";
    for (const QPoint& p : c.sign) {
        EXPECT_TRUE(near(image.pixelColor(p), sign, 40)) << p.x() << "," << p.y();
    }
    for (const QPoint& p : c.empty) {
        EXPECT_EQ(image.pixelColor(p).alpha(), 0) << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signs, NiqqudPaintTest,
    ::testing::Values(
        // Patah: a bar from 8 to 20 at height 22, nothing below it.
        NiqqudCase{0x05B7, {{9, 21}, {14, 21}, {19, 21}}, {{14, 25}, {14, 26}, {2, 21}, {25, 21}}},
        // Qamats: the same bar with a stem down to 27.
        NiqqudCase{0x05B8, {{9, 21}, {14, 21}, {13, 25}}, {{2, 21}, {25, 21}}},
        // Tsere: two dots at 10 and 18.
        NiqqudCase{0x05B5, {{9, 21}, {17, 21}}, {{13, 21}, {14, 21}, {14, 25}}},
        // Holam: a dot up and to the left, at (6, 2).
        NiqqudCase{0x05B9, {{5, 1}}, {{14, 21}, {14, 25}}},
        // Anything else: the circle alone.
        NiqqudCase{U'a', {}, {{9, 21}, {14, 21}, {19, 21}, {5, 1}, {14, 25}}}));

// The first sign of the string is read first, so it takes the right box.
TEST(NiqqudPainter, SetsTheSignsFromRightToLeft) {
    NiqqudPainter item;
    item.setSigns(QString::fromUcs4(U"\u05B7\u05B8", 2));
    EXPECT_DOUBLE_EQ(item.implicitWidth(), 56);
    EXPECT_DOUBLE_EQ(item.implicitHeight(), 34);
    item.setSize(QSizeF(56, 34));
    item.setSignColor(QColor(0, 160, 0));
    const QImage image = paintedImage(56, 34, [&](QPainter& painter) { item.paint(&painter); });
    EXPECT_TRUE(near(image.pixelColor(13, 25), QColor(0, 160, 0), 40)) << "qamats' stem, left";
    EXPECT_EQ(image.pixelColor(28 + 14, 25).alpha(), 0) << "no stem under the patah, right";
}

TEST(Ornament, DrawsLinesDiamondAndDots) {
    const QColor red(255, 0, 0);
    const QImage image = paintedImage(
        120, 14, [&](QPainter& painter) { paintOrnament(painter, QRectF(0, 0, 120, 14), red); });
    const auto painted = [&](int x, int y) { return image.pixelColor(x, y).alpha() > 60; };
    // The hairlines reach the ends and stop 12 short of the centre.
    for (int x : {0, 20, 47, 72, 100, 119}) {
        EXPECT_TRUE(painted(x, 6) || painted(x, 7)) << x;
    }
    // The diamond, 6 to each point, and the dots at 10 either side.
    EXPECT_TRUE(near(image.pixelColor(60, 6), red));
    EXPECT_TRUE(painted(60, 2));
    EXPECT_TRUE(painted(50, 6));
    EXPECT_TRUE(painted(69, 6));
    // Clear between the dots and the diamond, and above and below the line.
    for (const QPoint& p : {QPoint(52, 6), QPoint(67, 7), QPoint(30, 2), QPoint(30, 11)}) {
        EXPECT_FALSE(painted(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

struct StarArcCase {
    int stars;
    bool mirrored;
    bool left, middle, right;  // gold
};

class StarArcPaintTest : public ::testing::TestWithParam<StarArcCase> {};

TEST_P(StarArcPaintTest, FillsFromTheStartEdge) {
    const StarArcCase& c = GetParam();
    const QColor muted(0x62, 0x66, 0x77);
    const QColor background(0xF5, 0xEE, 0xDD);
    const QImage image = paintedImage(100, 36, [&](QPainter& painter) {
        paintStarArc(painter, QPointF(0, 0), c.stars, c.mirrored,
                     {kGold, QColor(0x8A, 0x66, 0x1C), muted, background});
    });
    const QPoint centres[] = {{15, 13}, {50, 21}, {85, 13}};
    const bool gold[] = {c.left, c.middle, c.right};
    for (int i = 0; i < 3; ++i) {
        const QColor color = image.pixelColor(centres[i]);
        if (gold[i]) {
            EXPECT_TRUE(near(color, kGold)) << i;
        } else {
            // Muted at 30 % over the background star.
            EXPECT_TRUE(near(color, QColor(0xC9, 0xC5, 0xBE), 4)) << i;
        }
    }
}

// Each star lies on a larger one in the background colour, which shows
// around it: here between the middle star's lower legs.
TEST(StarArcPaint, OutlinesEachStarInTheBackgroundColour) {
    const QColor background(0xF5, 0xEE, 0xDD);
    const QImage image = paintedImage(100, 36, [&](QPainter& painter) {
        paintStarArc(painter, QPointF(0, 0), 0, false,
                     {kGold, QColor(0x8A, 0x66, 0x1C), QColor(0x62, 0x66, 0x77), background});
    });
    EXPECT_TRUE(near(image.pixelColor(50, 28), background, 10));
    EXPECT_EQ(image.pixelColor(50, 31).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarArcPaintTest,
                         ::testing::Values(StarArcCase{0, false, false, false, false},
                                           StarArcCase{1, false, true, false, false},
                                           StarArcCase{1, true, false, false, true},
                                           StarArcCase{2, true, false, true, true},
                                           StarArcCase{3, false, true, true, true}));

TEST(RankEmblem, TakesTheRankColoursAndShape) {
    EXPECT_EQ(emblemColors(u"copper").middle, QColor(0xB8, 0x67, 0x3C));
    EXPECT_EQ(emblemColors(u"platinum").dark, QColor(0x8E, 0x93, 0x8C));
    EXPECT_EQ(emblemColors(u"ruby").light, QColor(0xFF, 0xB0, 0xBB));
    EXPECT_EQ(emblemColors(u"diamond").middle, QColor(0xBF, 0xE6, 0xFA));
    // Like the rank names, an unknown id is the diamond.
    EXPECT_EQ(emblemColors(u"tin").middle, QColor(0xBF, 0xE6, 0xFA));
    for (const auto& [id, gem] : {std::pair{u"copper", false},
                                  {u"gold", false},
                                  {u"platinum", false},
                                  {u"sapphire", true},
                                  {u"ruby", true},
                                  {u"diamond", true}}) {
        EXPECT_EQ(emblemIsGem(id), gem);
    }
}

TEST(RankEmblem, PaintsAMedalOrAGem) {
    const auto emblem = [](QStringView id) {
        return paintedImage(100, 140, [&](QPainter& painter) {
            paintRankEmblem(painter, QRectF(0, 0, 100, 100), id);
        });
    };
    // The medal: the light border all round, a faint dark inner ring, the
    // shadow below the square.
    const QImage medal = emblem(u"silver");
    EXPECT_TRUE(near(medal.pixelColor(50, 2), QColor(0xFB, 0xFC, 0xFD), 6));
    EXPECT_TRUE(near(medal.pixelColor(3, 50), QColor(0xFB, 0xFC, 0xFD), 6));
    EXPECT_GT(medal.pixelColor(50, 104).alpha(), 0);
    EXPECT_EQ(medal.pixelColor(50, 135).alpha(), 0);
    // The gem: its white highlight, its dark tip, clear corners.
    const QImage gem = emblem(u"ruby");
    EXPECT_TRUE(near(gem.pixelColor(36, 24), QColor(0xFF, 0xF0, 0xF3), 24));
    EXPECT_LT(gem.pixelColor(50, 90).red(), 0x90);
    EXPECT_EQ(gem.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(gem.pixelColor(97, 2).alpha(), 0);
}

TEST(BigStar, FilledGlowsAndEmptyIsFaint) {
    const auto star = [](bool filled) {
        return paintedImage(150, 150, [&](QPainter& painter) {
            paintBigStar(painter, QPointF(75, 75), 100, filled, kGold, kGoldLight);
        });
    };
    const QImage filled = star(true);
    const QColor heart = filled.pixelColor(75, 80);
    EXPECT_EQ(heart.alpha(), 255);
    EXPECT_TRUE(heart.red() > 0xC0 && heart.blue() < 0x80) << heart.name().toStdString();
    // The glow shows between the points, fading towards its rim.
    const QColor glow = filled.pixelColor(75, 135);
    EXPECT_GT(glow.alpha(), 0);
    EXPECT_LT(glow.alpha(), 0.45 * 255);
    EXPECT_EQ(filled.pixelColor(2, 2).alpha(), 0);
    const QImage empty = star(false);
    EXPECT_TRUE(near(empty.pixelColor(75, 80), QColor(255, 255, 255, 41), 2));
    EXPECT_EQ(empty.pixelColor(75, 135).alpha(), 0);
}

}  // namespace
}  // namespace tirvanel::test
