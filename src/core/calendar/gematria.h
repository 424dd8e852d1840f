#pragma once

#include "core/calendar/jewish_date.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace tirvanel {

// A number in Hebrew letters. The thousands count as units ("ה" for the 5 of
// 5785), 15 and 16 are written "טו" and "טז". `geresh` chooses the mark style
// (Hebrew geresh/gershayim when true, ASCII apostrophe/quote when false) and
// defaults to `punctuate`; with neither set there is no mark. A negative
// number gives the empty text, like 0.
QString toGematria(int n, std::optional<bool> geresh = std::nullopt, bool punctuate = true);
QString convertNumberToHebrew(int n, bool addGeresh = true, bool addPunctuate = true);
// The last two digits of a year: 5785 gives "פ״ה".
QString convertYearToShortHebrew(int year);

// What a date pattern is filled from: `month` is the month number (Nisan = 1)
// and `monthName` the month's Latin name.
struct DateParts {
    int day = 0;
    int month = 0;
    QString monthName;
    int year = 0;
};

using DatePartFormatter = std::function<QString(const DateParts&)>;
// By token: "yyyy", "YYYY", "yy", "YY", "MMMM", "MM", "M", "dd", "D", "d".
using DateFormatters = QHash<QString, DatePartFormatter>;

// A number in decimal, padded on the left with "0" to two digits.
QString toLength(int n);
// Replaces the tokens of `pattern` (longest first, in the order above) by
// their formatters' output and copies every other character. A token with no
// formatter is copied as it stands.
QString formatWithPattern(QStringView pattern, const DateParts& parts,
                          const DateFormatters& formatters);
DateFormatters createHebrewFormatters(std::function<QString(const QString&)> monthNameToText);

// "D MMMM YYYY" with Hebrew month names: 15 Shevat 5785 gives "ט״ו שבט התשפ״ה".
QString formatJewishDateInHebrew(const BasicJewishDate& date);

}  // namespace tirvanel
