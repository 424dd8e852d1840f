// `reminders --city CITY --at TIME --minutes M [--days DAY,...]`: the daily
// reminder's planned times from that moment, one JSON line each, as wall-clock
// times in the city's zone.

#include "calendar_arguments.h"
#include "command.h"
#include "json_output.h"

#include "core/calendar/learning_calendar.h"
#include "core/calendar/reminder_plan.h"
#include "core/calendar/zmanim.h"

#include <QRegularExpression>
#include <boost/json/object.hpp>

namespace tirvanel::cli {
namespace {

constexpr std::string_view kName = "reminders";
// Entries marked true take a value; --israel is a bare flag.
constexpr OptionSpec options[] = {
    {"--city", true}, {"--place", true},   {"--israel"},    {"--candle-minutes", true},
    {"--at", true},   {"--minutes", true}, {"--days", true}};
constexpr int kMinutesPerDay = 24 * 60;

// Whole minutes after midnight, as the setting holds them: 0 to 1439.
int minutesOption(const Invocation& invocation) {
    const std::optional<QString> text = invocation.option(u"--minutes"_qs);
    // Signs and spaces fail the pattern, and four digits at most keep toInt far from overflow.
    static const QRegularExpression digits(u"^[0-9]{1,4}$"_qs);
    // A missing option and malformed text both become -1, so the one range check below refuses
    // them. "1439" passes, "1440" fits the pattern but fails the range, and "0090" reads as 90.
    const int minutes = text && digits.match(*text).hasMatch() ? text->toInt() : -1;
    if (minutes < 0 || minutes >= kMinutesPerDay) {
        // The typed text is filled in last, so a "%1" inside it is not taken for a placeholder.
        throw UsageError(u"tirvanel-cli %1: --minutes needs minutes after midnight, 0 to %2%3"_qs
                             .arg(QString::fromUtf8(kName))
                             .arg(kMinutesPerDay - 1)
                             .arg(text ? u", not \"%1\""_qs.arg(*text) : QString())
                             .toStdString());
    }
    return minutes;
}

int run(const Invocation& invocation, Output& out) {
    initializeZmanim();
    const City city = cityOption(invocation, kName);
    // Needs the city first, because the time given is wall-clock time there. All options are read
    // before the loop, so a bad one throws before any line is printed.
    const QDateTime at = instantOption(invocation, u"--at"_qs, city, kName);
    const int minutes = minutesOption(invocation);
    const LearningDays days = daysOption(invocation, u"--days"_qs, kName);
    const QTimeZone zone = zoneOf(city);
    for (const QDateTime& time : reminderTimes(LearningCalendar(city), days, minutes, at)) {
        // The text carries no offset: when clocks go back, two instants an hour apart can print
        // alike.
        const QString wall = time.toTimeZone(zone).toString(u"yyyy-MM-ddTHH:mm:ss"_qs);
        out.jsonLine(boost::json::object{{"at", toJson(wall)}});
    }
    return 0;
}

}  // namespace

// Without an earlier extern declaration, a const at namespace scope would be visible in this file
// alone.
extern const Command remindersCommand = {
    .name = kName,
    .arguments =
        "(--city CITY_ID | --place LAT,LON,ZONE[,ELEVATION] [--israel] [--candle-minutes M]) "
        "--at YYYY-MM-DDTHH:MM:SS --minutes M [--days YYYY-MM-DD,...]",
    .summary = "the daily reminder's planned times, wall-clock in the city's zone, as JSON Lines",
    .positionalCount = 0,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
