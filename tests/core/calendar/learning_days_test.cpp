/*
 * Checks the conversion between a stored list of date strings and a set of learning days, in both
 * directions. Reading yields the dates it could accept together with an intact flag, and writing
 * gives sorted, zero-padded text.
 */
#include "core/calendar/learning_days.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

TEST(LearningDays, OutOfOrderListIsReadAsASetAndWrittenSorted) {
    // Disorder and the repeated 2025-06-13 do not count as damage: five strings become four dates
    // and the value stays intact.
    const QStringList stored{u"2025-06-13"_qs, u"2024-12-31"_qs, u"2025-06-11"_qs, u"2025-06-13"_qs,
                             u"2025-01-01"_qs};
    const Loaded<LearningDays> loaded = learningDaysFromStored(stored);
    EXPECT_TRUE(loaded.intact);
    EXPECT_EQ(loaded.value, (LearningDays{QDate(2024, 12, 31), QDate(2025, 1, 1),
                                          QDate(2025, 6, 11), QDate(2025, 6, 13)}));
    EXPECT_EQ(
        learningDaysToStored(loaded.value),
        (QStringList{u"2024-12-31"_qs, u"2025-01-01"_qs, u"2025-06-11"_qs, u"2025-06-13"_qs}));
}

TEST(LearningDays, EmptyListIsAnIntactEmptySet) {
    const Loaded<LearningDays> loaded = learningDaysFromStored({});
    EXPECT_TRUE(loaded.intact);
    EXPECT_TRUE(loaded.value.empty());
    EXPECT_TRUE(learningDaysToStored({}).isEmpty());
}

TEST(LearningDays, WritesFourDigitYearsAndPaddedFields) {
    EXPECT_EQ(learningDaysToStored({QDate(1999, 1, 2), QDate(2100, 10, 30)}),
              (QStringList{u"1999-01-02"_qs, u"2100-10-30"_qs}));
}

class BadStoredEntry : public ::testing::TestWithParam<QString> {};

// An entry that is not exactly "YYYY-MM-DD" is dropped, the good ones stay,
// and the value is marked so that the raw list is kept aside.
TEST_P(BadStoredEntry, IsSkippedAndMarksTheValueNotIntact) {
    // The bad entry sits between two good ones, so reading has to carry on after it.
    const Loaded<LearningDays> loaded =
        learningDaysFromStored({u"2025-06-11"_qs, GetParam(), u"2025-06-12"_qs});
    EXPECT_FALSE(loaded.intact);
    EXPECT_EQ(loaded.value, (LearningDays{QDate(2025, 6, 11), QDate(2025, 6, 12)}));
}

// Shape alone is not enough: 2025-02-29 has the right form, but 2025 is no leap year. The entry
// with a plus sign has the right length, yet its year is not four digits.
INSTANTIATE_TEST_SUITE_P(Entries, BadStoredEntry,
                         ::testing::Values(u""_qs, u"garbage"_qs, u"2025-6-11"_qs, u"2025-06-1"_qs,
                                           u"2025-13-01"_qs, u"2025-02-29"_qs,
                                           u"2025-06-11T00:00:00Z"_qs, u" 2025-06-11"_qs,
                                           u"2025/06/11"_qs, u"+025-06-11"_qs,
                                           // full-width digits are digits to Unicode
                                           u"\uFF12\uFF10\uFF12\uFF15-06-11"_qs));

}  // namespace
}  // namespace tirvanel
