// `streak --city CITY --at TIME [--days DAY,...]`: the streak the learner sees
// then, and the day that studying then would credit.

#include "calendar_arguments.h"
#include "command.h"
#include "json_output.h"

#include "core/calendar/learning_calendar.h"
#include "core/calendar/zmanim.h"

#include <boost/json/object.hpp>

namespace tirvanel::cli {
namespace {

constexpr std::string_view kName = "streak";
constexpr OptionSpec options[] = {{"--city", true},           {"--place", true}, {"--israel"},
                                  {"--candle-minutes", true}, {"--at", true},    {"--days", true}};

// One calendar and one instant serve both the streak and the credit day, so the printed fields
// describe the same moment in the same city. Build the calendar only after the city is read.
int run(const Invocation& invocation, Output& out) {
    initializeZmanim();
    const City city = cityOption(invocation, kName);
    const QDateTime at = instantOption(invocation, u"--at"_qs, city, kName);
    const LearningDays days = daysOption(invocation, u"--days"_qs, kName);
    const LearningCalendar calendar(city);
    const Streak streak = streakAt(calendar, days, at);
    // Worked out from the instant alone, without the learnt days, so it does not tell whether that
    // day is already among them; doneToday comes from the streak instead.
    const std::optional<QDate> credit = calendar.creditDay(at);
    // The creditDay key is present even when no day would be credited: its value is then null, so
    // readers can rely on three fields.
    out.jsonLine(boost::json::object{
        {"days", streak.days},
        {"doneToday", streak.doneToday},
        {"creditDay", credit ? toJson(dayText(*credit)) : boost::json::value(nullptr)},
    });
    return 0;
}

}  // namespace

extern const Command streakCommand = {
    .name = kName,
    .arguments =
        "(--city CITY_ID | --place LAT,LON,ZONE[,ELEVATION] [--israel] [--candle-minutes M]) "
        "--at YYYY-MM-DDTHH:MM:SS [--days YYYY-MM-DD,...]",
    .summary = "the streak and whether that day is learnt, with the day a study then credits",
    .positionalCount = 0,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
