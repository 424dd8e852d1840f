/*
 * Runs tables of named cases through two functions: coachHole turns a target's bounds into the
 * hole around it, or none, and placeCoachCard turns a window height, two insets and an optional
 * hole into an anchor, an edge and a height limit. Placement rows build their holes directly, so
 * neither table depends on the other. Expected values are literal numbers, so a changed gap or
 * threshold shows up as failing rows.
 */
#include "ui/kit/coach/coach_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Readable failures for holes (found by argument lookup, so not namespaced).
void PrintTo(const QRectF& r, std::ostream* out) {
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace tirvanel {
namespace {

using Anchor = CoachPlacement::Anchor;

struct PlacementCase {
    const char* name;
    // In order: window height, top inset, bottom inset, and the hole if there is a target.
    CoachSpace space;
    CoachPlacement expected;
};

// Must stay in PlacementCase's namespace, where gtest finds it by argument lookup; otherwise a
// failing parameter prints as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

// A hole across the overlay's width from `top` to `bottom`.
QRectF band(qreal top, qreal bottom) {
    // QRectF takes a height, not a bottom edge: band(424, 556) is 132 tall.
    return QRectF(10, top, 300, bottom - top);
}

class CoachPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(CoachPlacementTest, PlacesTheCard) {
    const PlacementCase& c = GetParam();
    // Below wins with at least 220 of room, or with no less than above: in a window of 800, a hole
    // ending at 556 leaves 220 and beats 400 above, while one ending at 557 leaves 219 and loses.
    // The winning side must still be roomy enough: 150 is accepted, 130 falls back to the bottom.
    const CoachPlacement placed = placeCoachCard(c.space);
    EXPECT_EQ(placed.anchor, c.expected.anchor) << c.name;
    // Measured from the window's top for both anchors: 12 past the hole's bottom (150 gives 162)
    // or 12 before its top (424 gives 412). The fallback sits 16 above the bottom inset: 300 - 34
    // - 16 = 250.
    EXPECT_DOUBLE_EQ(placed.edge, c.expected.edge) << c.name;
    // Beside a hole this is the room on that side; in the fallback it is half the full height,
    // insets not subtracted: 300 gives 150.
    EXPECT_DOUBLE_EQ(placed.maxHeight, c.expected.maxHeight) << c.name;
}

// above = hole top - top inset - 24; below = H - bottom inset - hole bottom - 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoachPlacementTest,
    testing::Values(
        PlacementCase{
            "no target: a third down", {900, 0, 0, std::nullopt}, {Anchor::top, 300, 576}},
        PlacementCase{"no target: the bottom inset shortens the card",
                      {900, 24, 34, std::nullopt},
                      {Anchor::top, 300, 542}},
        PlacementCase{"no target in a window too short for it: at the bottom",
                      {240, 0, 0, std::nullopt},
                      {Anchor::bottom, 224, 120}},
        PlacementCase{"roomy below", {800, 0, 0, band(100, 150)}, {Anchor::top, 162, 626}},
        PlacementCase{"exactly 220 below wins over more above",
                      {800, 0, 0, band(424, 556)},
                      {Anchor::top, 568, 220}},
        PlacementCase{"219 below loses to more above",
                      {800, 0, 0, band(424, 557)},
                      {Anchor::bottom, 412, 400}},
        PlacementCase{"more below than above, though under 220",
                      {400, 0, 0, band(124, 226)},
                      {Anchor::top, 238, 150}},
        PlacementCase{"equal room on both sides goes below",
                      {500, 0, 0, band(200, 300)},
                      {Anchor::top, 312, 176}},
        PlacementCase{"near the bottom of a short window: above",
                      {500, 0, 0, band(400, 450)},
                      {Anchor::bottom, 388, 376}},
        PlacementCase{"more above than below, though under 220",
                      {400, 0, 0, band(204, 226)},
                      {Anchor::bottom, 192, 180}},
        PlacementCase{"middle of a very short window: bottom, half the height",
                      {300, 0, 0, band(120, 180)},
                      {Anchor::bottom, 284, 150}},
        PlacementCase{"too little room above after choosing it: bottom",
                      {300, 0, 0, band(154, 256)},
                      {Anchor::bottom, 284, 150}},
        PlacementCase{"a target over the whole window: bottom",
                      {400, 0, 0, band(0, 400)},
                      {Anchor::bottom, 384, 200}},
        PlacementCase{"without insets more room above",
                      {500, 0, 0, band(250, 300)},
                      {Anchor::bottom, 238, 226}},
        PlacementCase{"a top inset tips the same target below",
                      {500, 60, 0, band(250, 300)},
                      {Anchor::top, 312, 176}},
        PlacementCase{"a bottom inset shortens the room below",
                      {800, 0, 34, band(100, 150)},
                      {Anchor::top, 162, 592}},
        PlacementCase{"the bottom place keeps clear of the bottom inset",
                      {300, 20, 34, band(120, 180)},
                      {Anchor::bottom, 250, 150}}));

struct HoleCase {
    const char* name;
    QRectF bounds;
    std::optional<QRectF> expected;
};

void PrintTo(const HoleCase& c, std::ostream* out) {
    *out << c.name;
}

class CoachHoleTest : public testing::TestWithParam<HoleCase> {};

TEST_P(CoachHoleTest, GrowsTheTargetOrHasNone) {
    const HoleCase& c = GetParam();
    // The target's own bounds decide whether there is a hole, before growing: at y 800 in an
    // overlay 800 tall there is none, though the grown rectangle would reach up to 794. A hole
    // partly outside is not clipped, so y -30 becomes -36.
    EXPECT_EQ(coachHole(c.bounds, QSizeF(400, 800)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoachHoleTest,
    testing::Values(
        HoleCase{"inside: grown by 6 each side", {20, 30, 100, 40}, QRectF(14, 24, 112, 52)},
        HoleCase{"partly off the top", {20, -30, 100, 40}, QRectF(14, -36, 112, 52)},
        HoleCase{"no width", {20, 30, 0, 40}, std::nullopt},
        HoleCase{"no height", {20, 30, 100, 0}, std::nullopt},
        HoleCase{"below the overlay", {20, 820, 100, 40}, std::nullopt},
        HoleCase{"touching the bottom edge from outside", {20, 800, 100, 40}, std::nullopt},
        HoleCase{"left of the overlay", {-140, 30, 100, 40}, std::nullopt}));

}  // namespace
}  // namespace tirvanel
