/*
 * Checks hebrewNumeral from two sides: tables of exact results, and a sweep over 1 to 99 that
 * looks at the form of the results and at their being distinct. Numbers outside that range come
 * back as ordinary digits, with a minus sign where needed.
 */
#include "core/strings/numerals.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QSet>

namespace tirvanel {
namespace {

struct NumeralCase {
    int n;
    const char16_t* numeral;
};

void PrintTo(const NumeralCase& c, std::ostream* out) {
    *out << c.n;
}

class HebrewNumeral : public testing::TestWithParam<NumeralCase> {};

TEST_P(HebrewNumeral, WritesTensThenUnits) {
    EXPECT_EQ(hebrewNumeral(GetParam().n), QString::fromUtf16(GetParam().numeral));
}

// A minus sign is not allowed in a GoogleTest name, so -15 becomes "minus15".
std::string caseName(const testing::TestParamInfo<NumeralCase>& info) {
    const int n = info.param.n;
    return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n);
}

// 15 and 16 break the pattern of ten plus unit: they are written 9 + 6 (טו) and 9 + 7 (טז), while
// 14 and 17 on either side are regular.
INSTANTIATE_TEST_SUITE_P(
    Letters, HebrewNumeral,
    testing::Values(NumeralCase{1, u"א"}, NumeralCase{9, u"ט"}, NumeralCase{10, u"י"},
                    NumeralCase{11, u"יא"}, NumeralCase{14, u"יד"}, NumeralCase{15, u"טו"},
                    NumeralCase{16, u"טז"}, NumeralCase{17, u"יז"}, NumeralCase{20, u"כ"},
                    NumeralCase{21, u"כא"}, NumeralCase{30, u"ל"}, NumeralCase{45, u"מה"},
                    NumeralCase{56, u"נו"}, NumeralCase{62, u"סב"}, NumeralCase{73, u"עג"},
                    NumeralCase{88, u"פח"}, NumeralCase{99, u"צט"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Digits, HebrewNumeral,
                         testing::Values(NumeralCase{0, u"0"}, NumeralCase{-1, u"-1"},
                                         NumeralCase{-15, u"-15"}, NumeralCase{100, u"100"},
                                         NumeralCase{101, u"101"}, NumeralCase{5785, u"5785"}),
                         caseName);

TEST(HebrewNumerals, OneToNinetyNineAreDistinctHebrewLetters) {
    // Collects earlier results, so two numbers that share a numeral are caught at the second one.
    QSet<QString> seen;
    for (int n = 1; n <= 99; ++n) {
        const QString numeral = hebrewNumeral(n);
        ASSERT_FALSE(numeral.isEmpty()) << n;
        EXPECT_LE(numeral.size(), 2) << n;
        for (const QChar letter : numeral) {
            EXPECT_TRUE(letter >= u'א' && letter <= u'ת') << n << ": " << numeral.toStdString();
        }
        EXPECT_FALSE(seen.contains(numeral)) << n << ": " << numeral.toStdString();
        seen.insert(numeral);
    }
}

}  // namespace
}  // namespace tirvanel
