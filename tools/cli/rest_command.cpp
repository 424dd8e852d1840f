// `rest --city CITY --at TIME`: whether Shabbos or Yom Tov is in force then.

#include "calendar_arguments.h"
#include "command.h"

#include "core/calendar/rest_status.h"
#include "core/calendar/zmanim.h"

#include <boost/json/object.hpp>

namespace tirvanel::cli {
namespace {

// Serves both as the command's name and as the name handed to the option readers, so the two
// cannot drift apart.
constexpr std::string_view kName = "rest";
constexpr OptionSpec options[] = {
    {"--city", true}, {"--place", true}, {"--israel"}, {"--candle-minutes", true}, {"--at", true}};

// The city is read before the time, which is wall-clock time there. The answer is in the two
// printed flags alone: the result is 0 even when neither holds, so a script must read the line.
int run(const Invocation& invocation, Output& out) {
    initializeZmanim();
    const City city = cityOption(invocation, kName);
    const QDateTime at = instantOption(invocation, u"--at"_qs, city, kName);
    const RestStatus status = restStatusAt(city, at);
    out.jsonLine(boost::json::object{{"shabbat", status.shabbat}, {"yomTov", status.yomTov}});
    return 0;
}

}  // namespace

extern const Command restCommand = {
    .name = kName,
    .arguments =
        "(--city CITY_ID | --place LAT,LON,ZONE[,ELEVATION] [--israel] [--candle-minutes M]) "
        "--at YYYY-MM-DDTHH:MM:SS",
    .summary = "whether Shabbos or Yom Tov is in force at that wall-clock time of the city",
    .positionalCount = 0,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli
