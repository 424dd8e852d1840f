#include "core/calendar/sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tirvanel::sun {
namespace {

double centuriesAt(int year, int month, int day, double utcHours) {
    return (julianDay(year, month, day) + utcHours / 24 - 2451545.0) / 36525;
}

TEST(JulianDay, CountsFromNoonOfTheEpoch) {
    struct Case {
        int year, month, day;
        double expected;
    };
    const std::vector<Case> cases = {
        {2000, 1, 1, 2451544.5},   // the J2000.0 epoch is noon of this day
        {2025, 6, 13, 2460839.5},  // the day of the worked examples
        {2024, 2, 29, 2460369.5},  // a leap day, January/February counted in the year before
        {2024, 3, 1, 2460370.5},   {1999, 12, 31, 2451543.5},
        {1582, 10, 15, 2299160.5},  // first day of the Gregorian calendar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_DOUBLE_EQ(julianDay(c.year, c.month, c.day), c.expected);
    }
}

TEST(JsMod, KeepsTheSignOfTheDividend) {
    EXPECT_DOUBLE_EQ(jsMod(370), 10);
    EXPECT_DOUBLE_EQ(jsMod(-370), -10);
    EXPECT_DOUBLE_EQ(jsMod(-10), -10);
    EXPECT_DOUBLE_EQ(jsMod(720), 0);
}

TEST(SunPosition, AnglesStayInOneTurn) {
    // Far from J2000 the raw polynomials run to many turns, both signs.
    for (const double t : {-3.0, -0.5, 0.0, 0.25, 1.0, 4.0}) {
        SCOPED_TRACE(t);
        EXPECT_GE(sunMeanLong(t), 0);
        EXPECT_LT(sunMeanLong(t), 360);
        EXPECT_GE(sunMeanAnomaly(t), 0);
        EXPECT_LT(sunMeanAnomaly(t), 360);
    }
    EXPECT_DOUBLE_EQ(sunMeanLong(0), 280.46646);
    EXPECT_DOUBLE_EQ(sunMeanAnomaly(0), 357.52911);
}

// Almanac values: the sun's declination and the equation of time at 12:00 UT.
TEST(SunPosition, MatchesTheAlmanac) {
    struct Case {
        int year, month, day;
        double declination;     // degrees
        double equationOfTime;  // minutes
    };
    const std::vector<Case> cases = {
        {2025, 6, 21, 23.44, -1.7},   // June solstice
        {2025, 12, 21, -23.44, 1.7},  // December solstice
        {2025, 3, 20, 0.0, -7.5},     // March equinox
        {2025, 2, 11, -14.0, -14.2},  // the equation's minimum
        {2025, 11, 3, -15.1, 16.4},   // and its maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const double t = centuriesAt(c.year, c.month, c.day, 12);
        EXPECT_NEAR(solarDeclination(t), c.declination, 0.3);
        EXPECT_NEAR(equationOfTime(t), c.equationOfTime, 0.3);
    }
}

TEST(HourAngle, IsNaNWhereTheSunNeverReachesTheZenith) {
    // Equinox at the equator: the sun rises 90 degrees before noon.
    EXPECT_NEAR(hourAngleDeg(0, 0, 90), 90, 1e-9);
    // Midsummer above the Arctic circle: the sun never sets.
    EXPECT_TRUE(std::isnan(hourAngleDeg(70, 23.44, 90.833)));
    // Midwinter there: it never rises.
    EXPECT_TRUE(std::isnan(hourAngleDeg(70, -23.44, 90.833)));
    // At a pole the hour angle has no meaning.
    EXPECT_TRUE(std::isnan(hourAngleDeg(90, 10, 90.833)));
    EXPECT_TRUE(std::isnan(hourAngleDeg(-90, 10, 90.833)));
}

TEST(Zenith, PlainHorizonBelowOrAtSeaLevel) {
    for (const double elevation : {0.0, -12.0}) {
        EXPECT_DOUBLE_EQ(sunriseZenith(elevation), 90.83333333333333);
        EXPECT_DOUBLE_EQ(elevatedZenith(elevation), 90.83333333333333);
    }
}

TEST(Zenith, HeightThinsRefractionAndLowersTheHorizon) {
    // Jerusalem's 650 m.
    EXPECT_NEAR(sunriseZenith(650), 90.791, 0.001);
    EXPECT_NEAR(elevatedZenith(650), 91.652, 0.001);
    // Both move monotonically with height, in opposite directions.
    EXPECT_LT(sunriseZenith(1000), sunriseZenith(100));
    EXPECT_GT(elevatedZenith(1000), elevatedZenith(100));
}

TEST(CalcSunTimes, RiseAndSetAroundLocalNoon) {
    // Greenwich at the March equinox: about 06:04 and 18:13 UT.
    const SunTimes greenwich = calcSunTimes(2025, 3, 20, 51.4779, 0, 0, 90.83333333333333);
    EXPECT_NEAR(greenwich.rise, 6 + 4 / 60.0, 3 / 60.0);
    EXPECT_NEAR(greenwich.set, 18 + 13 / 60.0, 3 / 60.0);
    // The offset moves both times by itself, to well under a second (the
    // first estimate starts from a slightly different moment).
    const SunTimes shifted = calcSunTimes(2025, 3, 20, 51.4779, 0, 2, 90.83333333333333);
    EXPECT_NEAR(shifted.rise - greenwich.rise, 2, 1e-4);
    EXPECT_NEAR(shifted.set - greenwich.set, 2, 1e-4);
}

TEST(CalcSunTimes, NaNWhenTheSunDoesNotReachTheZenith) {
    // Tromsø in midsummer and midwinter.
    for (const int month : {6, 12}) {
        SCOPED_TRACE(month);
        const SunTimes times = calcSunTimes(2025, month, 21, 69.65, 18.96, 1, 90.83333333333333);
        EXPECT_TRUE(std::isnan(times.rise));
        EXPECT_TRUE(std::isnan(times.set));
    }
}

}  // namespace
}  // namespace tirvanel::sun
