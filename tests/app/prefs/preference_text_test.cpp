/*
 * Pins down how preference values turn into text and back. The writing functions are compared with
 * exact texts. The reading functions are tried on texts they must accept and on tables of texts
 * for which they must answer nullopt. The last table checks which type is chosen when only the
 * text is known. Each table entry runs as a test of its own, so a new case is just one more entry.
 */
#include "app/prefs/preference_text.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <limits>

namespace tirvanel {
namespace {

TEST(PreferenceTextTest, IntegersAreDecimal) {
    EXPECT_EQ(integerText(0), u"0");
    EXPECT_EQ(integerText(-1260), u"-1260");
    // The minimum has no positive counterpart in qint64, so code that formats the absolute value
    // and adds a sign would break here.
    EXPECT_EQ(integerText(std::numeric_limits<qint64>::min()), u"-9223372036854775808");
    EXPECT_EQ(integerFromText(QStringLiteral("1260")), 1260);
    EXPECT_EQ(integerFromText(QStringLiteral("-7")), -7);
    EXPECT_EQ(integerFromText(QStringLiteral("9223372036854775807")),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ(integerFromText(QStringLiteral("-9223372036854775808")),
              std::numeric_limits<qint64>::min());
}

class UnreadableIntegerTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(UnreadableIntegerTest, IsNullopt) {
    // The parameter is a bare pointer, so fromUtf16 reads up to the literal's terminating zero.
    EXPECT_EQ(integerFromText(QString::fromUtf16(GetParam())), std::nullopt);
}

// Only plain ASCII digits with an optional minus count: a plus sign, spaces, fractions, exponents,
// hex and Arabic-Indic digits are refused. The two 19-digit texts lie one step outside the qint64
// range at either end.
INSTANTIATE_TEST_SUITE_P(PreferenceText, UnreadableIntegerTest,
                         ::testing::Values(u"", u"-", u"--1", u"+1", u" 1", u"1 ", u"1.0", u"1e3",
                                           u"0x10", u"12abc", u"true", u"١٢",
                                           u"9223372036854775808", u"-9223372036854775809",
                                           u"99999999999999999999999"));

TEST(PreferenceTextTest, BooleansAreTrueOrFalse) {
    EXPECT_EQ(booleanText(true), u"true");
    EXPECT_EQ(booleanText(false), u"false");
    EXPECT_EQ(booleanFromText(QStringLiteral("true")), true);
    EXPECT_EQ(booleanFromText(QStringLiteral("false")), false);
}

class UnreadableBooleanTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(UnreadableBooleanTest, IsNullopt) {
    EXPECT_EQ(booleanFromText(QString::fromUtf16(GetParam())), std::nullopt);
}

// Only the exact lower-case words are read. "1" and "0" are refused too, which keeps integers and
// booleans apart.
INSTANTIATE_TEST_SUITE_P(PreferenceText, UnreadableBooleanTest,
                         ::testing::Values(u"", u"True", u"FALSE", u"1", u"0", u"yes", u" true",
                                           u"true ", u"banana", u"@Invalid()"));

TEST(PreferenceTextTest, StringListsAreJsonArrays) {
    EXPECT_EQ(stringListText({}), u"[]");
    EXPECT_EQ(stringListText({QStringLiteral("a,b"), QStringLiteral("ש\"")}),
              QStringLiteral(R"(["a,b","ש\""])"));
    EXPECT_EQ(stringListFromText(QStringLiteral("[]")), QStringList());
    // In the raw literal \n is a JSON escape of two characters, and the parsed element holds a
    // real line break. The space after the comma is accepted although the writer puts none there.
    EXPECT_EQ(stringListFromText(QStringLiteral(R"(["", "x\ny"])")),
              (QStringList{QString(), QStringLiteral("x\ny")}));
}

class UnreadableStringListTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(UnreadableStringListTest, IsNullopt) {
    EXPECT_EQ(stringListFromText(QString::fromUtf16(GetParam())), std::nullopt);
}

// One element that is not a string makes the whole list unreadable: ["a",1] gives nullopt, not a
// list with just "a".
INSTANTIATE_TEST_SUITE_P(PreferenceText, UnreadableStringListTest,
                         ::testing::Values(u"", u"a", u"a, b", u"[", u"[\"a\",]", u"[1,2]",
                                           u"[\"a\",1]", u"[null]", u"[[\"a\"]]", u"{}", u"\"a\"",
                                           u"[\"a\"] x", u"@Invalid()"));

struct TypedValueCase {
    const char16_t* text;
    QVariant value;
};

class TypedValueOfTextTest : public ::testing::TestWithParam<TypedValueCase> {};

// The type matters as much as the value: "1" must come back a number, "[1]"
// a string.
TEST_P(TypedValueOfTextTest, ReadsTheTextAsTheStoreWroteIt) {
    const QVariant value = typedValueOfText(QString::fromUtf16(GetParam().text));
    // QVariant treats equal numbers of different types as equal, so an int 1260 would pass the
    // value check alone.
    EXPECT_EQ(value.typeId(), GetParam().value.typeId());
    EXPECT_EQ(value, GetParam().value);
}

// Text that fits no narrower type falls back to a string, as with "True", "1.5", "[1]" and the
// number one above the qint64 maximum. The numbers are spelled qint64(...) because a bare literal
// would give the expected QVariant the type int.
INSTANTIATE_TEST_SUITE_P(
    PreferenceText, TypedValueOfTextTest,
    ::testing::Values(TypedValueCase{u"true", true}, TypedValueCase{u"false", false},
                      TypedValueCase{u"True", QStringLiteral("True")},
                      TypedValueCase{u"1260", qint64(1260)}, TypedValueCase{u"-7", qint64(-7)},
                      TypedValueCase{u"0", qint64(0)},
                      TypedValueCase{u"9223372036854775808", QStringLiteral("9223372036854775808")},
                      TypedValueCase{u"1.5", QStringLiteral("1.5")},
                      TypedValueCase{u"[]", QStringList()},
                      TypedValueCase{u"[\"a\",\"ש\"]", QStringList{u"a"_qs, u"ש"_qs}},
                      TypedValueCase{u"[1]", QStringLiteral("[1]")},
                      TypedValueCase{u"a, b", QStringLiteral("a, b")},
                      TypedValueCase{u"", QString()}, TypedValueCase{u"he", QStringLiteral("he")}));

}  // namespace
}  // namespace tirvanel
