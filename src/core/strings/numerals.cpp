#include "core/strings/numerals.h"

#include <array>

namespace tirvanel {

QString hebrewNumeral(int n) {
    if (n < 1 || n > 99) {
        return QString::number(n);
    }
    // 15 and 16 would spell a divine name as י+ה and י+ו; they are written ט+ו and ט+ז.
    if (n == 15) {
        return u"טו"_qs;
    }
    if (n == 16) {
        return u"טז"_qs;
    }
    static constexpr std::array<char16_t, 10> kTens = {0,    u'י', u'כ', u'ל', u'מ',
                                                       u'נ', u'ס', u'ע', u'פ', u'צ'};
    static constexpr std::array<char16_t, 10> kUnits = {0,    u'א', u'ב', u'ג', u'ד',
                                                        u'ה', u'ו', u'ז', u'ח', u'ט'};
    QString numeral;
    if (const char16_t tens = kTens.at(n / 10)) {
        numeral += QChar(tens);
    }
    if (const char16_t units = kUnits.at(n % 10)) {
        numeral += QChar(units);
    }
    return numeral;
}

}  // namespace tirvanel
