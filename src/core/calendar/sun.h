#pragma once

// The sun's position and the times at which it crosses a given zenith: pure
// functions of doubles. Angles are in degrees unless said otherwise; t is time
// in Julian centuries since J2000.0.

namespace tirvanel::sun {

// The Julian Day at 0h UT of a civil date.
double julianDay(int year, int month, int day);

// Remainder of x / 360 with the sign of x (a truncating remainder).
double jsMod(double x);

double sunMeanLong(double t);
double sunMeanAnomaly(double t);
double sunEqOfCenter(double t);
double sunApparentLong(double t);
double obliquity(double t);
double solarDeclination(double t);
// In minutes.
double equationOfTime(double t);

// The hour angle at which the sun stands at `zenith`; NaN when it never does
// on that day (polar day or night) or at a pole.
double hourAngleDeg(double latitude, double declination, double zenith);

// Zenith of sunrise and sunset seen from `elevation` metres (refraction and the
// sun's radius, the refraction thinning with height).
double sunriseZenith(double elevation);
// Zenith of the sunset seen over a lower horizon from `elevation` metres.
double elevatedZenith(double elevation);

// Rise and set in hours after local midnight; NaN when the sun does not reach
// the zenith that day.
struct SunTimes {
    double rise;
    double set;
};

SunTimes calcSunTimes(int year, int month, int day, double latitude, double longitude,
                      double offsetHours, double zenith);

}  // namespace tirvanel::sun
