// The scheduler against values worked out from the FSRS-6 formulas with the
// default weights (w0..w20), retention 0.9 and a 36,500-day cap. Shared
// steps: factor = 0.9^(-1/w20) - 1 = 0.9^(-6.485084) - 1 = 0.980346;
// I(S) = S / factor * (0.9^(-1/w20) - 1) = S at retention 0.9, rounded.
#include "core/review/fsrs.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

constexpr double kTolerance = 1e-9;

struct ScheduleCase {
    const char* name;
    std::optional<fsrs::Memory> last;  // none: the card's first answer
    int elapsedDays;
    Grade grade;
    double stability;
    double difficulty;
    int interval;
};

void PrintTo(const ScheduleCase& c, std::ostream* out) {
    *out << c.name;
}

class Schedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, GivesTheWorkedOutMemoryAndInterval) {
    const ScheduleCase& c = GetParam();
    const QDate lastDay(2025, 6, 1);
    const QDate day = c.last ? lastDay.addDays(c.elapsedDays) : lastDay;
    const Scheduled next = schedule(c.last ? &*c.last : nullptr, lastDay, c.grade, day);
    EXPECT_NEAR(next.memory.stability, c.stability, kTolerance);
    EXPECT_NEAR(next.memory.difficulty, c.difficulty, kTolerance);
    EXPECT_EQ(next.interval, c.interval);
    EXPECT_EQ(next.due, day.addDays(c.interval));
}

// First answers: S0 = w[G-1]; D0(G) = w4 - e^(w5 (G-1)) + 1 clamped to
// [1, 10]: 6.4133, 7.4133 - e^0.8334 = 5.112171, 7.4133 - e^1.6668 =
// 2.118104, 7.4133 - e^2.5002 = -4.771631 -> 1. Raw intervals 0.212 -> 1
// (at least a day), 1.2931 -> 1, 2.3065 -> 2, 8.2956 -> 8; in order: again
// 1, hard max(1, 1+1) = 2, good max(2, 2+1) = 3, easy max(8, 3+1) = 8.
//
// After a first Good (S 2.3065, D 2.118104), three days later:
// R = (1 + 0.980346 * 3 / 2.3065)^-0.1542 = 2.275108^-0.1542 = 0.880948.
// Good: S' = S (e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) + 1)
//   = 2.3065 (6.502 * 8.881896 * 0.870025 * 0.099401 + 1) = 13.826904;
//   D' = w7 D0(4) + (1 - w7) D = -0.004772 + 2.115986 = 2.111214 (the
//   mean reversion aims at the unclamped D0(4)); 14 days.
// Again (a lapse): w11 D^-w12 ((S+1)^w13 - 1) e^(w14 (1 - R))
//   = 1.4835 * 0.954964 * 0.369420 * 1.216809 = 0.63685, below S;
//   D' = D + 6.0388 (10 - D) / 9 = 7.40666, reverted 7.394503; 1 day.
// Hard: the growth times w15 = 0.6014: 9.234871, D 4.752858, 9 days.
// Easy: times w16 = 1.8729: 23.883064, D 2.118104 - 2.644282 < 1, clamped to 1; 24 days.
//
// A long gap: the same card after 400 days, R = 0.452550: the growth term
// e^(0.796 * 0.547450) - 1 = 0.546 makes Good 65.604820 (66 days); the
// lapse formula gives Again 1.290344, still below S, and 1 day.
//
// Ordering after a first Again (S 0.212, D 6.4133), one day later,
// R = 0.766196: raw intervals again 1 (S 0.100886), hard 1 (1.219217),
// good 2 (1.886788), easy 3 (3.348710); in order 1, 2, 3, 4.
//
// A lapse the formula would lengthen: S 0.212, D 1, after 1000 days,
// R = 4625.3^-0.1542 = 0.272167: 1.4835 * 1 * 0.051846 * e^(1.6483 *
// 0.727833) = 0.255290 > 0.212, so S stays 0.212; D 1 + 6.0388 = 7.0388,
// reverted 7.026990.
//
// The cap: S 15000, D 1, after 15000 days (R = 0.9 exactly by the
// definition of the factor): Good 31283.704889 (31284 days), Easy
// 45497.750886 -> 36500 days, Hard 24793.020120.
INSTANTIATE_TEST_SUITE_P(
    Fsrs6, Schedule,
    testing::Values(
        ScheduleCase{"firstAgain", std::nullopt, 0, Grade::again, 0.212, 6.4133, 1},
        ScheduleCase{"firstHard", std::nullopt, 0, Grade::hard, 1.2931, 5.112170705601055, 2},
        ScheduleCase{"firstGood", std::nullopt, 0, Grade::good, 2.3065, 2.118103970459015, 3},
        ScheduleCase{"firstEasy", std::nullopt, 0, Grade::easy, 8.2956, 1, 8},
        ScheduleCase{"goodThenGood", fsrs::Memory{2.3065, 2.118103970459015}, 3, Grade::good,
                     13.826903694354572, 2.1112142357853942, 14},
        ScheduleCase{"goodThenAgain", fsrs::Memory{2.3065, 2.118103970459015}, 3, Grade::again,
                     0.6368506992409603, 7.394502741279718, 1},
        ScheduleCase{"goodThenHard", fsrs::Memory{2.3065, 2.118103970459015}, 3, Grade::hard,
                     9.234870781784839, 4.752858488532556, 9},
        ScheduleCase{"goodThenEasy", fsrs::Memory{2.3065, 2.118103970459015}, 3, Grade::easy,
                     23.883064079156675, 1, 24},
        ScheduleCase{"longGapGood", fsrs::Memory{2.3065, 2.118103970459015}, 400, Grade::good,
                     65.60482031893632, 2.1112142357853942, 66},
        ScheduleCase{"longGapAgain", fsrs::Memory{2.3065, 2.118103970459015}, 400, Grade::again,
                     1.2903439218164554, 7.394502741279718, 1},
        ScheduleCase{"orderedHard", fsrs::Memory{0.212, 6.4133}, 1, Grade::hard, 1.219217274379578,
                     7.604209769076838, 2},
        ScheduleCase{"orderedGood", fsrs::Memory{0.212, 6.4133}, 1, Grade::good, 1.8867876195204154,
                     6.402115069296838, 3},
        ScheduleCase{"orderedEasy", fsrs::Memory{0.212, 6.4133}, 1, Grade::easy, 3.348709732599786,
                     5.200020369516838, 4},
        ScheduleCase{"lapseNeverLonger", fsrs::Memory{0.212, 1}, 1000, Grade::again, 0.212,
                     7.0269895692968385, 1},
        ScheduleCase{"capBelowGood", fsrs::Memory{15000, 1}, 15000, Grade::good, 31283.704888879372,
                     1, 31284},
        ScheduleCase{"capOnEasy", fsrs::Memory{15000, 1}, 15000, Grade::easy, 45497.75088638217, 1,
                     36500},
        ScheduleCase{"capHard", fsrs::Memory{15000, 1}, 15000, Grade::hard, 24793.020120172056,
                     4.010608969296839, 24793}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return info.param.name; });

TEST(Fsrs6, RetrievabilityIsTheRetentionAtTheStability) {
    // (1 + factor)^-w20 = 0.9^((-1/w20) * -w20) = 0.9.
    EXPECT_NEAR(fsrs::retrievability(10, 10.0), 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(fsrs::retrievability(0, 3.0), 1.0);
    // (1 + 0.980346 * 3 / 2.3065)^-0.1542, as in the table above.
    EXPECT_NEAR(fsrs::retrievability(3, 2.3065), 0.8809479557659419, kTolerance);
}

TEST(Fsrs6, IntervalsAreWholeDaysFromOneToTheCap) {
    struct Row {
        double stability;
        int days;
    };
    for (const Row& row : {Row{0.001, 1}, Row{1.49, 1}, Row{1.5, 2}, Row{36499.4, 36499},
                           Row{36499.5, 36500}, Row{1e6, 36500}, Row{1e300, 36500}}) {
        SCOPED_TRACE(row.stability);
        EXPECT_EQ(fsrs::interval(row.stability), row.days);
    }
}

TEST(Fsrs6, OrderingComesAfterTheCapAsTheRulesGiveIt) {
    // Hard and good both past the cap: good is still kept a day beyond hard.
    const std::array<fsrs::Memory, 4> byGrade{
        {{22.57, 7}, {40000.8, 4}, {40001.3, 1}, {40002.5, 1}}};
    EXPECT_EQ(fsrs::orderedIntervals(byGrade), (std::array<int, 4>{23, 36500, 36501, 36502}));
    // Again never past hard.
    const std::array<fsrs::Memory, 4> close{{{5.6, 7}, {4.6, 5}, {6, 3}, {6.2, 1}}};
    EXPECT_EQ(fsrs::orderedIntervals(close), (std::array<int, 4>{5, 6, 7, 8}));
}

TEST(Fsrs6, GradesAreOneToFour) {
    Grade grade = Grade::good;
    for (const int bad : {0, 5, -1}) {
        EXPECT_FALSE(gradeFromNumber(bad, &grade)) << bad;
    }
    EXPECT_TRUE(gradeFromNumber(2, &grade));
    EXPECT_EQ(grade, Grade::hard);
}

}  // namespace
}  // namespace tirvanel
