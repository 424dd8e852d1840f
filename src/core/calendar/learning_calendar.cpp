#include "core/calendar/learning_calendar.h"

#include "core/calendar/holidays.h"
#include "core/calendar/jewish_date.h"
#include "core/calendar/rest_status.h"
#include "core/calendar/zmanim.h"

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tirvanel {

namespace {

constexpr int kStreakSteps = 4000;

enum DayFlag : quint8 { learningFlag = 1, lightFlag = 2 };

// The months of a Hebrew year from Tishri, as monthIndex counts them (1-based).
const std::vector<JewishMonth>& monthsInOrder(int year) {
    using M = JewishMonth;
    static const std::vector<M> common{M::tishri, M::cheshvan, M::kislev, M::tevet,
                                       M::shevat, M::adar,     M::nisan,  M::iyyar,
                                       M::sivan,  M::tammuz,   M::av,     M::elul};
    static const std::vector<M> leap{M::tishri, M::cheshvan, M::kislev, M::tevet, M::shevat,
                                     M::adarI,  M::adarII,   M::nisan,  M::iyyar, M::sivan,
                                     M::tammuz, M::av,       M::elul};
    return isLeapYear(year) ? leap : common;
}

// Walks Hebrew dates one civil day at a time: one conversion for a whole year
// of days instead of one (or three) per day.
class HebrewDays {
public:
    explicit HebrewDays(QDate first) : date_(toJewishDate(first)) {}

    const JewishDate& date() const { return date_; }

    void next() {
        if (date_.day < monthLength()) {
            ++date_.day;
            return;
        }
        const auto& months = monthsInOrder(date_.year);
        date_.day = 1;
        if (date_.monthIndex >= static_cast<int>(months.size())) {
            ++date_.year;
            date_.monthIndex = 1;
            date_.month = JewishMonth::tishri;
        } else {
            date_.month = months[static_cast<size_t>(date_.monthIndex)];
            ++date_.monthIndex;
        }
    }

private:
    int monthLength() {
        if (lengthYear_ != date_.year || lengthMonth_ != date_.month) {
            lengthYear_ = date_.year;
            lengthMonth_ = date_.month;
            length_ = calcDaysInMonth(date_.year, date_.month);
        }
        return length_;
    }

    JewishDate date_;
    int lengthYear_ = 0;
    JewishMonth lengthMonth_ = JewishMonth::none;
    int length_ = 0;
};

bool isOn(const JewishDate& date, int day, JewishMonth month) {
    return date.day == day && date.month == month;
}

// The light-day rules after the learning-day ones (the eve and Isru Chag are
// decided by the caller from the neighbouring days).
bool lightByHebrewDate(const JewishDate& date, bool diaspora) {
    if (date.day == 1 || date.day == 30 || isCholHaMoed(date, diaspora)) {
        return true;
    }
    // Chanukah only falls in Kislev and Tevet, Tisha BeAv (even postponed) in Av.
    const bool chanukahMonth =
        date.month == JewishMonth::kislev || date.month == JewishMonth::tevet;
    if ((chanukahMonth && isChanukah(date)) || isPurim(date)) {
        return true;
    }
    if (date.month == JewishMonth::av) {
        if (const auto fast = getTzomInfo(date); fast && fast->name == u"Tisha BeAv") {
            return true;
        }
    }
    return isOn(date, 15, JewishMonth::shevat) || isOn(date, 18, JewishMonth::iyyar) ||
           isOn(date, 19, JewishMonth::kislev);
}

// The flags of every day of one civil year, computed in one walk.
std::vector<quint8> yearFlags(int year, bool diaspora) {
    const QDate first(year, 1, 1);
    const int count = first.daysInYear();
    // Rest and Yom Tov flags from the day before the year to the day after it.
    std::vector<bool> rest(static_cast<size_t>(count) + 2);
    std::vector<bool> yomTov(rest.size());
    std::vector<JewishDate> hebrew;
    hebrew.reserve(rest.size());
    HebrewDays walk(first.addDays(-1));
    for (size_t i = 0; i < rest.size(); ++i, walk.next()) {
        const JewishDate& date = walk.date();
        yomTov[i] = isYomTov(date, diaspora);
        rest[i] =
            yomTov[i] || first.addDays(static_cast<qint64>(i) - 1).dayOfWeek() == Qt::Saturday;
        hebrew.push_back(date);
    }
    std::vector<quint8> flags(static_cast<size_t>(count));
    for (size_t i = 0; i < flags.size(); ++i) {
        if (rest[i + 1]) {
            continue;
        }
        const bool light = rest[i + 2] || yomTov[i] || lightByHebrewDate(hebrew[i + 1], diaspora);
        flags[i] = learningFlag | (light ? lightFlag : 0);
    }
    return flags;
}

}  // namespace

// The day flags depend only on the day and the region: computed a civil year
// at a time on first use and kept for the calendar's life. Everything runs on
// the interface thread, so the memo needs no lock.
struct LearningCalendar::Memo {
    std::unordered_map<int, std::vector<quint8>> years;
    int lastYear = 0;
    const std::vector<quint8>* last = nullptr;

    quint8 flags(QDate day, bool diaspora) {
        if (!day.isValid()) {
            return 0;
        }
        if (last == nullptr || lastYear != day.year()) {
            auto found = years.find(day.year());
            if (found == years.end()) {
                found = years.emplace(day.year(), yearFlags(day.year(), diaspora)).first;
            }
            lastYear = day.year();
            last = &found->second;
        }
        return (*last)[static_cast<size_t>(day.dayOfYear() - 1)];
    }
};

LearningCalendar::LearningCalendar(City city, CalendarMode mode)
    : city_(std::move(city)), mode_(mode), memo_(std::make_shared<Memo>()) {
    effective_ = city_;
    const bool inIsrael = !diaspora();
    if (effective_.inIsrael != inIsrael) {
        // Forcing a region leaves the candle-lighting minutes of the city's own.
        effective_.candleMinutes = city_.candleMinutesOrDefault();
        effective_.inIsrael = inIsrael;
    }
}

bool LearningCalendar::diaspora() const {
    switch (mode_) {
        case CalendarMode::israelAlways:
            return false;
        case CalendarMode::diasporaAlways:
            return true;
        case CalendarMode::fromCity:
            break;
    }
    return !city_.inIsrael;
}

City LearningCalendar::effectiveCity() const {
    return effective_;
}

bool LearningCalendar::isLearningDay(QDate day) const {
    return (memo_->flags(day, diaspora()) & learningFlag) != 0;
}

bool LearningCalendar::isLightDay(QDate day) const {
    return (memo_->flags(day, diaspora()) & lightFlag) != 0;
}

bool LearningCalendar::isRestTime(const QDateTime& instant) const {
    const RestStatus status = restStatusAt(effective_, instant);
    return status.shabbat || status.yomTov;
}

QDate LearningCalendar::streakDate(const QDateTime& instant) const {
    return instant.toTimeZone(zoneOf(city_)).date();
}

std::optional<QDate> LearningCalendar::creditDay(const QDateTime& instant) const {
    // No day is earned at a moment that is none, nor on a date the city's
    // clock cannot name.
    if (!instant.isValid() || isRestTime(instant)) {
        return std::nullopt;
    }
    QDate day = streakDate(instant);
    while (day.isValid() && !isLearningDay(day)) {
        day = day.addDays(1);
    }
    if (!day.isValid()) {
        return std::nullopt;
    }
    return day;
}

QDate LearningCalendar::nextLearningDay(QDate day) const {
    if (!day.isValid()) {
        return day;
    }
    do {
        day = day.addDays(1);
    } while (!isLearningDay(day));
    return day;
}

QDate LearningCalendar::previousLearningDay(QDate day) const {
    if (!day.isValid()) {
        return day;
    }
    do {
        day = day.addDays(-1);
    } while (!isLearningDay(day));
    return day;
}

int currentStreak(const LearningCalendar& calendar, const LearningDays& days, QDate day) {
    if (!day.isValid()) {
        return 0;
    }
    if (!days.contains(day)) {
        day = calendar.previousLearningDay(day);
    }
    int count = 0;
    for (int step = 0; step < kStreakSteps; ++step) {
        if (days.contains(day)) {
            ++count;
        } else if (calendar.isLearningDay(day) && !calendar.isLightDay(day)) {
            break;
        }
        day = calendar.previousLearningDay(day);
    }
    return count;
}

Streak streakAt(const LearningCalendar& calendar, const LearningDays& days, const QDateTime& now) {
    const std::optional<QDate> credited = calendar.creditDay(now);
    const QDate day = credited ? *credited : calendar.nextLearningDay(calendar.streakDate(now));
    return Streak{currentStreak(calendar, days, day), days.contains(day)};
}

}  // namespace tirvanel
