#pragma once

#include <QDate>

namespace tirvanel {

// The day rules of the learning calendar, each answered from the Hebrew date
// of the day alone. LearningCalendar memoises the same answers per civil year;
// these stay as the reference it is checked and measured against.

// Not Shabbos and not Yom Tov.
bool learningDayByRule(QDate day, bool diaspora);

// A learning day that counts when learnt but does not break a streak when
// missed: an eve of Shabbos or Yom Tov, Isru Chag, Chol HaMoed, Rosh Chodesh,
// Chanukah, Purim, the observed Tisha BeAv, Tu BiShvat, Lag BaOmer and
// Yud-Tes Kislev.
bool lightDayByRule(QDate day, bool diaspora);

}  // namespace tirvanel
