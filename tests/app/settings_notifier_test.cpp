/*
 * Checks that settings survive a round trip through a preference store. A SettingsNotifier reads
 * the store when it is built, so a second one over the same store plays the part of the next
 * start. Values it cannot use are replaced by defaults and copied under the key with ".unreadable"
 * added, and setters refuse what a later read would reject. Many tests therefore set or plant a
 * value, build a notifier, and compare both its settings and the raw text in the store. The last
 * tests cover session overrides, the strings that follow the language, and a place entered by the
 * user.
 */
#include "app/state/settings_notifier.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/strings_provider.h"
#include "core/calendar/custom_place.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace tirvanel {
namespace {

TEST(SettingsNotifier, AnEmptyStoreGivesTheDefaults) {
    MemoryPreferenceStore store;
    SettingsNotifier notifier(&store);
    // This compares with the struct's own defaults and would still pass if one of them changed;
    // the literal values below pin them down.
    EXPECT_EQ(notifier.settings(), Settings{});
    EXPECT_EQ(notifier.settings().lang, AppLang::he);
    EXPECT_EQ(notifier.settings().cityId, u"brooklyn");
    EXPECT_TRUE(notifier.settings().sound);
    EXPECT_TRUE(notifier.settings().celebrations);
    EXPECT_FALSE(notifier.settings().reminder);
    // Minutes since midnight: 1200 / 60 is 20, so eight in the evening.
    EXPECT_EQ(notifier.settings().reminderMinutes, 1200);
    EXPECT_EQ(notifier.settings().theme, ThemeMode::system);
    EXPECT_FALSE(notifier.reminderAsked());
    EXPECT_TRUE(notifier.rightToLeft());
}

struct StoredLangCase {
    QString stored;
    AppLang expected;
};

class StoredLang : public ::testing::TestWithParam<StoredLangCase> {};

// The match is exact and case-sensitive: "EN" falls back to Hebrew just as "de" and the empty text
// do.
TEST_P(StoredLang, OnlyEnSelectsEnglish) {
    MemoryPreferenceStore store;
    store.setString(u"lang"_qs, GetParam().stored);
    EXPECT_EQ(SettingsNotifier(&store).settings().lang, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredLang,
                         ::testing::Values(StoredLangCase{u"en"_qs, AppLang::en},
                                           StoredLangCase{u"he"_qs, AppLang::he},
                                           StoredLangCase{u"EN"_qs, AppLang::he},
                                           StoredLangCase{u"de"_qs, AppLang::he},
                                           StoredLangCase{u""_qs, AppLang::he}));

TEST(SettingsNotifier, ReadsStoredValuesAndKeepsAnUnknownCity) {
    MemoryPreferenceStore store;
    store.setString(u"cityId"_qs, u"atlantis"_qs);
    store.setBoolean(u"sound"_qs, false);
    store.setBoolean(u"reminder"_qs, true);
    store.setInteger(u"reminderMinutes"_qs, 450);
    store.setString(u"theme"_qs, u"dark"_qs);
    // Taken by value, because the notifier is a temporary that is gone at the end of this
    // statement.
    const Settings settings = SettingsNotifier(&store).settings();
    // An id that is not in the city table is kept as stored and not replaced by the default id.
    EXPECT_EQ(settings.cityId, u"atlantis");
    EXPECT_FALSE(settings.sound);
    EXPECT_TRUE(settings.reminder);
    EXPECT_EQ(settings.reminderMinutes, 450);
    EXPECT_EQ(settings.theme, ThemeMode::dark);
}

TEST(SettingsNotifier, UnreadableValuesTakeDefaultsAndAreKeptAside) {
    MemoryPreferenceStore store;
    // setRaw plants text as it stands, here words that do not parse as the boolean and the integer
    // their keys call for.
    store.setRaw(u"sound"_qs, u"loud"_qs);
    store.setRaw(u"reminderMinutes"_qs, u"eight"_qs);
    SettingsNotifier notifier(&store);
    EXPECT_TRUE(notifier.settings().sound);
    EXPECT_EQ(notifier.settings().reminderMinutes, 1200);
    EXPECT_EQ(store.raw(u"sound.unreadable"_qs), u"loud");
    EXPECT_EQ(store.raw(u"reminderMinutes.unreadable"_qs), u"eight");

    // The learner's next change replaces the value; the copy stays.
    notifier.setSound(false);
    EXPECT_EQ(store.boolean(u"sound"_qs), false);
    EXPECT_EQ(store.raw(u"sound.unreadable"_qs), u"loud");
}

TEST(SettingsNotifier, EverySetterWritesItsKeyAndSignals) {
    MemoryPreferenceStore store;
    SettingsNotifier notifier(&store);
    QSignalSpy lang(&notifier, &SettingsNotifier::langChanged);
    QSignalSpy theme(&notifier, &SettingsNotifier::themeChanged);
    QSignalSpy city(&notifier, &SettingsNotifier::cityChanged);
    QSignalSpy reminder(&notifier, &SettingsNotifier::reminderChanged);
    QSignalSpy readingSize(&notifier, &SettingsNotifier::readingSizeChanged);

    // These values differ from the defaults checked above (en against he, light against system,
    // 615 against 1200), so a setter that did nothing would show up below.
    notifier.setLang(AppLang::en);
    notifier.setTheme(ThemeMode::light);
    notifier.setSound(false);
    notifier.setCelebrations(false);
    notifier.setCity(u"jerusalem"_qs);
    notifier.setReminder(true);
    notifier.setReminderMinutes(615);
    notifier.setReadingSize(ReadingSize::largest);

    EXPECT_EQ(store.string(u"lang"_qs), u"en");
    EXPECT_EQ(store.string(u"theme"_qs), u"light");
    EXPECT_EQ(store.boolean(u"sound"_qs), false);
    EXPECT_EQ(store.boolean(u"celebrations"_qs), false);
    EXPECT_EQ(store.string(u"cityId"_qs), u"jerusalem");
    EXPECT_EQ(store.boolean(u"reminder"_qs), true);
    EXPECT_EQ(store.integer(u"reminderMinutes"_qs), 615);
    EXPECT_EQ(store.string(u"readingSize"_qs), u"largest");
    EXPECT_EQ(readingSize.count(), 1);
    EXPECT_EQ(notifier.readingSizeName(), u"largest");
    EXPECT_EQ(lang.count(), 1);
    EXPECT_EQ(theme.count(), 1);
    EXPECT_EQ(city.count(), 1);
    // Two, because setReminder and setReminderMinutes share one signal.
    EXPECT_EQ(reminder.count(), 2);
    EXPECT_FALSE(notifier.rightToLeft());

    // A fresh read of the same store sees every change.
    Settings expected;
    expected.lang = AppLang::en;
    expected.theme = ThemeMode::light;
    expected.sound = false;
    expected.celebrations = false;
    expected.cityId = u"jerusalem"_qs;
    expected.reminder = true;
    expected.reminderMinutes = 615;
    expected.readingSize = ReadingSize::largest;
    // Compares the whole struct, so a setting that was changed in memory but lost in the store
    // fails here even without a check of its own.
    EXPECT_EQ(SettingsNotifier(&store).settings(), expected);
}

// One setter call, and whether the next start reads it back as it was set.
struct SetterCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char* name;
    std::function<bool(SettingsNotifier&)> set;
    // What the setter must return. False also means that memory, store and signals stay as they
    // were.
    bool accepted;
};

// Without this GoogleTest would have no readable form for a row, as a std::function cannot be
// printed.
void PrintTo(const SetterCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsSetter : public ::testing::TestWithParam<SetterCase> {};

// What is held in memory is what a restart reads back: a setter refuses a
// value the reader would replace by its default.
TEST_P(SettingsSetter, HoldsOnlyWhatTheNextStartReadsBack) {
    MemoryPreferenceStore store;
    // Valid values that differ from the defaults. A refused setter must leave en, light and 450 in
    // place; had the store started empty, keeping the old value and falling back to the default
    // would look the same.
    store.setString(u"lang"_qs, u"en"_qs);
    store.setString(u"theme"_qs, u"light"_qs);
    store.setInteger(u"reminderMinutes"_qs, 450);
    SettingsNotifier notifier(&store);
    // A copy, so that it still holds the old state after the setter has run.
    const Settings before = notifier.settings();
    QSignalSpy lang(&notifier, &SettingsNotifier::langChanged);
    QSignalSpy theme(&notifier, &SettingsNotifier::themeChanged);
    QSignalSpy reminder(&notifier, &SettingsNotifier::reminderChanged);

    EXPECT_EQ(GetParam().set(notifier), GetParam().accepted);
    // The second notifier is the next start. Building it also reads the store again, so a value
    // written but not readable would be put aside here and caught by the key check at the end.
    EXPECT_EQ(SettingsNotifier(&store).settings(), notifier.settings());
    if (!GetParam().accepted) {
        EXPECT_EQ(notifier.settings(), before);
        EXPECT_EQ(lang.count() + theme.count() + reminder.count(), 0);
        EXPECT_EQ(store.raw(u"lang"_qs), u"en");
        EXPECT_EQ(store.raw(u"theme"_qs), u"light");
        EXPECT_EQ(store.raw(u"reminderMinutes"_qs), u"450");
    } else {
        // An accepted row must therefore set something other than the starting state: a row that
        // set English again would fail here.
        EXPECT_NE(notifier.settings(), before);
    }
    // Nothing was kept aside: every value written reads back.
    for (const QString& key : store.keys()) {
        EXPECT_FALSE(key.contains(u".unreadable")) << key.toStdString();
    }
}

SetterCase langCase(const char* name, const QString& value, bool accepted) {
    // The lambda captures the text by value. It runs long after the table is built, when the
    // temporary that the reference was bound to is gone.
    return {name, [value](SettingsNotifier& n) { return n.setLang(value); }, accepted};
}

SetterCase themeCase(const char* name, const QString& value, bool accepted) {
    return {name, [value](SettingsNotifier& n) { return n.setTheme(value); }, accepted};
}

SetterCase minutesCase(const char* name, int value, bool accepted) {
    return {name, [value](SettingsNotifier& n) { return n.setReminderMinutes(value); }, accepted};
}

SetterCase readingSizeCase(const char* name, const QString& value, bool accepted) {
    return {name, [value](SettingsNotifier& n) { return n.setReadingSize(value); }, accepted};
}

SetterCase cityCase(const char* name, const QString& value) {
    return {name,
            [value](SettingsNotifier& n) {
                // The result comes from the lambda and not from setCity, so a city row checks that
                // the id is held and read back, not that it is accepted.
                n.setCity(value);
                return true;
            },
            true};
}

// The minutes rows sit on both edges of a day: 0 is midnight, 23 * 60 + 59 = 1439 is the last
// minute, and 1440 would already be the next midnight. The names are matched with their case, so
// "Dark" and "Largest" are refused. To add a setting, give it a helper above and at least one
// accepted and one refused row.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsSetter,
    ::testing::Values(
        langCase("LangHe", u"he"_qs, true), langCase("LangFr", u"fr"_qs, false),
        langCase("LangUpperCaseEn", u"EN"_qs, false), langCase("LangEmpty", u""_qs, false),
        themeCase("ThemeDark", u"dark"_qs, true), themeCase("ThemeSystem", u"system"_qs, true),
        themeCase("ThemePurple", u"purple"_qs, false),
        themeCase("ThemeCapitalised", u"Dark"_qs, false), minutesCase("MinutesMidnight", 0, true),
        minutesCase("MinutesLastOfTheDay", 1439, true),
        minutesCase("MinutesNextMidnight", 1440, false), minutesCase("MinutesNegative", -1, false),
        minutesCase("MinutesFarOut", 20000, false), cityCase("CityInTheTable", u"jerusalem"_qs),
        // Read back as stored, and counted as Brooklyn both times.
        cityCase("CityNotInTheTable", u"atlantis"_qs),
        readingSizeCase("ReadingSizeLarge", u"large"_qs, true),
        readingSizeCase("ReadingSizeLargest", u"largest"_qs, true),
        readingSizeCase("ReadingSizeCapitalised", u"Largest"_qs, false),
        readingSizeCase("ReadingSizeFactor", u"1.5"_qs, false)),
    [](const auto& info) { return std::string(info.param.name); });

// A stored place one degree past the pole.
const QString kPlaceAtTheNorthPole =
    uR"({"name":"Pole","latitude":91,"longitude":0,"timeZone":"UTC","elevation":0,"inIsrael":false,"candleMinutes":18})"_qs;

// One key and the raw text found under it at the start.
struct RejectedStoredCase {
    const char* key;
    QString stored;
};

class RejectedStoredValue : public ::testing::TestWithParam<RejectedStoredCase> {};

// A value the reader replaces by its default is kept before any setter can
// write over it; a value read as it stands is not.
TEST_P(RejectedStoredValue, IsKeptAsideAndTheDefaultHeld) {
    const QString key = QString::fromLatin1(GetParam().key);
    MemoryPreferenceStore store;
    store.setRaw(key, GetParam().stored);
    SettingsNotifier notifier(&store);
    // The whole struct must equal the defaults, so a bad value under one key may not disturb
    // another setting.
    EXPECT_EQ(notifier.settings(), Settings{});
    EXPECT_EQ(store.raw(key + u".unreadable"_qs), GetParam().stored);
    // ".unreadable.2" is the name a second, different value would take. Meeting the same text
    // again must not use it up, or the copies would grow with each start.
    const SettingsNotifier nextStart(&store);  // keeps no second copy
    EXPECT_FALSE(store.contains(key + u".unreadable.2"_qs));
}

// The rows fail in different ways: an unknown name, a number outside 0 to 1439, text that is no
// number or boolean, JSON that breaks off, and a well-formed place whose latitude of 91 is over
// the limit of 90.
INSTANTIATE_TEST_SUITE_P(Values, RejectedStoredValue,
                         ::testing::Values(RejectedStoredCase{"lang", u"fr"_qs},
                                           RejectedStoredCase{"lang", u"EN"_qs},
                                           RejectedStoredCase{"theme", u"purple"_qs},
                                           RejectedStoredCase{"reminderMinutes", u"1440"_qs},
                                           RejectedStoredCase{"reminderMinutes", u"-5"_qs},
                                           RejectedStoredCase{"reminderMinutes", u"12:00"_qs},
                                           RejectedStoredCase{"sound", u"yes"_qs},
                                           RejectedStoredCase{"customPlace", u"{"_qs},
                                           RejectedStoredCase{"customPlace", kPlaceAtTheNorthPole},
                                           RejectedStoredCase{"readingSize", u"huge"_qs},
                                           RejectedStoredCase{"readingSize", u"normal"_qs}));

TEST(SettingsNotifier, ValuesReadAsTheyStandAreNotKeptAside) {
    MemoryPreferenceStore store;
    store.setString(u"lang"_qs, u"he"_qs);
    store.setString(u"theme"_qs, u"system"_qs);
    // Zero is midnight, a real choice, and must not be taken for a missing value.
    store.setInteger(u"reminderMinutes"_qs, 0);
    store.setString(u"cityId"_qs, u"atlantis"_qs);
    store.setString(u"readingSize"_qs, u"larger"_qs);
    SettingsNotifier notifier(&store);
    EXPECT_EQ(notifier.settings().readingSize, ReadingSize::larger);
    // The keys come back sorted, not in the order written. Comparing the full list shows both that
    // no copy was put aside and that reading wrote no defaults for keys that were absent.
    EXPECT_EQ(store.keys(), (QStringList{u"cityId"_qs, u"lang"_qs, u"readingSize"_qs,
                                         u"reminderMinutes"_qs, u"theme"_qs}));
}

// A later start that meets another unreadable value keeps it beside the first.
TEST(SettingsNotifier, ASecondUnreadableValueIsKeptBesideTheFirst) {
    MemoryPreferenceStore store;
    store.setRaw(u"reminderMinutes"_qs, u"eight"_qs);
    SettingsNotifier first(&store);
    // This one parses as a number but is past 1439, so it is as unreadable as "eight". The first
    // copy must not be overwritten, and the new one takes the suffix 2.
    store.setRaw(u"reminderMinutes"_qs, u"9999"_qs);  // left by another build
    SettingsNotifier second(&store);
    EXPECT_EQ(second.settings().reminderMinutes, 1200);
    EXPECT_EQ(store.raw(u"reminderMinutes.unreadable"_qs), u"eight");
    EXPECT_EQ(store.raw(u"reminderMinutes.unreadable.2"_qs), u"9999");
}

TEST(SettingsNotifier, ReminderAskedIsSetOnceAndNeverBack) {
    MemoryPreferenceStore store;
    SettingsNotifier notifier(&store);
    QSignalSpy asked(&notifier, &SettingsNotifier::reminderAskedChanged);
    notifier.markReminderAsked();
    // The flag is already set, so the second call must not signal again.
    notifier.markReminderAsked();
    EXPECT_TRUE(notifier.reminderAsked());
    EXPECT_EQ(store.boolean(u"reminderAsked"_qs), true);
    EXPECT_EQ(asked.count(), 1);
}

TEST(SettingsNotifier, SessionOverridesChangeNothingStored) {
    MemoryPreferenceStore store;
    SettingsNotifier notifier(&store);
    // Changes what the settings report without writing, so the next start is back to the stored
    // values.
    notifier.overrideForSession(AppLang::en, ThemeMode::dark);
    EXPECT_EQ(notifier.settings().lang, AppLang::en);
    EXPECT_EQ(notifier.settings().theme, ThemeMode::dark);
    EXPECT_FALSE(store.contains(u"lang"_qs));
    EXPECT_FALSE(store.contains(u"theme"_qs));
}

TEST(SettingsNotifier, SessionOverridesHoldOverAReloadUntilTheLearnerChooses) {
    MemoryPreferenceStore store;
    store.setString(u"lang"_qs, u"he"_qs);
    store.setString(u"theme"_qs, u"light"_qs);
    SettingsNotifier notifier(&store);
    notifier.overrideForSession(AppLang::en, ThemeMode::dark);

    // The store still holds he and light. The reload reads them, but the override is laid over
    // them again.
    notifier.reload();
    EXPECT_EQ(notifier.settings().lang, AppLang::en);
    EXPECT_EQ(notifier.settings().theme, ThemeMode::dark);

    // A choice in the settings is the learner's: the stored value rules again.
    notifier.setLang(AppLang::en);
    notifier.setTheme(ThemeMode::dark);
    // The setters have just stored en and dark. Writing the old values past the notifier makes
    // store and memory differ, so the reload shows which of them rules.
    store.setString(u"lang"_qs, u"he"_qs);
    store.setString(u"theme"_qs, u"light"_qs);
    notifier.reload();
    EXPECT_EQ(notifier.settings().lang, AppLang::he);
    EXPECT_EQ(notifier.settings().theme, ThemeMode::light);
}

TEST(StringsProvider, FollowsTheLanguageOnly) {
    MemoryPreferenceStore store;
    SettingsNotifier settings(&store);
    // Declared after the settings it is built on, and so destroyed before them.
    StringsProvider strings(&settings);
    QSignalSpy changed(&strings, &StringsProvider::changed);

    settings.setSound(false);
    settings.setTheme(ThemeMode::dark);
    settings.setCity(u"london"_qs);
    // Sound, theme and city have changed by now; a signal here would make every text refresh for
    // nothing.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(strings.s().appName(), u"טירוונל");

    settings.setLang(AppLang::en);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(strings.s().appName(), u"Tirvanel");
}

// The own place: written with the id that chooses it, read back whole at the
// next start; one the calendar could not use is refused unwritten; a stored
// one that no longer reads leaves the default city with the value kept.
TEST(SettingsNotifier, TheOwnPlaceIsStoredChosenAndReadBack) {
    MemoryPreferenceStore store;
    const City place =
        customPlace(u"Cape Town"_qs, -33.9249, 18.4241, u"Africa/Johannesburg"_qs, 25, false, 18);
    {
        // The inner block ends this notifier's life before the next one reads the store, as a
        // restart would.
        SettingsNotifier notifier(&store);
        QSignalSpy changed(&notifier, &SettingsNotifier::cityChanged);
        City nowhere = place;
        // Latitude ends at -90, so -100 makes an otherwise good place unusable.
        nowhere.latitude = -100;
        EXPECT_FALSE(notifier.setPlace(nowhere));
        EXPECT_FALSE(store.contains(u"customPlace"_qs));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_TRUE(notifier.setPlace(place));
        EXPECT_EQ(changed.count(), 1);
        // Storing the place also selects it: the id "custom" tells the next start to take the city
        // from the stored place and not from the table.
        EXPECT_EQ(store.string(u"cityId"_qs), u"custom");
    }
    const SettingsNotifier next(&store);
    // Equality covers the whole city, so coordinates, time zone and the other fields must come
    // through the stored text unchanged.
    EXPECT_EQ(next.settings().city(), place);
    EXPECT_EQ(next.cityId(), u"custom");

    // Well-formed JSON, but with the name alone: a place without coordinates or time zone cannot
    // be used.
    store.setRaw(u"customPlace"_qs, u"{\"name\":\"Cape Town\"}"_qs);  // left by another build
    const SettingsNotifier broken(&store);
    // The stored id still says "custom", yet there is no place to go with it, so city() has to
    // give the default one.
    EXPECT_EQ(broken.settings().city().id, u"brooklyn");
    EXPECT_EQ(store.raw(u"customPlace.unreadable"_qs), u"{\"name\":\"Cape Town\"}");
}

}  // namespace
}  // namespace tirvanel
