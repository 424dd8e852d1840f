#pragma once

#include <QDate>
#include <array>

namespace tirvanel {

// The learner's answer on a card, as FSRS grades it.
enum class Grade { again = 1, hard = 2, good = 3, easy = 4 };

// A grade from its number 1 to 4; false for anything else.
bool gradeFromNumber(int number, Grade* grade);

// FSRS-6 with its published default weights, a desired retention of 0.9, a
// longest interval of 100 years and no fuzz, so that every interval can be
// checked against any faithful implementation. Long-term only: no learning
// steps, and time counted in whole civil days.
namespace fsrs {

inline constexpr std::array<double, 21> kWeights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
inline constexpr double kDesiredRetention = 0.9;
inline constexpr int kMaximumInterval = 36500;
inline constexpr double kMinimumStability = 0.001;

// The memory of one card: how long it lasts and how hard it is to keep.
struct Memory {
    double stability = 0;
    double difficulty = 0;
    bool operator==(const Memory&) const = default;
};

// The chance of recall `elapsedDays` after the last review.
double retrievability(int elapsedDays, double stability);

// The days until recall falls to the desired retention, rounded, from 1 to
// the longest interval.
int interval(double stability);

// The memory after the first answer on a card.
Memory first(Grade grade);

// The memory after an answer `elapsedDays` (at least 1) after the last one.
Memory next(const Memory& memory, int elapsedDays, Grade grade);

// The intervals of the four grades (index grade - 1), kept in order: again
// never past hard, and each better grade at least a day past the one below.
std::array<int, 4> orderedIntervals(const std::array<Memory, 4>& byGrade);

}  // namespace fsrs

// What one answer makes of a card's schedule.
struct Scheduled {
    fsrs::Memory memory;
    int interval = 0;  // days from the answer's day to the next review
    QDate due;
    bool operator==(const Scheduled&) const = default;
};

// The schedule after an answer on `day`: the first when `last` is none,
// otherwise one `day - lastDay` days later (which must be at least one).
Scheduled schedule(const fsrs::Memory* last, QDate lastDay, Grade grade, QDate day);

}  // namespace tirvanel
