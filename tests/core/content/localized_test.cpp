/*
 * Checks a Localized, a pair of optional Hebrew and English texts: which text a language gets,
 * when two values are equal, how they hash, and how they are read from JSON and through Qt
 * properties. The four constants cover each combination of present and absent text and serve as
 * both inputs and expected values. They are const and no test changes shared state, so the tests
 * can run in any order.
 */
#include "content_test_support.h"

#include "core/content/localized.h"

#include <QMetaProperty>
#include <QSet>
#include <unordered_set>

namespace tirvanel::test {
namespace {

const Localized both{.he = u"שלום"_qs, .en = u"hello"_qs};
const Localized heOnly{.he = u"שלום"_qs, .en = std::nullopt};
const Localized enOnly{.he = std::nullopt, .en = u"hello"_qs};
const Localized neither{};

TEST(LocalizedTest, OfPrefersTheLanguageAndFallsBackToTheOther) {
    EXPECT_EQ(both.of(AppLang::he), u"שלום"_qs);
    EXPECT_EQ(both.of(AppLang::en), u"hello"_qs);
    EXPECT_EQ(heOnly.of(AppLang::en), u"שלום"_qs);
    EXPECT_EQ(heOnly.of(AppLang::he), u"שלום"_qs);
    EXPECT_EQ(enOnly.of(AppLang::he), u"hello"_qs);
    EXPECT_EQ(neither.of(AppLang::he), std::nullopt);
    EXPECT_EQ(neither.of(AppLang::en), std::nullopt);
}

TEST(LocalizedTest, StringFormIsHebrewThenEnglishThenEmpty) {
    EXPECT_EQ(both.toString(), u"שלום"_qs);
    EXPECT_EQ(heOnly.toString(), u"שלום"_qs);
    EXPECT_EQ(enOnly.toString(), u"hello"_qs);
    EXPECT_EQ(neither.toString(), u""_qs);
    EXPECT_TRUE(neither.toString().isEmpty());
}

TEST(LocalizedTest, EqualWhenBothTextsAreEqual) {
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(both, (Localized{.he = u"שלום"_qs, .en = u"hello"_qs}));
    EXPECT_NE(both, (Localized{.he = u"שלום"_qs, .en = u"hi"_qs}));  // same he, other en
    EXPECT_NE(both, heOnly);
    EXPECT_EQ(neither, Localized());
    // An absent text is not an empty one.
    EXPECT_NE(neither, (Localized{.he = u""_qs, .en = std::nullopt}));
}

TEST(LocalizedTest, HashAgreesWithEqualityInSets) {
    QSet<Localized> set{both, heOnly, enOnly, neither};
    EXPECT_EQ(set.size(), 4);
    // Both inserts equal a member already in the set, so the size stays at 4; a hash that differed
    // for equal values could let them in twice.
    set.insert(Localized{.he = u"שלום"_qs, .en = u"hello"_qs});
    set.insert(Localized{});
    EXPECT_EQ(set.size(), 4);
    EXPECT_TRUE(set.contains(Localized{.he = u"שלום"_qs, .en = std::nullopt}));
    EXPECT_FALSE(set.contains(Localized{.he = u"שלום"_qs, .en = u"hi"_qs}));
    EXPECT_EQ(qHash(both, 7), qHash(Localized{.he = u"שלום"_qs, .en = u"hello"_qs}, 7));

    std::unordered_set<Localized> standard{both, both, heOnly};
    EXPECT_EQ(standard.size(), 2U);
}

TEST(LocalizedTest, FromJson) {
    EXPECT_EQ(Localized::fromJson(parse("null")), neither);
    EXPECT_EQ(Localized::fromJson(parse("{}")), neither);
    EXPECT_EQ(Localized::fromJson(parse(R"({"he": null, "en": "hello"})")), enOnly);
    // The unknown key "fr" is skipped, so its number causes no type error.
    EXPECT_EQ(Localized::fromJson(parse(R"({"he": "שלום", "en": "hello", "fr": 1})")), both);
    EXPECT_TRUE(Localized::fromJson(parse("{}")).isEmpty());
}

TEST(LocalizedTest, GadgetPropertiesReadEmptyForAbsent) {
    const QMetaObject& meta = Localized::staticMetaObject;
    const QMetaProperty he = meta.property(meta.indexOfProperty("he"));
    const QMetaProperty en = meta.property(meta.indexOfProperty("en"));
    ASSERT_TRUE(he.isValid());
    ASSERT_TRUE(en.isValid());
    EXPECT_EQ(he.readOnGadget(&heOnly).toString(), u"שלום"_qs);
    // Unlike of(), the property does not fall back: en reads as an empty string although he holds
    // a text.
    EXPECT_EQ(en.readOnGadget(&heOnly).toString(), u""_qs);
}

}  // namespace
}  // namespace tirvanel::test
