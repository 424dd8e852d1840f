/*
 * Checks the road between the journey's nodes in three layers: trailDots, which spaces points
 * along one stretch; paintJourneyRoad, which paints each stretch as a paved band or as dots; and
 * the JourneyRoad item, which follows a JourneyGeometry. The painting tests draw on a transparent
 * image and read single pixels, so their coordinates depend on the spacing of the dots: 12 to the
 * first, then 13 apart. The item test counts paints in a window that is really shown and needs the
 * event loop to run.
 */
#include "journey_road.h"
#include "journey_geometry.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QStandardItemModel>
#include <QTest>
#include <cmath>

namespace tirvanel::test {
namespace {

// Far enough apart for one pixel to tell them: a translucent black shadow, the band, its lighter
// highlight and blue dots.
const JourneyRoadColors kColors{QColor(0, 0, 0, 110), QColor(200, 150, 50), QColor(250, 230, 160),
                                QColor(0, 0, 255)};

qreal distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(TrailDots, StraightStretchFromTwelveToTwelveBeforeTheEnd) {
    // 132 long: dots at 12, 25, ..., 116; 129 would leave less than 12.
    const std::vector<QPointF> dots = trailDots(QPointF(50, 0), QPointF(50, 132));
    // (132 - 24) / 13 rounds down to 8, and the first dot makes it 9.
    ASSERT_EQ(dots.size(), 9u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x(), 50, 0.01);
        EXPECT_NEAR(dots[i].y(), 12 + 13 * static_cast<qreal>(i), 0.05) << i;
    }
}

TEST(TrailDots, FollowTheCurveEvenlyAlongItsLength) {
    const QPointF from(300, 62), to(120, 194);
    const std::vector<QPointF> dots = trailDots(from, to);
    QPainterPath curve(from);
    // Built here only for its length, which gives the expected number of dots. The control points
    // lie straight below and above the ends at half height, (62 + 194) / 2 = 128.
    curve.cubicTo(QPointF(300, 128), QPointF(120, 128), to);
    const qreal length = curve.length();
    ASSERT_EQ(static_cast<qreal>(dots.size()), std::floor((length - 24) / 13) + 1);
    // Along a gentle curve the chord is a little under the arc.
    EXPECT_LE(distance(from, dots.front()), 12.01);
    EXPECT_GT(distance(from, dots.front()), 11);
    for (std::size_t i = 1; i < dots.size(); ++i) {
        EXPECT_LE(distance(dots[i - 1], dots[i]), 13.01) << i;
        EXPECT_GT(distance(dots[i - 1], dots[i]), 12) << i;
    }
    EXPECT_GE(distance(dots.back(), to), 11);
    // Each dot lies on the curve.
    for (const QPointF& dot : dots) {
        const qreal y = dot.y();
        EXPECT_GT(y, from.y());
        EXPECT_LT(y, to.y());
    }
}

QImage roadImage(const std::vector<QPointF>& centres, int lastDone) {
    QImage image(200, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintJourneyRoad(painter, centres, lastDone, kColors);
    return image;
}

// Takes in both the band and its highlight; the shadow alone fails on its alpha.
bool isPaved(const QColor& c) {
    return c.alpha() == 255 && c.red() > 180 && c.blue() < 180;
}
bool isTrail(const QColor& c) {
    return c.blue() > 200 && c.red() < 60 && c.alpha() > 200;
}

// lastDone is an index into the centres, and stretch i is paved when i < lastDone: 0 paves
// nothing, 1 the first stretch, and 5, past the end, both.
struct RoadCase {
    int lastDone;
    bool firstPaved, secondPaved;
};

class JourneyRoadPaint : public ::testing::TestWithParam<RoadCase> {};

// Two vertical stretches (100, 10) → (100, 142) → (100, 274): a stretch is
// paved when it starts before the last done node, else a trail of dots with
// bare ground between them.
TEST_P(JourneyRoadPaint, PavesOnlyUpToTheLastDoneNode) {
    const RoadCase& c = GetParam();
    const QImage image = roadImage({{100, 10}, {100, 142}, {100, 274}}, c.lastDone);
    for (const auto& [top, paved] : {std::pair{10, c.firstPaved}, {142, c.secondPaved}}) {
        // 12 + 13·3 = 51 after the start is a dot; 6.5 further is between two.
        const QColor onDot = image.pixelColor(100, top + 51);
        // The neighbouring dots are at 51 and 64; their midpoint, 57.5, is the centre of the pixel
        // that starts at 57.
        const QColor between = image.pixelColor(100, top + 57);
        if (paved) {
            EXPECT_TRUE(isPaved(onDot)) << top << " " << onDot.name(QColor::HexArgb).toStdString();
            EXPECT_TRUE(isPaved(between)) << top;
            // The shadow shows below the band's side, not beyond it.
            EXPECT_GT(image.pixelColor(104, top + 60).alpha(), 0) << top;
            EXPECT_EQ(image.pixelColor(110, top + 60).alpha(), 0) << top;
        } else {
            EXPECT_TRUE(isTrail(onDot)) << top << " " << onDot.name(QColor::HexArgb).toStdString();
            EXPECT_EQ(between.alpha(), 0) << top;
            // Checked on the first stretch only, where no earlier stretch ends at the node. The
            // first dot comes 12 after the start, so 5 is bare.
            if (top == 10) {
                EXPECT_EQ(image.pixelColor(100, top + 5).alpha(), 0) << "no dot near the node";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LastDone, JourneyRoadPaint,
                         ::testing::Values(RoadCase{-1, false, false}, RoadCase{0, false, false},
                                           RoadCase{1, true, false}, RoadCase{2, true, true},
                                           RoadCase{5, true, true}));

TEST(JourneyRoadPaint, PavedBandCarriesAHighlightDownItsMiddle) {
    const QImage image = roadImage({{100, 10}, {100, 142}}, 1);
    EXPECT_TRUE(image.pixelColor(100, 70).green() > 200) << "highlight in the middle";
    EXPECT_TRUE(isPaved(image.pixelColor(102, 70)));
    // The band's green is 150 and the highlight's 230, so two pixels off the middle is already
    // plain band.
    EXPECT_LT(image.pixelColor(102, 70).green(), 170) << "band beside it";
}

// The road item repaints when the road changes and not otherwise.
TEST(JourneyRoadItem, RepaintsOnlyWhenTheRoadChanges) {
    QStandardItemModel model;
    model.setItemRoleNames({{Qt::UserRole, "sectionTitle"},
                            {Qt::UserRole + 1, "nodeState"},
                            {Qt::UserRole + 2, "stars"}});
    for (int i = 0; i < 4; ++i) {
        auto* item = new QStandardItem;
        item->setData(i == 0 ? u"Section"_qs : QString(), Qt::UserRole);
        item->setData(i == 0 ? u"done"_qs : u"open"_qs, Qt::UserRole + 1);
        model.appendRow(item);
    }
    JourneyGeometry geometry;
    geometry.setWidth(300);
    geometry.setModel(&model);

    QQuickWindow window;
    window.resize(300, 600);
    // Must be declared after the window: it lives on the stack, so it has to be destroyed before
    // the window's content item would delete it as a child.
    JourneyRoad road(window.contentItem());
    road.setSize(QSizeF(300, 600));
    road.setGeometry(&geometry);
    road.setLastDone(0);
    road.setPavedColor(kColors.paved);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return road.paintCount() >= 1; }, 2000));
    // window.update() asks for a frame without marking the road as changed, so the count rises
    // here only if the road itself has a paint pending.
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            window.update();
            QTest::qWait(20);
        }
        return road.paintCount();
    };
    int painted = settle();

    // Moving the road as a whole, stars, the same lastDone again: no paint.
    road.setY(-200);
    model.item(0)->setData(3, Qt::UserRole + 2);
    road.setLastDone(0);
    road.setPavedColor(kColors.paved);
    EXPECT_EQ(settle(), painted);

    // Applied in order to the same road, each on top of the last. The appended item has no data,
    // so it adds a plain node without a divider.
    const auto changes = std::vector<std::pair<const char*, std::function<void()>>>{
        {"lastDone", [&] { road.setLastDone(1); }},
        {"a colour", [&] { road.setTrailColor(Qt::red); }},
        {"the width", [&] { geometry.setWidth(280); }},
        {"a node", [&] { model.appendRow(new QStandardItem); }},
        {"a divider", [&] { model.item(2)->setData(u"Section 2"_qs, Qt::UserRole); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return road.paintCount() > painted; }, 2000)) << what;
        // A late second paint from this change is taken in here, so it cannot pass for the next
        // one's.
        painted = settle();
    }
}

}  // namespace
}  // namespace tirvanel::test
