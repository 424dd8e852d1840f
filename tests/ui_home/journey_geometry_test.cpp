/*
 * Pins down the winding path of nodes: first the plain functions layoutJourney and pillBeside on
 * tables of stops, then JourneyGeometry, a proxy that offers the same places as roles of a model's
 * rows. The same arithmetic runs through all the tests: a slot moves down 132 for each earlier
 * node and 64 for each divider up to and including its own. The proxy tests also check timing:
 * places must be ready when rowsInserted arrives, and placesChanged must stay silent when only
 * stars change.
 */
#include "journey_geometry.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <vector>

namespace tirvanel::test {
namespace {

// These numbers are private to the test, so the proxy has to find its roles by name;
// journey_road_test.cpp gives the same names other numbers.
constexpr int kSectionRole = Qt::UserRole + 1;
constexpr int kStateRole = Qt::UserRole + 2;
constexpr int kStarsRole = Qt::UserRole + 3;

// The top is the slot, less 6 for a current node: at 88 across instead of 76 it grows by 6 on each
// side and keeps its centre at slot + 38. A node without a divider has dividerY -1.
struct Expected {
    qreal top, size, centreX, centreY, dividerY;
};

// Each stop is a pair of flags: a divider above it, then whether it is the current node. The
// height is the last node's top + 76 + 80 even when that node is 88 across, and 0 without nodes.
struct LayoutCase {
    const char* name;
    std::vector<JourneyStop> stops;
    qreal width;
    bool rightToLeft;
    std::vector<Expected> places;
    qreal height;
};

class JourneyLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(JourneyLayoutTest, PlacesEveryNode) {
    const LayoutCase& c = GetParam();
    const JourneyLayout layout = layoutJourney(c.stops, c.width, c.rightToLeft);
    // Stops here on a count mismatch, since the loop below indexes the places by the expected
    // count.
    ASSERT_EQ(layout.places.size(), c.places.size()) << c.name;
    for (std::size_t i = 0; i < c.places.size(); ++i) {
        const JourneyPlace& got = layout.places[i];
        const Expected& want = c.places[i];
        // In the second case node 1 has slot 24 + 64 + 132 = 220; it is the current node, so its
        // top is 214 and its centre 258.
        EXPECT_NEAR(got.top, want.top, 0.01) << c.name << " node " << i;
        EXPECT_NEAR(got.size, want.size, 0.01) << c.name << " node " << i;
        // At width 400 the swing is 96, or 0.24 of the width: node 0 sits at 200 + 96 · sin(0.9) =
        // 275.199 right to left and at 200 - 75.199 = 124.801 left to right. At width 200 the
        // swing is 48.
        EXPECT_NEAR(got.centre.x(), want.centreX, 0.01) << c.name << " node " << i;
        EXPECT_NEAR(got.centre.y(), want.centreY, 0.01) << c.name << " node " << i;
        EXPECT_NEAR(got.dividerY, want.dividerY, 0.01) << c.name << " node " << i;
    }
    EXPECT_NEAR(layout.height, c.height, 0.01) << c.name;
}

// Slots 132 apart from 24; a divider adds 64 and stands 60 above its slot;
// the current node is 88 across, centred where a 76 one would be; the
// centres swing by sin(0.9 i + 0.9) of a quarter-ish of the width, starting
// on the right in a right-to-left journey and on the left otherwise.
INSTANTIATE_TEST_SUITE_P(
    Journeys, JourneyLayoutTest,
    ::testing::Values(LayoutCase{"plain right to left",
                                 {{false, false}, {false, false}, {false, false}, {false, false}},
                                 400,
                                 true,
                                 {{24, 76, 275.199, 62, -1},
                                  {156, 76, 293.489, 194, -1},
                                  {288, 76, 241.028, 326, -1},
                                  {420, 76, 157.518, 458, -1}},
                                 576},
                      LayoutCase{"dividers and a current node, right to left",
                                 {{true, false}, {false, true}, {false, false}, {true, false}},
                                 400,
                                 true,
                                 {{88, 76, 275.199, 126, 28},
                                  {214, 88, 293.489, 258, -1},
                                  {352, 76, 241.028, 390, -1},
                                  {548, 76, 157.518, 586, 488}},
                                 704},
                      LayoutCase{"the same left to right swings the other way",
                                 {{true, false}, {false, true}, {false, false}, {true, false}},
                                 400,
                                 false,
                                 {{88, 76, 124.801, 126, 28},
                                  {214, 88, 106.511, 258, -1},
                                  {352, 76, 158.972, 390, -1},
                                  {548, 76, 242.482, 586, 488}},
                                 704},
                      LayoutCase{"a narrow width swings less",
                                 {{false, false}, {false, false}, {false, false}, {false, true}},
                                 200,
                                 true,
                                 {{24, 76, 137.6, 62, -1},
                                  {156, 76, 146.745, 194, -1},
                                  {288, 76, 120.514, 326, -1},
                                  {414, 88, 78.759, 458, -1}},
                                 570},
                      LayoutCase{"the height counts from a current last node's top",
                                 {{false, true}},
                                 400,
                                 true,
                                 {{18, 88, 275.199, 62, -1}},
                                 174},
                      LayoutCase{"no nodes", {}, 400, true, {}, 0}));

// When after is true the pill lies to the right of the node and edge is its left side. Otherwise
// edge is its right side, and rightOffset is that same side measured from the right end of the
// width; it is 0 when after is true.
struct PillCase {
    bool rightToLeft;
    bool after;
    qreal edge, rightOffset, top;
};

class JourneyPillTest : public ::testing::TestWithParam<PillCase> {};

// The pill stands 14 beyond the current node's rim, on the side towards the
// middle, vertically centred on the node (42 high).
TEST_P(JourneyPillTest, StandsBesideTheNodeFacingIt) {
    const PillCase& c = GetParam();
    const std::vector<JourneyStop> stops{{false, false}, {false, true}};
    const JourneyLayout layout = layoutJourney(stops, 400, c.rightToLeft);
    // Right to left, node 1 is centred at 293.489: less 44 to its rim and 14 for the gap, edge is
    // 235.489. Left to right it is 106.511 + 58 = 164.511. The top is 194 - 21 = 173 both ways.
    const JourneyPill pill = pillBeside(layout.places[1], 400);
    EXPECT_EQ(pill.after, c.after);
    EXPECT_NEAR(pill.edge, c.edge, 0.01);
    EXPECT_NEAR(pill.rightOffset, c.rightOffset, 0.01);
    EXPECT_NEAR(pill.top, c.top, 0.01);
    if (!pill.after) {
        EXPECT_NEAR(400 - pill.rightOffset, pill.edge, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, JourneyPillTest,
                         ::testing::Values(PillCase{true, false, 235.489, 164.511, 173},
                                           PillCase{false, true, 164.511, 0, 173}));

// A node model with the roles the geometry reads, plus one it ignores.
std::unique_ptr<QStandardItemModel> nodeModel(
    const std::vector<std::pair<QString, QString>>& nodes) {
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames(
        {{kSectionRole, "sectionTitle"}, {kStateRole, "nodeState"}, {kStarsRole, "stars"}});
    for (const auto& [section, state] : nodes) {
        auto* item = new QStandardItem;
        item->setData(section, kSectionRole);
        item->setData(state, kStateRole);
        item->setData(0, kStarsRole);
        model->appendRow(item);
    }
    return model;
}

// Looks the role number up by its name. QHash::key gives 0 for an unknown name, which is
// Qt::DisplayRole, so a wrong name reads another role instead of failing here.
qreal roleOf(const JourneyGeometry& geometry, int row, const char* role) {
    return geometry.index(row, 0).data(geometry.roleNames().key(role)).toReal();
}

TEST(JourneyGeometry, ReadsTheModelsSectionsAndCurrentNode) {
    auto model = nodeModel({{"Section 1", "done"}, {"", "current"}, {"", "locked"}});
    // Declared after the model, so it is destroyed before the source it reads.
    JourneyGeometry geometry;
    geometry.setWidth(400);
    geometry.setMirrored(true);
    geometry.setModel(model.get());
    ASSERT_EQ(geometry.rowCount(), 3);
    EXPECT_EQ(roleOf(geometry, 0, "dividerY"), 28);
    EXPECT_EQ(roleOf(geometry, 0, "nodeTop"), 88);
    EXPECT_EQ(roleOf(geometry, 1, "nodeSize"), 88);
    EXPECT_EQ(roleOf(geometry, 1, "nodeTop"), 214);
    EXPECT_NEAR(roleOf(geometry, 2, "centreX"), 241.028, 0.01);
    EXPECT_EQ(roleOf(geometry, 2, "centreY"), 390);
    // The source's own roles pass through.
    EXPECT_EQ(geometry.index(1, 0).data(geometry.roleNames().key("nodeState")).toString(),
              u"current");
    EXPECT_EQ(geometry.currentRow(), 1);
    EXPECT_FALSE(geometry.pillAfter());
    EXPECT_NEAR(geometry.pillEdge(), 235.489, 0.01);
    EXPECT_EQ(geometry.pillTop(), 237);
    EXPECT_EQ(geometry.totalHeight(), 352 + 76 + 80);
}

TEST(JourneyGeometry, TellsViewsWhenNodesMove) {
    auto model = nodeModel({{"Section 1", "open"}, {"", "locked"}, {"", "locked"}});
    JourneyGeometry geometry;
    geometry.setWidth(400);
    geometry.setModel(model.get());
    QSignalSpy moved(&geometry, &JourneyGeometry::placesChanged);
    QSignalSpy changed(&geometry, &QAbstractItemModel::dataChanged);

    // Stars do not move anything.
    model->item(0)->setData(3, kStarsRole);
    EXPECT_EQ(moved.count(), 0);
    // The star count goes from 0 to 3, a real change; QStandardItem emits nothing when the same
    // value is set again.
    EXPECT_EQ(changed.count(), 1);  // the source's own change, passed on

    // A divider above the second node pushes it and the third down.
    model->item(1)->setData(u"Section 2"_qs, kSectionRole);
    EXPECT_EQ(moved.count(), 1);
    // 88 is row 0, already pushed down by its own divider. Row 1 goes from 220 to 284, and row 2's
    // centre from 390 to 454.
    EXPECT_EQ(roleOf(geometry, 1, "nodeTop"), 88 + 132 + 64);
    EXPECT_EQ(roleOf(geometry, 2, "centreY"), 88 + 2 * 132 + 64 + 38);
    EXPECT_EQ(geometry.totalHeight(), 88 + 2 * 132 + 64 + 76 + 80);

    // A new width moves every centre, in the other direction when mirrored.
    const qreal before = roleOf(geometry, 0, "centreX");
    geometry.setMirrored(true);
    EXPECT_EQ(moved.count(), 2);
    // Mirroring reflects the centre about the middle of the width: 124.801 becomes 275.199.
    EXPECT_NEAR(roleOf(geometry, 0, "centreX"), 400 - before, 0.01);
    EXPECT_EQ(geometry.currentRow(), -1);
}

// A view hears of a new row from the proxy and reads its place at once: the
// place must be there already.
TEST(JourneyGeometry, NewRowsArriveWithTheirPlaces) {
    auto model = nodeModel({{"Section 1", "done"}});
    JourneyGeometry geometry;
    geometry.setWidth(400);
    geometry.setModel(model.get());
    std::vector<qreal> seen;
    QObject::connect(&geometry, &QAbstractItemModel::rowsInserted, &geometry,
                     [&](const QModelIndex&, int first, int last) {
                         // Read within the handler: once appendRow has returned, places worked out
                         // too late would look right as well.
                         for (int row = first; row <= last; ++row) {
                             seen.push_back(roleOf(geometry, row, "nodeTop"));
                         }
                     });
    auto* added = new QStandardItem;
    added->setData(u"Section 2"_qs, kSectionRole);
    added->setData(u"current"_qs, kStateRole);
    model->appendRow(added);
    ASSERT_EQ(seen.size(), 1u);
    // The slot is 284, less 6 because the new row is the current one.
    EXPECT_EQ(seen[0], 88 + 132 + 64 - 6);
    EXPECT_EQ(geometry.currentRow(), 1);

    // A view made after a reset finds the new rows' places too.
    QSignalSpy reset(&geometry, &QAbstractItemModel::modelReset);
    auto other = nodeModel({{"", "open"}, {"", "open"}, {"", "open"}});
    geometry.setModel(other.get());
    EXPECT_EQ(reset.count(), 1);
    // The new model has no section titles and so no dividers: slots start at 24 again, and row 1
    // of the old model must not linger as the current one.
    EXPECT_EQ(roleOf(geometry, 2, "nodeTop"), 24 + 2 * 132);
    EXPECT_EQ(geometry.currentRow(), -1);
}

}  // namespace
}  // namespace tirvanel::test
