#pragma once

#include "core/calendar/jewish_date.h"

#include <QDate>
#include <QList>

// The calendar formulas exactly as stated, recomputing everything on every
// call. The public functions of jewish_date.h answer from a cache of year
// starts and month lengths; these are the reference the cache is checked and
// measured against.
namespace tirvanel::formulas {

double gregorianToJd(int year, int month, int day);
Ymd jdToGregorian(double jd);

bool hebrewLeap(int year);
int hebrewYearMonths(int year);
long long yearStartDelay(int year);
int yearAdjacentDelay(int year);
double hebrewToJd(int year, int month, int day);
int hebrewYearDays(int year);
int hebrewMonthDays(int year, int month);
Ymd jdToHebrew(double jd);

// monthIndex found by searching getJewishMonthsInOrder, as the plain rule says.
JewishDate toJewishDate(QDate civil);
QDate toGregorianDate(const BasicJewishDate& date);

// QDate has no year 0 (1 BC is -1), the formulas count astronomically (1 BC is 0).
int astronomicalYear(QDate civil);
QDate civilDate(const Ymd& astronomical);

}  // namespace tirvanel::formulas
