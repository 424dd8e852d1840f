/*
 * Writes numbers in Hebrew letters and fills in date patterns. toGematria() turns each decimal
 * digit into the letters of its value and then adds the marks. formatWithPattern() knows only the
 * tokens and takes their text from a map of formatters, which createHebrewFormatters() fills,
 * partly with toGematria(). formatJewishDateInHebrew() joins these into one fixed pattern.
 */
#include "core/calendar/gematria.h"

#include <array>
#include <utility>

namespace tirvanel {
namespace {

// The letters of each value a digit can stand for.
const char16_t* lettersOf(long long value) {
    // No single letter here is worth more than 400, so 500 to 1000 are written as sums, such as
    // 400 + 100 for 500. Zero has no letters, so a 0 digit adds nothing to the text.
    static constexpr std::array<std::pair<int, const char16_t*>, 29> kLetters{{
        {1, u"א"},    {2, u"ב"},    {3, u"ג"},     {4, u"ד"},      {5, u"ה"},    {6, u"ו"},
        {7, u"ז"},    {8, u"ח"},    {9, u"ט"},     {10, u"י"},     {20, u"כ"},   {30, u"ל"},
        {40, u"מ"},   {50, u"נ"},   {60, u"ס"},    {70, u"ע"},     {80, u"פ"},   {90, u"צ"},
        {100, u"ק"},  {200, u"ר"},  {300, u"ש"},   {400, u"ת"},    {500, u"תק"}, {600, u"תר"},
        {700, u"תש"}, {800, u"תת"}, {900, u"תתק"}, {1000, u"תתר"}, {0, u""},
    }};
    for (const auto& [v, letters] : kLetters) {
        if (v == value) {
            return letters;
        }
    }
    return u"";
}

}  // namespace

QString toGematria(int n, std::optional<bool> geresh, bool punctuate) {
    if (n <= 0) {
        return {};
    }
    QString text;
    long long power = 1;  // 10^i for the digit at position i
    // Digits come lowest first, hence the prepend below. For 5785 the values are 5, 80, 700 and
    // 5000, the last reduced to 5, which gives "התשפה". The power is a long long because it
    // reaches 10^10 after a ten-digit number, which does not fit an int.
    for (int rest = n; rest > 0; rest /= 10, power *= 10) {
        const int digit = rest % 10;
        // Thousands and beyond count again from the units, except a lone 1000.
        long long value = digit * power;
        while (value > 1000) {
            value /= 1000;
        }
        text.prepend(QString::fromUtf16(lettersOf(value)));
    }
    // Done on the joined text, so it also works inside larger numbers: 115 is first "קיה" and then
    // "קטו".
    text.replace(QStringLiteral(u"יה"), QStringLiteral(u"טו"));
    text.replace(QStringLiteral(u"יו"), QStringLiteral(u"טז"));

    // An explicit geresh wins over punctuate: true gives Hebrew marks even when punctuate is
    // false, while false with punctuate gives the ASCII ones.
    const bool hebrewMarks = geresh.value_or(punctuate);
    if (!punctuate && !hebrewMarks) {
        return text;
    }
    // A single letter takes its mark after it, as in "ה׳" for 5; longer text takes it before the
    // last letter, as in "קט״ו" for 115.
    if (text.size() == 1) {
        return text + (hebrewMarks ? QChar(0x05F3) : QChar(u'\''));
    }
    if (!text.isEmpty()) {
        text.insert(text.size() - 1, hebrewMarks ? QChar(0x05F4) : QChar(u'"'));
    }
    return text;
}

QString convertNumberToHebrew(int n, bool addGeresh, bool addPunctuate) {
    return toGematria(n, addGeresh, addPunctuate);
}

QString convertYearToShortHebrew(int year) {
    // The remainder keeps the sign of a negative year, so 100 is added to bring it into 0 to 99:
    // -1 becomes 99.
    return toGematria((year % 100 + 100) % 100);
}

QString toLength(int n) {
    // Longer numbers are not cut: 7 gives "07" and 123 stays "123".
    return QString::number(n).rightJustified(2, u'0');
}

QString formatWithPattern(QStringView pattern, const DateParts& parts,
                          const DateFormatters& formatters) {
    // The first match wins, so a token must stand before any shorter one it begins with: were "M"
    // ahead of "MMMM", a month name would come out as four month numbers.
    static const std::array<QString, 10> kTokens{
        QStringLiteral("yyyy"), QStringLiteral("YYYY"), QStringLiteral("yy"), QStringLiteral("YY"),
        QStringLiteral("MMMM"), QStringLiteral("MM"),   QStringLiteral("M"),  QStringLiteral("dd"),
        QStringLiteral("D"),    QStringLiteral("d")};
    QString out;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const QStringView rest = pattern.mid(at);
        const QString* token = nullptr;
        for (const QString& candidate : kTokens) {
            if (rest.startsWith(candidate)) {
                token = &candidate;
                break;
            }
        }
        if (token == nullptr) {
            out += pattern[at];
            ++at;
            continue;
        }
        const auto formatter = formatters.constFind(*token);
        // The formatter's output is not scanned again, so letters such as "d" inside a month name
        // are not taken for tokens.
        out += formatter != formatters.cend() ? (*formatter)(parts) : *token;
        // Skips the whole token even without a formatter, so an unhandled "dd" is not read again
        // as two "d".
        at += token->size();
    }
    return out;
}

// The case of a day or year token selects the script: for 5785 "yy" gives "85" and "YY" gives
// "פ״ה". The month tokens "M" and "MM" both give digits, and "MMMM" passes the Latin name to the
// given function.
DateFormatters createHebrewFormatters(std::function<QString(const QString&)> monthNameToText) {
    DateFormatters formatters;
    formatters.insert(QStringLiteral("d"),
                      [](const DateParts& p) { return QString::number(p.day); });
    formatters.insert(QStringLiteral("dd"), [](const DateParts& p) { return toLength(p.day); });
    formatters.insert(QStringLiteral("D"),
                      [](const DateParts& p) { return toGematria(p.day, true, true); });
    formatters.insert(QStringLiteral("M"),
                      [](const DateParts& p) { return QString::number(p.month); });
    formatters.insert(QStringLiteral("MM"), [](const DateParts& p) { return toLength(p.month); });
    formatters.insert(QStringLiteral("MMMM"),
                      [monthNameToText = std::move(monthNameToText)](const DateParts& p) {
                          return monthNameToText(p.monthName);
                      });
    formatters.insert(QStringLiteral("yy"),
                      [](const DateParts& p) { return toLength((p.year % 100 + 100) % 100); });
    formatters.insert(QStringLiteral("YY"),
                      [](const DateParts& p) { return convertYearToShortHebrew(p.year); });
    formatters.insert(QStringLiteral("yyyy"),
                      [](const DateParts& p) { return QString::number(p.year); });
    formatters.insert(QStringLiteral("YYYY"),
                      [](const DateParts& p) { return toGematria(p.year, true, true); });
    return formatters;
}

QString formatJewishDateInHebrew(const BasicJewishDate& date) {
    // Built once and kept for later calls, which works because the month function captures
    // nothing.
    static const DateFormatters formatters = createHebrewFormatters(
        [](const QString& name) { return jewishMonthInHebrew(jewishMonthFromNpmName(name)); });
    const DateParts parts{date.day, getIndexByJewishMonth(date.month), npmName(date.month),
                          date.year};
    return formatWithPattern(u"D MMMM YYYY", parts, formatters);
}

}  // namespace tirvanel
