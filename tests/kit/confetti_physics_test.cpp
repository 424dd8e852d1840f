#include "confetti_physics.h"
#include "confetti_paint.h"

#include "app/theme/brand_palette.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace tirvanel::test {
namespace {

constexpr double kPi = std::numbers::pi;

// A piece thrown up and a little right, with every field set by hand.
ConfettiPiece handPiece() {
    ConfettiPiece piece;
    piece.direction = -kPi / 2 + 0.3;
    piece.speed = 800;
    piece.spin = 3;
    piece.phase = 1;
    piece.width = 8;
    piece.height = 12;
    piece.delay = 0.05;
    return piece;
}

struct PoseCase {
    double seconds;
    double bottom;
    bool drawn;
    double x, y, rotation, widthScale;
};

class ConfettiPoseTest : public ::testing::TestWithParam<PoseCase> {};

// Values worked out by hand from the throw for an origin at (210, 600).
TEST_P(ConfettiPoseTest, FollowsTheThrow) {
    const PoseCase& c = GetParam();
    const auto pose = confettiPose(handPiece(), QPointF(210, 600), c.seconds, c.bottom);
    ASSERT_EQ(pose.has_value(), c.drawn);
    if (!c.drawn) {
        return;
    }
    EXPECT_NEAR(pose->position.x(), c.x, 1e-6);
    EXPECT_NEAR(pose->position.y(), c.y, 1e-6);
    EXPECT_NEAR(pose->rotation, c.rotation, 1e-9);
    EXPECT_NEAR(pose->widthScale, c.widthScale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ConfettiPoseTest,
    ::testing::Values(
        // Still waiting out its delay: its own time is not past 0.
        PoseCase{0.05, 860, false, 0, 0, 0, 0}, PoseCase{0.0, 860, false, 0, 0, 0, 0},
        PoseCase{0.5, 860, true, 273.5395570304055, 484.39754840740744, 1.35, 0.3312339202367537},
        PoseCase{2.0, 1200, true, 294.01272003571745, 1117.1591412477258, 5.85, 0.9554676290810432},
        // 40 below the box's bottom is the last place it is drawn.
        PoseCase{2.0, 1117.1591412477258 - 39.5, true, 294.01272003571745, 1117.1591412477258, 5.85,
                 0.9554676290810432},
        PoseCase{2.0, 1117.1591412477258 - 40.5, false, 0, 0, 0, 0},
        // The flip never makes a piece thinner than a fifth of its width.
        PoseCase{2.6, 1600, true, 321.25392703292266, 1438.3063268779783, 7.65,
                 0.378388839789314}));

// The closed form is the throw itself: stepping the drag and gravity forward
// in small steps lands on the same place (the sideways wobble aside).
TEST(ConfettiPose, MatchesAThrowStepByStep) {
    ConfettiPiece piece = handPiece();
    piece.delay = 0;
    piece.phase = 0;
    double x = 0, y = 0;
    double vx = std::cos(piece.direction) * piece.speed;
    double vy = std::sin(piece.direction) * piece.speed;
    const double dt = 1e-5;
    for (int step = 1; step <= 300000; ++step) {
        // Midpoint steps of dv/dt = -k v (+ g downward).
        const double hx = vx - kConfettiDrag * vx * dt / 2;
        const double hy = vy + (kConfettiGravity - kConfettiDrag * vy) * dt / 2;
        x += hx * dt;
        y += hy * dt;
        vx -= kConfettiDrag * hx * dt;
        vy += (kConfettiGravity - kConfettiDrag * hy) * dt;
        if (step % 100000 == 0) {
            const double tau = step * dt;
            const auto pose = confettiPose(piece, QPointF(0, 0), tau, 1e9);
            ASSERT_TRUE(pose.has_value());
            EXPECT_NEAR(pose->position.x() - 14 * std::sin(5 * tau), x, 1e-3) << tau;
            EXPECT_NEAR(pose->position.y(), y, 1e-3) << tau;
        }
    }
    // By then it falls at close to the speed the drag allows.
    EXPECT_NEAR(vy, kConfettiGravity / kConfettiDrag, 0.02 * kConfettiGravity / kConfettiDrag);
}

TEST(ConfettiOpacity, WholeUntilTheFadeThenGone) {
    const std::pair<double, double> cases[] = {{0, 1},     {1.0, 1},     {2.2, 1}, {2.35, 0.75},
                                               {2.5, 0.5}, {2.65, 0.25}, {2.8, 0}, {3.5, 0}};
    for (const auto& [seconds, opacity] : cases) {
        EXPECT_NEAR(confettiOpacity(seconds), opacity, 1e-9) << seconds;
    }
}

struct BurstCase {
    ConfettiSize size;
    int pieces;
    double spread;
    double speed;
};

class ConfettiBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(ConfettiBurstTest, DrawsEveryPieceWithinItsRanges) {
    const BurstCase& c = GetParam();
    Random random(7);
    const std::vector<ConfettiPiece> pieces = drawConfetti(c.size, random);
    ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);
    int shapes[3] = {};
    for (const ConfettiPiece& piece : pieces) {
        EXPECT_GE(piece.direction, -kPi / 2 - c.spread / 2);
        EXPECT_LT(piece.direction, -kPi / 2 + c.spread / 2);
        EXPECT_GE(piece.speed, 0.55 * c.speed);
        EXPECT_LT(piece.speed, 1.15 * c.speed);
        EXPECT_GE(piece.spin, -7);
        EXPECT_LT(piece.spin, 7);
        EXPECT_GE(piece.phase, 0);
        EXPECT_LT(piece.phase, 2 * kPi);
        EXPECT_GE(piece.width, 6);
        EXPECT_LT(piece.width, 12);
        EXPECT_GE(piece.height, 9);
        EXPECT_LT(piece.height, 18);
        EXPECT_GE(piece.delay, 0);
        EXPECT_LT(piece.delay, 0.12);
        ++shapes[static_cast<int>(piece.shape)];
    }
    EXPECT_GT(shapes[0], 0);
    EXPECT_GT(shapes[1], 0);
    EXPECT_GT(shapes[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConfettiBurstTest,
                         ::testing::Values(BurstCase{ConfettiSize::small, 40, 1.8, 700},
                                           BurstCase{ConfettiSize::medium, 80, 2.4, 900},
                                           BurstCase{ConfettiSize::large, 150, 2.8, 1100}));

// The draws depend on the generator's standard output alone: seed 42's first
// eight numbers of mt19937_64, turned into fields by hand.
TEST(ConfettiBurst, ASeedGivesTheSamePiecesEverywhere) {
    Random first(42);
    Random second(42);
    const std::vector<ConfettiPiece> a = drawConfetti(ConfettiSize::large, first);
    const std::vector<ConfettiPiece> b = drawConfetti(ConfettiSize::large, second);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i], b[i]) << i;
    }
    const ConfettiPiece& piece = a.front();
    EXPECT_DOUBLE_EQ(piece.direction, -0.8563608345221875);
    EXPECT_DOUBLE_EQ(piece.speed, 1026.7607199441002);
    EXPECT_DOUBLE_EQ(piece.spin, 3.530032810472372);
    EXPECT_DOUBLE_EQ(piece.phase, 0.8562265235692605);
    EXPECT_DOUBLE_EQ(piece.width, 11.41961379857027);
    EXPECT_DOUBLE_EQ(piece.height, 9.846614805865533);
    EXPECT_EQ(piece.shape, ConfettiShape::disc);
    EXPECT_DOUBLE_EQ(piece.delay, 0.044746523934742176);
}

// A large burst in a phone-sized box: all 150 pieces are in the air once
// their delays are over, and nothing is left on the image from 2.8 s on.
TEST(ConfettiPaint, DrawsTheBurstUntilItsEnd) {
    Random random(3);
    const std::vector<ConfettiPiece> pieces = drawConfetti(ConfettiSize::large, random);
    const ConfettiColors colors = confettiColors(BrandPalette::light());
    const QPointF origin(210, 430);
    const auto paintAt = [&](double seconds, int* drawn) {
        QImage image(420, 860, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        *drawn = paintConfetti(painter, pieces, origin, seconds, 860, colors);
        painter.end();
        return image;
    };
    int drawn = 0;
    paintAt(0.3, &drawn);
    EXPECT_EQ(drawn, 150);
    for (double seconds : {2.8, 3.2}) {
        const QImage after = paintAt(seconds, &drawn);
        EXPECT_EQ(drawn, 0) << seconds;
        QImage clear(after.size(), after.format());
        clear.fill(Qt::transparent);
        EXPECT_EQ(after, clear) << seconds;
    }
}

}  // namespace
}  // namespace tirvanel::test
