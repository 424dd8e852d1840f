/*
 * Works out how well a card is remembered and when to ask it again. An answer turns into a recall
 * estimate, then a new stability and difficulty, and the stability into a number of days. The
 * schedule is computed for all four grades even though one was given, because each interval is
 * adjusted against its neighbours before the given grade's entry is picked. The functions keep no
 * state between calls.
 */
#include "core/review/fsrs.h"

#include <algorithm>
#include <cmath>

namespace tirvanel {

// On false the target is left as it was; on true the pointer must not be null.
bool gradeFromNumber(int number, Grade* grade) {
    if (number < 1 || number > 4) {
        return false;
    }
    *grade = static_cast<Grade>(number);
    return true;
}

namespace fsrs {

namespace {

constexpr const std::array<double, 21>& w = kWeights;

int number(Grade grade) {
    return static_cast<int>(grade);
}

// The forgetting curve's factor, chosen so that recall is 0.9 when the
// elapsed time equals the stability.
double factor() {
    return std::pow(0.9, -1.0 / w[20]) - 1.0;
}

double clampDifficulty(double difficulty) {
    return std::clamp(difficulty, 1.0, 10.0);
}

// The difficulty a first answer gives, before it is clamped: the mean
// reversion aims at the unclamped value of Easy.
double initialDifficulty(Grade grade) {
    // Again has exponent 0 and gives w[4], 6.4133. Easy gives about -4.77, which only the clamp in
    // first() lifts to 1.
    return w[4] - std::exp(w[5] * (number(grade) - 1)) + 1.0;
}

double nextDifficulty(double difficulty, Grade grade) {
    // Good leaves delta at 0, Again and Hard raise it, Easy lowers it. The factor (10 -
    // difficulty) / 9 shrinks the step near the top: from 5, Again adds 6.0388 * 5 / 9, about
    // 3.35, while at 10 nothing is added.
    const double delta = -w[6] * (number(grade) - 3);
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    return clampDifficulty(w[7] * initialDifficulty(Grade::easy) + (1.0 - w[7]) * damped);
}

double recallStability(const Memory& memory, double recall, Grade grade) {
    const double hard = grade == Grade::hard ? w[15] : 1.0;
    const double easy = grade == Grade::easy ? w[16] : 1.0;
    // Growth is 0 at a recall of 1 and rises as recall falls, so remembering a nearly forgotten
    // card gains the most. With difficulty at most 10 the factor 11 - difficulty stays positive,
    // and stability does not shrink here.
    const double growth = std::exp(w[8]) * (11.0 - memory.difficulty) *
                          std::pow(memory.stability, -w[9]) *
                          (std::exp(w[10] * (1.0 - recall)) - 1.0) * hard * easy;
    return memory.stability * (growth + 1.0);
}

double lapseStability(const Memory& memory, double recall) {
    const double after = w[11] * std::pow(memory.difficulty, -w[12]) *
                         (std::pow(memory.stability + 1.0, w[13]) - 1.0) *
                         std::exp(w[14] * (1.0 - recall));
    // Long-term only: a lapse never makes a card last longer than before.
    return std::min(after, memory.stability);
}

}  // namespace

double retrievability(int elapsedDays, double stability) {
    // Negative days count as 0, giving a recall of 1. Stability must be above 0, as it is the
    // divisor.
    return std::pow(1.0 + factor() * std::max(elapsedDays, 0) / stability, -w[20]);
}

int interval(double stability) {
    // At a desired retention of 0.9 the last bracket equals factor(), so the days come out as the
    // stability itself: 2.3065 rounds to 2.
    const double days = stability / factor() * (std::pow(kDesiredRetention, -1.0 / w[20]) - 1.0);
    // Compared as a double first: a huge stability would overflow an int.
    if (!(days < kMaximumInterval)) {
        return kMaximumInterval;
    }
    return std::clamp(static_cast<int>(std::lround(days)), 1, kMaximumInterval);
}

Memory first(Grade grade) {
    return {.stability = w[static_cast<std::size_t>(number(grade) - 1)],
            .difficulty = clampDifficulty(initialDifficulty(grade))};
}

Memory next(const Memory& memory, int elapsedDays, Grade grade) {
    const double recall = retrievability(elapsedDays, memory.stability);
    const double stability = grade == Grade::again ? lapseStability(memory, recall)
                                                   : recallStability(memory, recall, grade);
    // The floor keeps stability positive for the division in retrievability and the negative power
    // in recallStability. It is also the least value that ReviewCard::fromJson accepts.
    return {.stability = std::max(stability, kMinimumStability),
            .difficulty = nextDifficulty(memory.difficulty, grade)};
}

std::array<int, 4> orderedIntervals(const std::array<Memory, 4>& byGrade) {
    std::array<int, 4> days{};
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i] = interval(byGrade[i].stability);
    }
    // Again is lowered to Hard before Hard is raised, and each later step builds on the one
    // before. First answers round to 1, 1, 2 and 8 days and leave here as 1, 2, 3 and 8.
    days[0] = std::min(days[0], days[1]);
    days[1] = std::max(days[1], days[0] + 1);
    days[2] = std::max(days[2], days[1] + 1);
    days[3] = std::max(days[3], days[2] + 1);
    return days;
}

}  // namespace fsrs

Scheduled schedule(const fsrs::Memory* last, QDate lastDay, Grade grade, QDate day) {
    std::array<fsrs::Memory, 4> byGrade{};
    // Without a last memory lastDay is not read, so an invalid date may be passed.
    const auto elapsed = last != nullptr ? static_cast<int>(lastDay.daysTo(day)) : 0;
    for (int g = 1; g <= 4; ++g) {
        const auto each = static_cast<Grade>(g);
        byGrade[static_cast<std::size_t>(g - 1)] =
            last != nullptr ? fsrs::next(*last, elapsed, each) : fsrs::first(each);
    }
    const std::array<int, 4> days = fsrs::orderedIntervals(byGrade);
    const auto place = static_cast<std::size_t>(static_cast<int>(grade) - 1);
    // Only the interval carries the ordering adjustment; the memory keeps the stability as
    // computed.
    return {.memory = byGrade[place], .interval = days[place], .due = day.addDays(days[place])};
}

}  // namespace tirvanel
