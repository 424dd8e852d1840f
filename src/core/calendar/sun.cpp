/*
 * Computes when the sun crosses a given zenith on a civil date at a given place. calcSunTimes
 * turns the date into a Julian Day and then into centuries, from which the mean longitude, mean
 * anomaly and obliquity lead to the equation of time and the declination. hourAngleDeg turns the
 * declination into the sun's angle from noon, and that angle is converted to minutes before and
 * after noon. NaN means that there is no crossing and is passed up to the caller. No state is
 * shared between calls.
 */
#include "core/calendar/sun.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace tirvanel::sun {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kEarthRadiusMetres = 6.371e6;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// Floor modulo of an angle, in [0, 360).
double wrap360(double x) {
    // fmod keeps the sign of x, so -30 stays -30 here and becomes 330 below.
    double r = std::fmod(x, 360.0);
    if (r < 0) {
        r += 360.0;
    }
    return r;
}

// The moon's ascending node, which nudges the apparent longitude and obliquity.
double ascendingNode(double t) {
    return 125.04 - 1934.136 * t;
}

double centuriesSinceJ2000(double jd, double localHours, double offsetHours) {
    // Taking off the offset turns local hours into UT hours after the midnight that jd stands for.
    return ((localHours - offsetHours) / 24.0 + jd - kJ2000) / kDaysPerCentury;
}

}  // namespace

double julianDay(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the year's end. 2000-01-01 becomes month 13 of 1999: 2452653 + 428 + 1 - 13 - 1524.5 =
    // 2451544.5, half a day before kJ2000.
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    const double a = std::floor(year / 100.0);
    const double b = 2 - a + std::floor(a / 4);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b -
           1524.5;
}

double jsMod(double x) {
    return std::fmod(x, 360.0);
}

double sunMeanLong(double t) {
    const double l0 = jsMod(280.46646 + t * (36000.76983 + 0.0003032 * t));
    // jsMod may return a negative angle; adding 360 makes it positive before the final wrap.
    return wrap360(l0 + 360);
}

double sunMeanAnomaly(double t) {
    const double m = jsMod(357.52911 + t * (35999.05029 - 0.0001537 * t));
    return wrap360(m + 360);
}

double sunEqOfCenter(double t) {
    const double m = radians(sunMeanAnomaly(t));
    return std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
           std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
}

double sunApparentLong(double t) {
    return sunMeanLong(t) + sunEqOfCenter(t) - 0.00569 -
           0.00478 * std::sin(radians(ascendingNode(t)));
}

double obliquity(double t) {
    const double seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813));
    return 23 + (26 + seconds / 60) / 60 + 0.00256 * std::cos(radians(ascendingNode(t)));
}

double solarDeclination(double t) {
    return degrees(
        std::asin(std::sin(radians(obliquity(t))) * std::sin(radians(sunApparentLong(t)))));
}

double equationOfTime(double t) {
    const double y = std::pow(std::tan(radians(obliquity(t)) / 2), 2);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double l0 = radians(sunMeanLong(t));
    const double m = radians(sunMeanAnomaly(t));
    // The sum is in radians; one degree of the earth's turn takes 4 minutes (1440 / 360).
    return 4 * degrees(y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                       4 * e * y * std::sin(m) * std::cos(2 * l0) - 0.5 * y * y * std::sin(4 * l0) -
                       1.25 * e * e * std::sin(2 * m));
}

double hourAngleDeg(double latitude, double declination, double zenith) {
    const double lat = radians(latitude);
    const double decl = radians(declination);
    const double d = std::cos(lat) * std::cos(decl);
    // At a pole the cosine of 90 degrees comes out as a tiny number rather than exactly 0, hence
    // the tolerance before dividing.
    if (d == 0 || std::abs(d) < 1e-12) {
        return kNaN;
    }
    const double c = (std::cos(radians(zenith)) - std::sin(lat) * std::sin(decl)) / d;
    if (std::abs(c) > 1) {
        return kNaN;
    }
    return degrees(std::acos(c));
}

double sunriseZenith(double elevation) {
    if (elevation <= 0) {
        return 90.83333333333333;
    }
    // p is 1 at sea level and falls with height, so the result starts at the 90.8333 of the branch
    // above and shrinks.
    const double p = std::pow(1 - 2.25577e-5 * elevation, 5.25588);
    return 90.26666666666667 + 0.5666666666666667 * p;
}

double elevatedZenith(double elevation) {
    if (elevation <= 0) {
        return 90.83333333333333;
    }
    // The arccosine is the dip of the horizon: at 800 metres it is about 0.91 degrees, giving a
    // zenith near 91.74.
    return 90.83333333333333 +
           degrees(std::acos(kEarthRadiusMetres / (elevation + kEarthRadiusMetres)));
}

SunTimes calcSunTimes(int year, int month, int day, double latitude, double longitude,
                      double offsetHours, double zenith) {
    const double jd = julianDay(year, month, day);
    // First estimate around local solar noon.
    const double t0 = ((12 - offsetHours - longitude / 15) / 24 + jd - kJ2000) / kDaysPerCentury;
    const double e0 = equationOfTime(t0);
    const double h0 = hourAngleDeg(latitude, solarDeclination(t0), zenith);
    if (std::isnan(h0)) {
        return {kNaN, kNaN};
    }
    // Solar noon in UT minutes before the equation of time: longitude 35 gives 580, and an offset
    // of 2 hours moves it to 700, or 11:40 local.
    const double base = 720 - 4 * longitude;
    const double rise0 = (base - e0 + 60 * offsetHours - 4 * h0) / 60;
    const double set0 = (base - e0 + 60 * offsetHours + 4 * h0) / 60;

    // One refinement at the estimated moments themselves.
    const double tr = centuriesSinceJ2000(jd, rise0, offsetHours);
    const double ts = centuriesSinceJ2000(jd, set0, offsetHours);
    const double er = equationOfTime(tr);
    const double hr = hourAngleDeg(latitude, solarDeclination(tr), zenith);
    const double es = equationOfTime(ts);
    const double hs = hourAngleDeg(latitude, solarDeclination(ts), zenith);
    // Near the edge of polar day or night the refinement can lose the crossing that the first
    // estimate found; the first estimates are then returned for both.
    if (std::isnan(hr) || std::isnan(hs)) {
        return {rise0, set0};
    }
    // Rise and set each use the values of their own moment. The hours are not wrapped, so they can
    // fall below 0 or above 24.
    return {(base - er + 60 * offsetHours - 4 * hr) / 60,
            (base - es + 60 * offsetHours + 4 * hs) / 60};
}

}  // namespace tirvanel::sun
