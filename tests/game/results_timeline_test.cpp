/*
 * Checks when the sounds of the results screen play and what stops them. The table cases compare
 * the computed list of cues with exact times in milliseconds, without running a clock. The two
 * cases after it run a timeline against a real application context and count the sounds that come
 * out of the feedback object. Those waits are chosen to fall between cue times in the table, so a
 * change to the times has to be carried into them.
 */
#include "results_timeline.h"

#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/theme/theme.h"
#include "quiet_context.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace tirvanel::test {
namespace {

using Cue = ResultsTimeline::Cue;

struct TimelineCase {
    const char* name;
    int stars;
    bool unlocked;
    bool rankGained;
    std::vector<Cue> cues;
};

class TimelineCues : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(TimelineCues, PlayAtTheirTimes) {
    const TimelineCase& c = GetParam();
    EXPECT_EQ(ResultsTimeline::cues(c.stars, c.unlocked, c.rankGained), c.cues);
}

// Stars come 280 ms apart from 310, and the closing sound 370 ms after the last one: two stars
// give 310, 590 and then 960. An opened passage adds its sound 900 ms after that, 1240 + 900 =
// 2140, and a new rank 1500 ms after it, 960 + 1500 = 2460.
INSTANTIATE_TEST_SUITE_P(
    Results, TimelineCues,
    ::testing::Values(
        TimelineCase{"NoStarIsSilent", 0, false, false, {}},
        TimelineCase{"OneStar", 1, false, false, {{310, "star1", false}, {680, "complete", true}}},
        TimelineCase{"TwoStarsAndARank",
                     2,
                     false,
                     true,
                     {{310, "star1", false},
                      {590, "star2", false},
                      {960, "complete", true},
                      {2460, "fanfare", false}}},
        TimelineCase{"ThreeStarsOpeningAPassage",
                     3,
                     true,
                     false,
                     {{310, "star1", false},
                      {590, "star2", false},
                      {870, "star3", false},
                      {1240, "fanfare", true},
                      {2140, "unlock", false}}},
        // A rank can be reached by a round's points without a star.
        TimelineCase{"RankWithoutStars", 0, false, true, {{1900, "fanfare", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The timeline plays through the real gate; a view that goes away takes its
// pending sounds with it.
class TimelineInContext : public ::testing::Test {
protected:
    void SetUp() override { context = quietContext(); }

    std::unique_ptr<AppContext> context;
};

TEST_F(TimelineInContext, PlaysInOrderAndStopsWithItsView) {
    QSignalSpy played(context->feedback(), &Feedback::played);
    {
        ResultsTimeline timeline;
        timeline.setStars(2);
        timeline.setRankGained(true);
        timeline.start(context->feedback());
        // 700 ms falls after the second star at 590 and before the closing sound at 960, so
        // exactly two sounds have played when the timeline is destroyed at the end of this block.
        QTest::qWait(700);
        EXPECT_EQ(played.count(), 2);
    }
    // 2700 ms in all passes the last cue at 2460, so a sound that outlived its timeline would show
    // up in the count.
    QTest::qWait(2000);
    ASSERT_EQ(played.count(), 2);
    EXPECT_EQ(played.at(0).at(0).toString(), u"star1");
    EXPECT_EQ(played.at(1).at(0).toString(), u"star2");
}

TEST_F(TimelineInContext, ConfettiOnlyWhenTheGateAllowsACelebration) {
    for (const bool reduced : {false, true}) {
        context->theme()->setReduceMotion(reduced);
        QSignalSpy played(context->feedback(), &Feedback::played);
        ResultsTimeline timeline;
        QSignalSpy celebrated(&timeline, &ResultsTimeline::celebrate);
        timeline.setStars(3);
        timeline.start(context->feedback());
        // Past the closing fanfare at 1240: three stars and the fanfare make four sounds. Reduced
        // motion takes away the celebration and leaves the sounds.
        QTest::qWait(1400);
        EXPECT_EQ(played.count(), 4) << "reduced motion " << reduced;
        EXPECT_EQ(celebrated.count(), reduced ? 0 : 1) << "reduced motion " << reduced;
    }
}

}  // namespace
}  // namespace tirvanel::test
