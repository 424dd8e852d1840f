/*
 * Checks whether an instant in a city falls in Shabbos, Yom Tov, both or neither. Each table row
 * names a local day and an offset from midnight, candle lighting or nightfall; instantOf turns
 * that into a real instant, and the test puts it to both restStatusAt and
 * restStatusFromFullZmanim. A last test compares those two functions with each other over two
 * years in five cities. The zmanim must be initialised before any sun time is asked for.
 */
#include "core/calendar/rest_status.h"
#include "core/calendar/city.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tirvanel {
namespace {

// Where in its local day an instant falls: at a clock time, or some minutes
// from that day's candle lighting or nightfall.
enum class Anchor { midnight, candles, nightfall };

struct Case {
    const char* label;
    City city;
    QDate day;
    Anchor anchor;
    // Counted from the anchor, and negative for a moment before it. With the midnight anchor it is
    // the clock time, so 12 * kHour is noon.
    double minutes;
    RestStatus expected;
};

// The id must be one that findCity knows, because its result is dereferenced at once.
const City& city(const char16_t* id) {
    return *findCity(QStringView(id));
}

// A place where the sun does not set in June. It starts as a copy of London, so what is not
// overwritten here, such as the region, stays London's.
City farNorth() {
    City tromso = city(u"london");
    tromso.id = u"tromso"_qs;
    tromso.latitude = 69.65;
    tromso.longitude = 18.96;
    tromso.timeZone = u"Europe/Oslo"_qs;
    return tromso;
}

// Runs inside the test and not in the tables: the test framework builds those while registering
// tests, before SetUpTestSuite has initialised the zmanim. The candles and nightfall anchors need
// a day that has such a time, so the farNorth rows count from midnight.
QDateTime instantOf(const Case& c) {
    const Zmanim zmanim(c.city, c.day);
    double hours = 0;
    if (c.anchor == Anchor::candles) {
        hours = *zmanim.candleLighting();
    } else if (c.anchor == Anchor::nightfall) {
        hours = *zmanim.tzeis();
    }
    // Whole seconds on the local wall clock, as the rule reads them.
    const auto seconds = static_cast<int>(std::floor((hours + c.minutes / 60) * 3600));
    // The seconds are read as a clock time, not added to midnight as elapsed time. On 28 March
    // 2025 in Jerusalem, 18 * 60 + 20 minutes give 66,000 seconds and so 18:20 summer time; adding
    // them to midnight would give 19:20, as the clock skips an hour that night. The sum must stay
    // below 24 hours to be a valid time.
    return QDateTime(c.day, QTime::fromMSecsSinceStartOfDay(seconds * 1000), zoneOf(c.city));
}

// Test names may not contain spaces, so they become underscores. Labels need to be unique within
// one table; another table may use the same label, as both candles rows do.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.label;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The first flag is Shabbos and the second Yom Tov.
constexpr RestStatus none{false, false};
constexpr RestStatus shabbos{true, false};
constexpr RestStatus yomTov{false, true};
constexpr RestStatus both{true, true};

class RestStatusTest : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }
};

TEST_P(RestStatusTest, AtInstant) {
    const Case& c = GetParam();
    const QDateTime instant = instantOf(c);
    // The row may give just an offset from a sun time, so a failure also prints the instant it
    // came to.
    SCOPED_TRACE(instant.toString(Qt::ISODateWithMs).toStdString());
    // Comparing the text makes a failure show both flags by name.
    EXPECT_EQ(restStatusAt(c.city, instant).toString(), c.expected.toString());
    EXPECT_EQ(restStatusFromFullZmanim(c.city, instant), c.expected);
}

const double kHour = 60;

// The rows close in on the limits of Shabbos. Candle lighting falls within the second 20:09:57, so
// that whole second is still none and 20:09:58 is shabbos. On Saturday one minute either side of
// nightfall gives shabbos and then none.
INSTANTIATE_TEST_SUITE_P(OrdinaryShabbos, RestStatusTest,
                         testing::Values(
                             // Brooklyn's candle lighting on 13 June 2025 is 20:09:57.x.
                             Case{"friday morning", city(u"brooklyn"), QDate(2025, 6, 13),
                                  Anchor::midnight, 10 * kHour, none},
                             Case{"a second before candles", city(u"brooklyn"), QDate(2025, 6, 13),
                                  Anchor::midnight, 20 * kHour + 9 + 57 / 60.0, none},
                             Case{"candles", city(u"brooklyn"), QDate(2025, 6, 13),
                                  Anchor::midnight, 20 * kHour + 9 + 58 / 60.0, shabbos},
                             Case{"friday night", city(u"brooklyn"), QDate(2025, 6, 13),
                                  Anchor::midnight, 23.5 * kHour, shabbos},
                             Case{"saturday small hours", city(u"brooklyn"), QDate(2025, 6, 14),
                                  Anchor::midnight, 0.5 * kHour, shabbos},
                             Case{"just before nightfall", city(u"brooklyn"), QDate(2025, 6, 14),
                                  Anchor::nightfall, -1, shabbos},
                             Case{"just after nightfall", city(u"brooklyn"), QDate(2025, 6, 14),
                                  Anchor::nightfall, 1, none},
                             Case{"saturday night", city(u"brooklyn"), QDate(2025, 6, 14),
                                  Anchor::midnight, 23.5 * kHour, none},
                             Case{"jerusalem candles", city(u"jerusalem"), QDate(2025, 6, 13),
                                  Anchor::midnight, 19 * kHour + 10, shabbos},
                             Case{"jerusalem before candles", city(u"jerusalem"),
                                  QDate(2025, 6, 13), Anchor::midnight, 19 * kHour + 9, none}),
                         caseName);

// Shavuot 5786 is Friday 22 May 2026: one day in the Land of Israel, two
// (Friday and Saturday) outside it.
INSTANTIATE_TEST_SUITE_P(
    YomTovOnFriday, RestStatusTest,
    testing::Values(Case{"eve at noon", city(u"jerusalem"), QDate(2026, 5, 21), Anchor::midnight,
                         12 * kHour, none},
                    Case{"eve after candles", city(u"jerusalem"), QDate(2026, 5, 21),
                         Anchor::candles, 1, yomTov},
                    Case{"israel friday morning", city(u"jerusalem"), QDate(2026, 5, 22),
                         Anchor::midnight, 10 * kHour, yomTov},
                    Case{"israel friday candles", city(u"jerusalem"), QDate(2026, 5, 22),
                         Anchor::candles, 1, both},
                    Case{"israel friday nightfall", city(u"jerusalem"), QDate(2026, 5, 22),
                         Anchor::nightfall, 1, shabbos},
                    Case{"israel saturday night", city(u"jerusalem"), QDate(2026, 5, 23),
                         Anchor::nightfall, 1, none},
                    Case{"diaspora friday nightfall", city(u"brooklyn"), QDate(2026, 5, 22),
                         Anchor::nightfall, 1, both},
                    Case{"diaspora saturday before nightfall", city(u"brooklyn"),
                         QDate(2026, 5, 23), Anchor::nightfall, -1, both},
                    Case{"diaspora saturday night", city(u"brooklyn"), QDate(2026, 5, 23),
                         Anchor::nightfall, 1, none}),
    caseName);

// 14 Nisan 5785 is Saturday 12 April 2025: Shabbos runs straight into Pesach.
INSTANTIATE_TEST_SUITE_P(Pesach, RestStatusTest,
                         testing::Values(Case{"shabbos erev pesach", city(u"brooklyn"),
                                              QDate(2025, 4, 12), Anchor::midnight, 12 * kHour,
                                              shabbos},
                                         Case{"pesach candles on shabbos", city(u"brooklyn"),
                                              QDate(2025, 4, 12), Anchor::candles, 1, both},
                                         Case{"sunday yom tov after shabbos", city(u"brooklyn"),
                                              QDate(2025, 4, 12), Anchor::nightfall, 1, yomTov},
                                         Case{"first night of the second day", city(u"brooklyn"),
                                              QDate(2025, 4, 13), Anchor::nightfall, 1, yomTov},
                                         Case{"israel ends at nightfall", city(u"jerusalem"),
                                              QDate(2025, 4, 13), Anchor::nightfall, 1, none},
                                         Case{"israel before nightfall", city(u"jerusalem"),
                                              QDate(2025, 4, 13), Anchor::nightfall, -1, yomTov},
                                         Case{"diaspora second day ends", city(u"brooklyn"),
                                              QDate(2025, 4, 14), Anchor::nightfall, 1, none}),
                         caseName);

// Israel moves its clocks on Friday 28 March 2025 at 02:00; candles are at
// 18:19:57 summer time.
INSTANTIATE_TEST_SUITE_P(
    ClockChange, RestStatusTest,
    testing::Values(Case{"an hour before candles", city(u"jerusalem"), QDate(2025, 3, 28),
                         Anchor::midnight, 17 * kHour + 30, none},
                    Case{"a minute before candles", city(u"jerusalem"), QDate(2025, 3, 28),
                         Anchor::midnight, 18 * kHour + 19, none},
                    Case{"candles", city(u"jerusalem"), QDate(2025, 3, 28), Anchor::midnight,
                         18 * kHour + 20, shabbos},
                    Case{"us spring forward night", city(u"brooklyn"), QDate(2025, 3, 9),
                         Anchor::midnight, 3 * kHour + 30, none},
                    Case{"europe fall back night", city(u"paris"), QDate(2025, 10, 26),
                         Anchor::midnight, 1 * kHour + 30, none}),
    caseName);

// With no sunset, Shabbos runs from noon to midnight.
INSTANTIATE_TEST_SUITE_P(
    MidnightSun, RestStatusTest,
    testing::Values(Case{"before noon", farNorth(), QDate(2025, 6, 20), Anchor::midnight,
                         11 * kHour + 59, none},
                    Case{"noon", farNorth(), QDate(2025, 6, 20), Anchor::midnight, 12 * kHour,
                         shabbos},
                    Case{"saturday last minute", farNorth(), QDate(2025, 6, 21), Anchor::midnight,
                         23 * kHour + 59, shabbos},
                    Case{"sunday", farNorth(), QDate(2025, 6, 22), Anchor::midnight, 1, none}),
    caseName);

// AtInstant compares restStatusAt through this text, so a flag missing from it would go unnoticed
// there. The first line also fixes that a default RestStatus has both flags false.
TEST(RestStatusText, NamesBothFlags) {
    EXPECT_EQ(RestStatus{}.toString(), u"RestStatus(shabbat: false, yomTov: false)");
    EXPECT_EQ((RestStatus{true, false}).toString(), u"RestStatus(shabbat: true, yomTov: false)");
    EXPECT_EQ((RestStatus{false, true}).toString(), u"RestStatus(shabbat: false, yomTov: true)");
}

// The fast path computes only what the calendar needs; it must answer exactly
// as the whole day's zmanim do, clock changes included. A step of a little
// over three hours lets the sampled local times drift through every hour.
TEST(RestStatusFastPath, AgreesWithFullZmanimOverTwoYears) {
    // This test has no fixture to do it, and it may be run on its own.
    initializeZmanim();
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 17, 23), Qt::UTC);
    const QDateTime end(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    int restful = 0;
    for (const City& place :
         {city(u"jerusalem"), city(u"brooklyn"), city(u"london"), city(u"melbourne"), farNorth()}) {
        SCOPED_TRACE(place.id.toStdString());
        // Eight steps make 24 hours 56 minutes, so the samples fall 56 minutes later from one day
        // to the next. That gives 5,622 instants for each city. The step is added as elapsed time
        // in UTC, so local clock changes do not disturb it.
        for (QDateTime instant = start; instant < end;
             instant = instant.addSecs(3 * 3600 + 7 * 60)) {
            const RestStatus fast = restStatusAt(place, instant);
            // The first disagreement ends the whole test, with the city and the instant in the
            // message.
            ASSERT_EQ(fast, restStatusFromFullZmanim(place, instant))
                << instant.toString(Qt::ISODate).toStdString();
            // Adds 0 or 1, so an instant that is both Shabbos and Yom Tov counts once.
            restful += fast.shabbat || fast.yomTov;
        }
    }
    // The sample must reach days of rest at all for the comparison to mean much.
    EXPECT_GT(restful, 1000);
}

}  // namespace
}  // namespace tirvanel
