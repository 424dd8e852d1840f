#pragma once

#include "core/calendar/city.h"
#include "core/calendar/learning_days.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <optional>

namespace tirvanel {

// Which holiday rules apply: the city's own region, or one region forced.
enum class CalendarMode { fromCity, israelAlways, diasporaAlways };

// Decides which civil days count for the daily habit in the learner's city.
// Shabbos and Yom Tov are never learning days; light days count when learnt
// but do not break a streak when missed. An immutable value: copies share a
// memo of the per-day flags, which depend only on the day and the region.
class LearningCalendar {
public:
    explicit LearningCalendar(City city, CalendarMode mode = CalendarMode::fromCity);

    const City& city() const { return city_; }
    CalendarMode mode() const { return mode_; }
    // True when the holiday rules outside the Land of Israel apply.
    bool diaspora() const;
    // The city as the rest-time rule sees it: its region follows the mode,
    // its candle-lighting minutes stay those of its own region.
    City effectiveCity() const;

    bool isLearningDay(QDate day) const;
    bool isLightDay(QDate day) const;
    // Shabbos or Yom Tov is in force in the city at this instant.
    bool isRestTime(const QDateTime& instant) const;
    // The civil date of the instant's wall-clock time in the city's zone.
    QDate streakDate(const QDateTime& instant) const;
    // The day that studying at this instant earns; none during rest time and
    // for an invalid instant.
    std::optional<QDate> creditDay(const QDateTime& instant) const;
    QDate nextLearningDay(QDate day) const;
    QDate previousLearningDay(QDate day) const;

private:
    struct Memo;

    City city_;
    CalendarMode mode_;
    City effective_;
    std::shared_ptr<Memo> memo_;
};

// The number of learnt days in the streak that reaches `day`; a day not yet
// learnt does not break it. Looks back at most 4000 days.
int currentStreak(const LearningCalendar& calendar, const LearningDays& days, QDate day);

struct Streak {
    int days = 0;
    bool doneToday = false;

    bool operator==(const Streak&) const = default;
};

// The streak as the learner sees it at `now`: during rest time it is the one
// of the first learning day after it.
Streak streakAt(const LearningCalendar& calendar, const LearningDays& days, const QDateTime& now);

}  // namespace tirvanel
