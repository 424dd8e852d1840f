/*
 * Builds the painted items from QML snippets and checks what a QML user sees of them: implicit
 * size, clamped value, accessible name and default colour. KitEngine's make turns a snippet into
 * an item, and each test stops on a null one before reading it. The ring tests reach through the
 * item to its RingArc child to see how far it has grown in.
 */
#include "kit_engine.h"
#include "ring_arc.h"

#include <QAccessible>

namespace tirvanel::test {
namespace {

using PainterItems = KitEngine;

// Gives an empty string when the item has no accessible interface, so a missing one fails the
// comparison with the expected name instead of crashing the test.
QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(PainterItems, RingGrowsInWhenFirstShown) {
    QQuickItem* ring = make(u"Ring { value: 1.7; size: 80; Text { text: \"3\" } }"_qs);
    ASSERT_NE(ring, nullptr);
    EXPECT_DOUBLE_EQ(ring->implicitWidth(), 80);
    EXPECT_DOUBLE_EQ(ring->property("fraction").toDouble(), 1);
    auto* arc = qobject_cast<RingArc*>(ring->childItems().at(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_LT(arc->reveal(), 1);
    // The reveal must start below 1 and end at exactly 1; the wait runs the event loop for up to 3
    // seconds so that it can advance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arc->reveal() == 1; }, 3000));
    // The content sits in the middle (on whole pixels).
    QQuickItem* middle = ring->childItems().at(1);
    EXPECT_GT(middle->width(), 0);
    EXPECT_NEAR(middle->x() + middle->width() / 2, 40, 0.5);
    EXPECT_NEAR(middle->y() + middle->height() / 2, 40, 0.5);
}

TEST_F(PainterItems, RingShowsItsValueAtOnceWithReducedMotion) {
    // Set before make, because reveal is read straight after it, with no wait for it to reach 1.
    setReduceMotion(true);
    QQuickItem* ring = make(u"Ring { value: 0.4 }"_qs);
    ASSERT_NE(ring, nullptr);
    auto* arc = qobject_cast<RingArc*>(ring->childItems().at(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->reveal(), 1);
    EXPECT_DOUBLE_EQ(arc->value(), 0.4);
}

struct PainterCase {
    const char* qml;
    double width, height;
    const char16_t* name;  // read out, or null for none
};

class PainterItemSizes : public KitEngine, public ::testing::WithParamInterface<PainterCase> {};

// Each painter lays out at its own size and reads out what it shows.
TEST_P(PainterItemSizes, TakeTheirSizeAndName) {
    const PainterCase& c = GetParam();
    QQuickItem* item = make(QString::fromUtf8(c.qml));
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(item->implicitWidth(), c.width);
    EXPECT_DOUBLE_EQ(item->implicitHeight(), c.height);
    // Rows with a null name are checked for size only.
    if (c.name != nullptr) {
        EXPECT_EQ(accessibleName(item), QString::fromUtf16(c.name));
    }
}

// The sizes are implicit ones: the ornament is given width 90 and still expects 120, and two signs
// of 28 each make NiqqudSigns 56 wide.
INSTANTIATE_TEST_SUITE_P(
    Painters, PainterItemSizes,
    ::testing::Values(PainterCase{"StarArc { stars: 2 }", 100, 36, u"2 / 3"},
                      PainterCase{"NiqqudSigns { signs: \"\u05B7\u05B8\" }", 56, 34,
                                  u"\u05B7\u05B8"},
                      PainterCase{"BigStar { size: 40 }", 40, 40, nullptr},
                      PainterCase{"RankEmblem { rankId: \"ruby\"; size: 36 }", 36, 36, nullptr},
                      PainterCase{"Ornament { width: 90 }", 120, 14, nullptr}));

// The ornament is gold unless given a colour, and follows the theme.
TEST_F(PainterItems, OrnamentTakesTheThemeGoldUnlessGiven) {
    QQuickItem* ornament = make(u"Ornament {}"_qs);
    ASSERT_NE(ornament, nullptr);
    EXPECT_EQ(ornament->property("color").value<QColor>(), context_->theme()->gold());
    ornament->setProperty("color", QColor(Qt::red));
    EXPECT_EQ(ornament->property("color").value<QColor>(), QColor(Qt::red));
}

}  // namespace
}  // namespace tirvanel::test
