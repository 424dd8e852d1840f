// `calendar --city CITY --from DATE --to DATE`: one JSON line per civil day
// with its Hebrew date, holidays, learning-day flags and sun times.

#include "calendar_arguments.h"
#include "command.h"
#include "json_output.h"

#include "core/calendar/gematria.h"
#include "core/calendar/holidays.h"
#include "core/calendar/jewish_date.h"
#include "core/calendar/learning_calendar.h"
#include "core/calendar/zmanim.h"

#include <boost/json/object.hpp>

namespace tirvanel::cli {
namespace {

constexpr std::string_view kName = "calendar";
// parseInvocation refuses any option not listed here. Entries without "true" are flags and take no
// value.
constexpr OptionSpec options[] = {{"--city", true},           {"--place", true}, {"--israel"},
                                  {"--candle-minutes", true}, {"--from", true},  {"--to", true}};

// Gives JSON null on a day without a fast. On a fast day the object always has both keys, and its
// shift is null when the fast has none.
boost::json::value fastJson(const JewishDate& hebrew) {
    const std::optional<TzomInfo> fast = getTzomInfo(hebrew);
    if (!fast) {
        return nullptr;
    }
    boost::json::value shift = nullptr;
    if (fast->shift) {
        shift = *fast->shift == TzomShift::postponed ? "postponed" : "advanced";
    }
    return boost::json::object{{"name", toJson(fast->name)}, {"shift", std::move(shift)}};
}

// The holiday flags come from the Hebrew date, and two of them also depend on whether the city
// keeps the diaspora's calendar, so one civil day can print differently for two cities. The
// learning flags come from the calendar by civil day, and the sun times are those of the
// calendar's own city.
boost::json::value dayJson(const LearningCalendar& calendar, QDate day) {
    const JewishDate hebrew = toJewishDate(day);
    const bool diaspora = calendar.diaspora();
    const Zmanim zmanim(calendar.city(), day);
    return boost::json::object{
        {"date", toJson(dayText(day))},
        {"hebrew",
         boost::json::object{
             {"day", hebrew.day}, {"month", toJson(npmName(hebrew.month))}, {"year", hebrew.year}}},
        {"hebrewText", toJson(formatJewishDateInHebrew(hebrew))},
        {"shabbat", isShabbat(hebrew)},
        {"erevShabbat", isErevShabbat(hebrew)},
        {"yomTov", isYomTov(hebrew, diaspora)},
        {"erevYomTov", isErevYomTov(hebrew)},
        {"cholHaMoed", isCholHaMoed(hebrew, diaspora)},
        {"chanukah", isChanukah(hebrew)},
        {"purim", isPurim(hebrew)},
        {"fast", fastJson(hebrew)},
        {"learningDay", calendar.isLearningDay(day)},
        {"lightDay", calendar.isLightDay(day)},
        {"sunrise", toJson(Zmanim::hms(zmanim.sunrise()))},
        {"sunset", toJson(Zmanim::hms(zmanim.sunset()))},
        {"candleLighting", toJson(Zmanim::hms(zmanim.candleLighting()))},
        {"tzeis", toJson(Zmanim::hms(zmanim.tzeis()))},
    };
}

int run(const Invocation& invocation, Output& out) {
    // Runs before dayJson builds the first Zmanim.
    initializeZmanim();
    const City city = cityOption(invocation, kName);
    const QDate from = dateOption(invocation, u"--from"_qs, kName);
    const QDate to = dateOption(invocation, u"--to"_qs, kName);
    // Without this check a reversed range would skip the loop and succeed with no output. Equal
    // dates are allowed and print one line.
    if (from > to) {
        throw UsageError(
            u"tirvanel-cli calendar: --from %1 is after --to %2"_qs.arg(dayText(from), dayText(to))
                .toStdString());
    }
    const LearningCalendar calendar(city);
    // Both ends are included: 2024-02-28 to 2024-03-01 prints three lines, with the leap day
    // between.
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        out.jsonLine(dayJson(calendar, day));
    }
    return 0;
}

}  // namespace

extern const Command calendarCommand = {
    .name = kName,
    .arguments =
        "(--city CITY_ID | --place LAT,LON,ZONE[,ELEVATION] [--israel] [--candle-minutes M]) "
        "--from YYYY-MM-DD --to YYYY-MM-DD",
    .summary =
        "each civil day's Hebrew date, holidays, learning-day flags and sun times, "
        "as JSON Lines",
    .positionalCount = 0,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
