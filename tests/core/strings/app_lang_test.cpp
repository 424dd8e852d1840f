/*
 * Checks that a stored language name selects English just for the exact text "en", that the other
 * values tried, the empty string and "EN" among them, give Hebrew, and that both languages survive
 * the way to a name and back.
 */
#include "core/strings/app_lang.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace tirvanel {
namespace {

struct LangCase {
    // Used in the test name, where the stored value itself would not do: it can be empty or
    // contain a space.
    const char* name;
    QString stored;
    AppLang lang;
};

// The quotes make an empty value and the trailing space of "en " visible in failure output.
void PrintTo(const LangCase& c, std::ostream* out) {
    *out << '"' << c.stored.toStdString() << '"';
}

class AppLangFromName : public testing::TestWithParam<LangCase> {};

TEST_P(AppLangFromName, OnlyEnSelectsEnglish) {
    EXPECT_EQ(appLangFromName(GetParam().stored), GetParam().lang);
}

INSTANTIATE_TEST_SUITE_P(Stored, AppLangFromName,
                         testing::Values(LangCase{"en", u"en"_qs, AppLang::en},
                                         LangCase{"he", u"he"_qs, AppLang::he},
                                         LangCase{"de", u"de"_qs, AppLang::he},
                                         LangCase{"empty", QString(), AppLang::he},
                                         LangCase{"upperEN", u"EN"_qs, AppLang::he},
                                         LangCase{"enWithSpace", u"en "_qs, AppLang::he}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppLangName, RoundTrips) {
    for (const AppLang lang : {AppLang::he, AppLang::en}) {
        EXPECT_EQ(appLangFromName(appLangName(lang)), lang);
    }
    EXPECT_EQ(appLangName(AppLang::he), u"he"_qs);
    EXPECT_EQ(appLangName(AppLang::en), u"en"_qs);
}

}  // namespace
}  // namespace tirvanel
