/*
 * Holds tables of calls on S, each with the Hebrew and the English text it must give, and runs all
 * their rows through one parameterised test. The helper call() binds a member function of S to its
 * arguments but leaves the object open; the test then supplies an S for each language and compares
 * the results. A further text therefore needs only a row, not a test body. Many rows sit at the
 * edge of a rule, such as a singular, a full round or an id that S does not know and answers with
 * a default. Plain tests at the end cover what does not fit a row: the list of praise, the
 * language itself and its choice from a stored name.
 */
#include "core/strings/strings.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace tirvanel {
namespace {

// One text of S with fixed arguments, and what it gives in each language.
struct Case {
    // The expected texts come as UTF-16 literals and are read up to their terminating null, so a
    // row can be written without a QString suffix on them. In the initialisers the name outside
    // the brackets is the member and the one inside is the parameter.
    Case(std::string name, std::function<QString(const S&)> text, const char16_t* he,
         const char16_t* en)
        : name(std::move(name)),
          text(std::move(text)),
          he(QString::fromUtf16(he)),
          en(QString::fromUtf16(en)) {}

    // Becomes part of the GoogleTest name, so it may hold only ASCII letters, digits and
    // underscores and must be unique within its table. That is why a row is called "starsMinus1"
    // and not "stars-1".
    std::string name;
    // Called once for each language with a different S, so it must not depend on an earlier call.
    std::function<QString(const S&)> text;
    QString he;
    QString en;
};

// Binds a member function of S to fixed arguments and leaves the object to be given later. A
// pointer to member carries no default arguments, so a row has to write out every argument, even
// an empty QString.
template <typename Member, typename... Args>
std::function<QString(const S&)> call(Member member, Args... args) {
    // The arguments are captured by copy because the function is stored in the table and runs long
    // after call() has returned; references to them would dangle. The object arrives as a const
    // S&, so only const members can be used here.
    return [=](const S& s) { return std::invoke(member, s, args...); };
}

// Gives readable names such as RankName/StringsCase.GivesTheTextOfEachLanguage/copper in place of
// a running index, so a single row can be picked with a test filter.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// One fixture serves all the tables; the first argument of each INSTANTIATE_TEST_SUITE_P tells
// them apart and has to be unique for this fixture.
class StringsCase : public testing::TestWithParam<Case> {};

// Both checks are EXPECT, not ASSERT, so a wrong Hebrew text does not hide a wrong English one.
TEST_P(StringsCase, GivesTheTextOfEachLanguage) {
    EXPECT_EQ(GetParam().text(S(AppLang::he)), GetParam().he);
    EXPECT_EQ(GetParam().text(S(AppLang::en)), GetParam().en);
}

INSTANTIATE_TEST_SUITE_P(
    PlainTexts, StringsCase,
    testing::Values(Case{"appName", call(&S::appName), u"טירוונל", u"Tirvanel"},
                    Case{"betaTitle", call(&S::betaTitle), u"גרסת בדיקה", u"Test version"},
                    Case{"points", call(&S::points), u"נקודות", u"points"}),
    caseName);

// Every line is led by the interface's direction mark, whatever script it
// begins in; nothing is added to an empty text.
INSTANTIATE_TEST_SUITE_P(
    ReadingOrder, StringsCase,
    testing::Values(Case{"oneLine", call(&S::inReadingOrder, u"ת without a dagesh"_qs),
                         u"\u200Fת without a dagesh", u"\u200Eת without a dagesh"},
                    Case{"twoLines", call(&S::inReadingOrder, u"a\nב"_qs), u"\u200Fa\n\u200Fב",
                         u"\u200Ea\n\u200Eב"},
                    Case{"empty", call(&S::inReadingOrder, QString()), u"", u""}),
    caseName);

// The combo text has no singular: 1 uses the same words as 3, and 1000 gets no thousands
// separator. In readingRecent the 6 and the 5 belong to the wording and only the 4 is passed in.
// The version "%1 %2" must come out untouched; filling the text with a further QString::arg after
// the value is in place would replace the markers inside the value.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StringsCase,
    testing::Values(Case{"combo3", call(&S::combo, 3), u"3 ברצף", u"3 in a row"},
                    Case{"combo1", call(&S::combo, 1), u"1 ברצף", u"1 in a row"},
                    Case{"combo1000", call(&S::combo, 1000), u"1000 ברצף", u"1000 in a row"},
                    Case{"readingStage2", call(&S::readingStage, 2), u"שלב 2", u"Stage 2"},
                    Case{"readingRecent4", call(&S::readingRecent, 4),
                         u"4 מתוך 6 האחרונות נכונות — 5 פותחות את השלב הבא",
                         u"4 of the last 6 right — 5 open the next stage"},
                    Case{"version", call(&S::version, u"1.2.0"_qs), u"גרסה 1.2.0",
                         u"Version 1.2.0"},
                    Case{"versionWithPercent", call(&S::version, u"%1 %2"_qs), u"גרסה %1 %2",
                         u"Version %1 %2"}),
    caseName);

// Only 1 has a form of its own, and the languages differ in it: Hebrew writes the number as a word
// after the noun, while English keeps the digit and drops the plural. Zero takes the plural in
// both.
INSTANTIATE_TEST_SUITE_P(
    CalendarStreak, StringsCase,
    testing::Values(Case{"zero", call(&S::calendarStreak, 0), u"0 ימים ברצף", u"0 days in a row"},
                    Case{"one", call(&S::calendarStreak, 1), u"יום אחד ברצף", u"1 day in a row"},
                    Case{"two", call(&S::calendarStreak, 2), u"2 ימים ברצף", u"2 days in a row"},
                    Case{"eleven", call(&S::calendarStreak, 11), u"11 ימים ברצף",
                         u"11 days in a row"}),
    caseName);

// A round holds 12 words, so the wording changes between 12 and 13. Up to 12 the whole number is
// asked first; beyond that the text splits it, as 20 gives 12 now and 20 - 12 = 8 in the next
// round. In Hebrew a single word is again written without a digit.
INSTANTIATE_TEST_SUITE_P(
    MarkedFirst, StringsCase,
    testing::Values(Case{"one", call(&S::markedFirst, 1), u"מילה אחת תישאל קודם",
                         u"1 word will be asked first"},
                    Case{"two", call(&S::markedFirst, 2), u"2 מילים יישאלו קודם",
                         u"2 words will be asked first"},
                    Case{"twelve", call(&S::markedFirst, 12), u"12 מילים יישאלו קודם",
                         u"12 words will be asked first"},
                    Case{"thirteen", call(&S::markedFirst, 13), u"12 יישאלו עכשיו, עוד 1 בסבב הבא",
                         u"12 asked now, 1 more in the next round"},
                    Case{"twenty", call(&S::markedFirst, 20), u"12 יישאלו עכשיו, עוד 8 בסבב הבא",
                         u"12 asked now, 8 more in the next round"}),
    caseName);

// Hebrew numbers stations with letters, tens before units: 21 is 20 + 1 and 99 is 90 + 9. By
// custom 15 and 16 are the exceptions, written 9 + 6 and 9 + 7 instead of 10 + 5 and 10 + 6. The
// rows for 0 and 100 lie just outside the lettered range and give plain digits, as English does
// throughout.
INSTANTIATE_TEST_SUITE_P(StationNumber, StringsCase,
                         testing::Values(Case{"n1", call(&S::stationNumber, 1), u"א", u"1"},
                                         Case{"n10", call(&S::stationNumber, 10), u"י", u"10"},
                                         Case{"n15", call(&S::stationNumber, 15), u"טו", u"15"},
                                         Case{"n16", call(&S::stationNumber, 16), u"טז", u"16"},
                                         Case{"n21", call(&S::stationNumber, 21), u"כא", u"21"},
                                         Case{"n99", call(&S::stationNumber, 99), u"צט", u"99"},
                                         Case{"n100", call(&S::stationNumber, 100), u"100", u"100"},
                                         Case{"n0", call(&S::stationNumber, 0), u"0", u"0"}),
                         caseName);

// Titles of their own exist for 1, 2 and 3 stars. A number outside the range, above or below, must
// give the text for 0 stars, so a wrong count never reads as praise.
INSTANTIATE_TEST_SUITE_P(
    ResultTitle, StringsCase,
    testing::Values(Case{"stars3", call(&S::resultTitle, 3), u"מושלם", u"Perfect"},
                    Case{"stars2", call(&S::resultTitle, 2), u"יפה מאוד", u"Very good"},
                    Case{"stars1", call(&S::resultTitle, 1), u"עבר", u"Passed"},
                    Case{"stars0", call(&S::resultTitle, 0), u"עוד סיבוב?", u"One more round?"},
                    Case{"stars4", call(&S::resultTitle, 4), u"עוד סיבוב?", u"One more round?"},
                    Case{"starsMinus1", call(&S::resultTitle, -1), u"עוד סיבוב?",
                         u"One more round?"}),
    caseName);

// An id without a match gives the diamond name, and so does an empty one. Ids are compared with
// their case, so "Gold" counts as unknown. A new rank that is missing from S would thus show up as
// diamond and not as an error.
INSTANTIATE_TEST_SUITE_P(
    RankName, StringsCase,
    testing::Values(Case{"copper", call(&S::rankName, u"copper"_qs), u"נחושת", u"Copper"},
                    Case{"bronze", call(&S::rankName, u"bronze"_qs), u"ברונזה", u"Bronze"},
                    Case{"silver", call(&S::rankName, u"silver"_qs), u"כסף", u"Silver"},
                    Case{"gold", call(&S::rankName, u"gold"_qs), u"זהב", u"Gold"},
                    Case{"platinum", call(&S::rankName, u"platinum"_qs), u"פלטינה", u"Platinum"},
                    Case{"sapphire", call(&S::rankName, u"sapphire"_qs), u"ספיר", u"Sapphire"},
                    Case{"ruby", call(&S::rankName, u"ruby"_qs), u"אודם", u"Ruby"},
                    Case{"diamond", call(&S::rankName, u"diamond"_qs), u"יהלום", u"Diamond"},
                    Case{"unknown", call(&S::rankName, u"emerald"_qs), u"יהלום", u"Diamond"},
                    Case{"empty", call(&S::rankName, QString()), u"יהלום", u"Diamond"},
                    Case{"capitalised", call(&S::rankName, u"Gold"_qs), u"יהלום", u"Diamond"}),
    caseName);

// The fallback here is the sicha, for an unknown kind as well as an empty one, so S never returns
// an empty label for these rows.
INSTANTIATE_TEST_SUITE_P(
    TextKind, StringsCase,
    testing::Values(Case{"igeres", call(&S::textKind, u"igeres"_qs), u"איגרת קודש",
                         u"Igros Kodesh"},
                    Case{"maamar", call(&S::textKind, u"maamar"_qs), u"מאמר", u"Maamar"},
                    Case{"sicha", call(&S::textKind, u"sicha"_qs), u"שיחה", u"Sicha"},
                    Case{"unknown", call(&S::textKind, u"letter"_qs), u"שיחה", u"Sicha"},
                    Case{"empty", call(&S::textKind, QString()), u"שיחה", u"Sicha"}),
    caseName);

// The ids are not the texts shown: "loshnKoydesh" is displayed as "Lashon Hakodesh" in English.
// The spelling of a label can change without touching the id that selects it. An unknown kind
// reads as Yiddish.
INSTANTIATE_TEST_SUITE_P(
    GlossKind, StringsCase,
    testing::Values(Case{"yiddish", call(&S::glossKind, u"yiddish"_qs), u"יידיש", u"Yiddish"},
                    Case{"loshnKoydesh", call(&S::glossKind, u"loshnKoydesh"_qs), u"לשון הקודש",
                         u"Lashon Hakodesh"},
                    Case{"aramaic", call(&S::glossKind, u"aramaic"_qs), u"ארמית", u"Aramaic"},
                    Case{"abbreviation", call(&S::glossKind, u"abbreviation"_qs), u"ראשי תיבות",
                         u"Abbreviation"},
                    Case{"phrase", call(&S::glossKind, u"phrase"_qs), u"ביטוי", u"Phrase"},
                    Case{"unknown", call(&S::glossKind, u"latin"_qs), u"יידיש", u"Yiddish"}),
    caseName);

// Stage 4 shares its text with numbers outside the range, so 0 and 9 give it too. The letter pairs
// in stage 2 are the subject of the stage and stay in Hebrew script in the English text.
INSTANTIATE_TEST_SUITE_P(
    ReadingStageName, StringsCase,
    testing::Values(Case{"stage1", call(&S::readingStageName, 1), u"תנועה אחת", u"Single vowels"},
                    Case{"stage2", call(&S::readingStageName, 2), u"צירופים: וי, יי",
                         u"Combinations: וי, יי"},
                    Case{"stage3", call(&S::readingStageName, 3), u"מילים ארוכות", u"Long words"},
                    Case{"stage4", call(&S::readingStageName, 4), u"משפטים מהשיחה",
                         u"Sentences from the sicha"},
                    Case{"stage0", call(&S::readingStageName, 0), u"משפטים מהשיחה",
                         u"Sentences from the sicha"},
                    Case{"stage9", call(&S::readingStageName, 9), u"משפטים מהשיחה",
                         u"Sentences from the sicha"}),
    caseName);

// A text's own title, as a bundle would give it for a text not known to S.
const QString kShemosId = u"tx_shemos_5752"_qs;
// Paired with an id that S has no name for, this title must come back unchanged in both languages,
// Hebrew script included. Paired with a known id it must be ignored.
const QString kShemosWork = u"משיחות ש\"פ שמות ה'תשנ\"ב"_qs;

// The name is chosen in three steps: a known id gives the name built into S, then the title passed
// in is used as it stands, and last comes Bereishis. A title of blanks counts as none, so the two
// spaces lead to Bereishis and not to an empty-looking label.
INSTANTIATE_TEST_SUITE_P(
    TextShortName, StringsCase,
    testing::Values(
        Case{"bereishis", call(&S::textShortName, u"tx_bereishis_5752"_qs, QString()),
             u"ש\"פ בראשית", u"Bereishis"},
        Case{"lechLecha", call(&S::textShortName, u"tx_lech_lecha_5752"_qs, QString()),
             u"ש\"פ לך לך", u"Lech Lecha"},
        Case{"vayeira", call(&S::textShortName, u"tx_vayeira_5751"_qs, QString()), u"ש\"פ וירא",
             u"Vayeira"},
        Case{"noach", call(&S::textShortName, u"tx_noach_5752"_qs, QString()), u"ש\"פ נח",
             u"Noach"},
        Case{"chayeiSarah", call(&S::textShortName, u"tx_chayei_sarah_5752"_qs, QString()),
             u"ש\"פ חיי שרה", u"Chayei Sarah"},
        Case{"toldos", call(&S::textShortName, u"tx_toldos_5752"_qs, QString()), u"ש\"פ תולדות",
             u"Toldos"},
        Case{"knownIdIgnoresTitle", call(&S::textShortName, u"tx_vayeira_5751"_qs, kShemosWork),
             u"ש\"פ וירא", u"Vayeira"},
        Case{"unknownIdWithTitle", call(&S::textShortName, kShemosId, kShemosWork),
             u"משיחות ש\"פ שמות ה'תשנ\"ב", u"משיחות ש\"פ שמות ה'תשנ\"ב"},
        Case{"unknownIdWithLatinTitle", call(&S::textShortName, kShemosId, u"Likkutei Sichos"_qs),
             u"Likkutei Sichos", u"Likkutei Sichos"},
        Case{"unknownIdWithoutTitle", call(&S::textShortName, kShemosId, QString()), u"ש\"פ בראשית",
             u"Bereishis"},
        Case{"unknownIdWithBlankTitle", call(&S::textShortName, kShemosId, u"  "_qs),
             u"ש\"פ בראשית", u"Bereishis"},
        Case{"emptyId", call(&S::textShortName, QString(), QString()), u"ש\"פ בראשית",
             u"Bereishis"}),
    caseName);

// Follows the same three steps as the short name, but with the year. The Hebrew years are sums of
// letters after the thousands: 400 + 300 + 50 + 2 = 752, and for Vayeira 400 + 50 + 300 + 1 = 751,
// where the letters for 50 and 300 stand in the other order. The expected Hebrew names also differ
// in their opening word: Noach, Chayei Sarah and Toldos go without the one that the other three
// known texts have.
INSTANTIATE_TEST_SUITE_P(
    SichaName, StringsCase,
    testing::Values(Case{"bereishis", call(&S::sichaName, u"tx_bereishis_5752"_qs, QString()),
                         u"משיחות ש\"פ בראשית ה'תשנ\"ב", u"Shabbos Parshas Bereishis 5752"},
                    Case{"lechLecha", call(&S::sichaName, u"tx_lech_lecha_5752"_qs, QString()),
                         u"משיחות ש\"פ לך לך ה'תשנ\"ב", u"Shabbos Parshas Lech Lecha 5752"},
                    Case{"vayeira", call(&S::sichaName, u"tx_vayeira_5751"_qs, QString()),
                         u"משיחות ש\"פ וירא ה'תנש\"א", u"Shabbos Parshas Vayeira 5751"},
                    Case{"noach", call(&S::sichaName, u"tx_noach_5752"_qs, QString()),
                         u"ש\"פ נח ה'תשנ\"ב", u"Shabbos Parshas Noach 5752"},
                    Case{"chayeiSarah", call(&S::sichaName, u"tx_chayei_sarah_5752"_qs, QString()),
                         u"ש\"פ חיי שרה ה'תשנ\"ב", u"Shabbos Parshas Chayei Sarah 5752"},
                    Case{"toldos", call(&S::sichaName, u"tx_toldos_5752"_qs, QString()),
                         u"ש\"פ תולדות ה'תשנ\"ב", u"Shabbos Parshas Toldos 5752"},
                    Case{"knownIdIgnoresTitle",
                         call(&S::sichaName, u"tx_lech_lecha_5752"_qs, kShemosWork),
                         u"משיחות ש\"פ לך לך ה'תשנ\"ב", u"Shabbos Parshas Lech Lecha 5752"},
                    Case{"unknownIdWithTitle", call(&S::sichaName, kShemosId, kShemosWork),
                         u"משיחות ש\"פ שמות ה'תשנ\"ב", u"משיחות ש\"פ שמות ה'תשנ\"ב"},
                    Case{"unknownIdWithoutTitle", call(&S::sichaName, kShemosId, QString()),
                         u"משיחות ש\"פ בראשית ה'תשנ\"ב", u"Shabbos Parshas Bereishis 5752"},
                    Case{"unknownIdWithBlankTitle", call(&S::sichaName, kShemosId, u" "_qs),
                         u"משיחות ש\"פ בראשית ה'תשנ\"ב", u"Shabbos Parshas Bereishis 5752"}),
    caseName);

// The study, game and results texts that take arguments: the round size of 12
// decides the another-round text, and a lemma keeps its own direction.
INSTANTIATE_TEST_SUITE_P(
    StudyAndGame, StringsCase,
    testing::Values(
        Case{"dictionaryForm", call(&S::dictionaryForm, u"זאָגן"_qs),
             u"צורת מילון: \u2068זאָגן\u2069", u"dictionary form: \u2068זאָגן\u2069"},
        Case{"section", call(&S::section, u"ג"_qs), u"סעיף ג", u"Section ג"},
        Case{"nextRound28", call(&S::nextRound, 28), u"סבב נוסף · עוד 28 מילים",
             u"Another round · 28 more words"},
        Case{"nextRound13", call(&S::nextRound, 13), u"סבב נוסף · עוד 13 מילים",
             u"Another round · 13 more words"},
        Case{"nextRound12", call(&S::nextRound, 12), u"סבב נוסף · 12 המילים האחרונות",
             u"Another round · last 12 words"},
        Case{"nextRound10", call(&S::nextRound, 10), u"סבב נוסף · 10 המילים האחרונות",
             u"Another round · last 10 words"},
        Case{"coverage", call(&S::coverage, 12, 40), u"נשאלו 12 מתוך 40 המילים בקטע",
             u"12 of the 40 words in this passage asked"},
        Case{"best", call(&S::best, 120), u"השיא: 120", u"best: 120"},
        Case{"unlocked", call(&S::unlockedPassage, 4), u"קטע 4 נפתח!", u"Passage 4 unlocked!"},
        Case{"resultLine0", call(&S::resultLine, 0),
             u"50% פותחים את הקטע הבא. המילים שלמדתם נשארות.",
             u"50% opens the next passage. The words you learned stay."},
        Case{"resultLine3", call(&S::resultLine, 3), u"קראתם את הקטע והבנתם אותו.",
             u"You read the passage and understood it."},
        Case{"shareCardTitle", call(&S::shareCardTitle, 7), u"סיימתי את קטע 7",
             u"I finished passage 7"},
        Case{"sharePoints", call(&S::sharePoints, 96), u"96 נקודות", u"96 points"},
        Case{"shareText2", call(&S::shareResultText, 3, 2, u"https://example.org"_qs),
             u"סיימתי את קטע 3 בטירוונל ⭐⭐\n\nלומדים להבין שיחה של הרבי מלך המשיח שליט״א "
             u"ביידיש, במקור.\n\nhttps://example.org",
             u"I finished passage 3 in Tirvanel ⭐⭐\n\nLearning to understand the Rebbe's sichos "
             u"in the original Yiddish.\n\nhttps://example.org"},
        Case{"shareText0", call(&S::shareResultText, 1, 0, u"s"_qs),
             u"סיימתי את קטע 1 בטירוונל \n\nלומדים להבין שיחה של הרבי מלך המשיח שליט״א ביידיש, "
             u"במקור.\n\ns",
             u"I finished passage 1 in Tirvanel \n\nLearning to understand the Rebbe's sichos in "
             u"the original Yiddish.\n\ns"}),
    caseName);

// Comparing whole lists fixes the number and the order of the texts, so adding, dropping or moving
// one in either language fails here.
TEST(StringsPraise, FiveTextsInEachLanguage) {
    EXPECT_EQ(S(AppLang::he).praise(),
              (QStringList{u"נכון!"_qs, u"יפה!"_qs, u"מצוין!"_qs, u"בדיוק!"_qs, u"כל הכבוד!"_qs}));
    EXPECT_EQ(S(AppLang::en).praise(), (QStringList{u"Correct!"_qs, u"Nice!"_qs, u"Excellent!"_qs,
                                                    u"Exactly!"_qs, u"Well done!"_qs}));
}

TEST(StringsLanguage, TellsItsLanguage) {
    // An S made without a language is Hebrew, and the comparison with S(AppLang::he) further down
    // shows that it equals one made so explicitly.
    EXPECT_EQ(S().lang(), AppLang::he);
    EXPECT_EQ(S(AppLang::he).langName(), u"he"_qs);
    EXPECT_EQ(S(AppLang::en).langName(), u"en"_qs);
    EXPECT_TRUE(S(AppLang::he).rightToLeft());
    EXPECT_FALSE(S(AppLang::en).rightToLeft());
    EXPECT_EQ(S(), S(AppLang::he));
    EXPECT_NE(S(AppLang::he), S(AppLang::en));
}

// Uses the app's name as a probe, since it differs between the languages. A foreign code, a null
// string and "EN" in capitals all lead to Hebrew, so only the exact lower-case "en" selects
// English.
TEST(StringsLanguage, StoredLanguageOtherThanEnGivesHebrewTexts) {
    for (const QString& stored : {u"de"_qs, QString(), u"EN"_qs}) {
        EXPECT_EQ(S(appLangFromName(stored)).appName(), u"טירוונל"_qs) << stored.toStdString();
    }
    // The counter-check: without it, a lookup that always answered Hebrew would pass the loop
    // above.
    EXPECT_EQ(S(appLangFromName(u"en"_qs)).appName(), u"Tirvanel"_qs);
}

}  // namespace
}  // namespace tirvanel
