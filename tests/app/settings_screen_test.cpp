// What the settings screen and the city picker show and store: the cities by
// region over the real table, the chosen mark, the share text and the update
// row through a real check against a loopback site.

#include "app/settings/city_choices.h"
#include "app/settings/settings_page.h"
#include "app/state/settings_notifier.h"
#include "app/update/update_check.h"
#include "app/update/update_notifier.h"
#include "game_test_context.h"
#include "recording_preference_store.h"
#include "update_test_site.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

namespace tirvanel::test {
namespace {

// The application over the sample bundle with a store that logs its writes;
// with `site`, it checks that site for updates.
struct SettingsWorld {
    explicit SettingsWorld(AppLang lang, const QString& cityId = {}, TestSite* site = nullptr) {
        auto recording = std::make_unique<RecordingPreferenceStore>();
        if (!cityId.isEmpty()) {
            recording->setString(u"cityId"_qs, cityId);
        }
        store = recording.get();
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>(sampleBundle());
        fixed.prefs = std::move(recording);
        fixed.siteUrl = site != nullptr ? site->base() : u"https://example.test"_qs;
        fixed.checkForUpdates = site != nullptr;
        context = std::make_unique<AppContext>(std::move(fixed));
        context->settings()->setLang(lang);
        store->writes.clear();
        choices.attach(context.get());
        page.attach(context.get());
    }

    // "region: id* id ..." per region, the chosen city starred.
    QStringList layout() const {
        QStringList lines;
        for (const CityRegionView& region : choices.regionViews()) {
            QStringList ids;
            for (const CityChoiceView& city : region.cities) {
                ids.append(city.chosen ? city.id + u'*' : city.id);
            }
            lines.append(region.region + u": "_qs + ids.join(u' '));
        }
        return lines;
    }

    void settle() {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return page.updateLine() != S(AppLang::en).updateChecking(); }, 5000));
    }

    RecordingPreferenceStore* store = nullptr;
    std::unique_ptr<AppContext> context;
    CityChoices choices;
    SettingsPage page;
};

TEST(CityChoices, RegionsInTableOrderWithTheChosenCityMarked) {
    const SettingsWorld world(AppLang::en);
    EXPECT_EQ(world.layout(),
              (QStringList{u"israel: jerusalem telAviv haifa safed beitShemesh modiin "
                           u"maalehAdumim beerSheva eilat kiryatMalachi"_qs,
                           u"usa: newYork brooklyn* miami"_qs, u"europe: paris sarcelles london"_qs,
                           u"australia: melbourne"_qs}));
    EXPECT_EQ(world.choices.chosenName(), u"Brooklyn");
}

struct NamesCase {
    AppLang lang;
    QStringList headings;
    QString jerusalem;
    QString chosen;
};

class CityChoicesNames : public ::testing::TestWithParam<NamesCase> {};

// Headings, pills and the chosen city's name follow the interface language,
// and change with it.
TEST_P(CityChoicesNames, FollowTheLanguage) {
    const AppLang other = GetParam().lang == AppLang::he ? AppLang::en : AppLang::he;
    SettingsWorld world(other, u"sarcelles"_qs);
    world.context->settings()->setLang(GetParam().lang);
    QStringList headings;
    for (const CityRegionView& region : world.choices.regionViews()) {
        headings.append(region.heading);
    }
    EXPECT_EQ(headings, GetParam().headings);
    EXPECT_EQ(world.choices.regionViews().front().cities.front().name, GetParam().jerusalem);
    EXPECT_EQ(world.choices.chosenName(), GetParam().chosen);
    // The QML side sees the same.
    const QVariantMap first = world.choices.regions().front().toMap();
    EXPECT_EQ(first.value(u"heading"_qs).toString(), GetParam().headings.front());
    EXPECT_EQ(first.value(u"cities"_qs).toList().front().toMap().value(u"name"_qs).toString(),
              GetParam().jerusalem);
}

INSTANTIATE_TEST_SUITE_P(CityNames, CityChoicesNames,
                         ::testing::Values(NamesCase{AppLang::he,
                                                     {u"ארץ ישראל"_qs, u"ארצות הברית"_qs,
                                                      u"אירופה"_qs, u"אוסטרליה"_qs},
                                                     u"ירושלים"_qs,
                                                     u"סרסל"_qs},
                                           NamesCase{AppLang::en,
                                                     {u"Eretz Yisroel"_qs, u"United States"_qs,
                                                      u"Europe"_qs, u"Australia"_qs},
                                                     u"Jerusalem"_qs,
                                                     u"Sarcelles"_qs}));

// A stored id the table no longer has: Brooklyn's name in the row, but no
// pill claims to be the learner's choice; the stored id stays as it was.
TEST(CityChoices, AnUnknownStoredCityShowsBrooklynAndMarksNothing) {
    const SettingsWorld world(AppLang::he, u"atlantis"_qs);
    EXPECT_EQ(world.choices.chosenName(), u"ברוקלין");
    for (const QString& line : world.layout()) {
        EXPECT_FALSE(line.contains(u'*')) << line.toStdString();
    }
    EXPECT_EQ(world.context->settings()->cityId(), u"atlantis");
}

// Choosing stores the city at once, and choosing it again writes it again.
TEST(CityChoices, ChoosingWritesEvenTheChosenCity) {
    SettingsWorld world(AppLang::en);
    world.choices.choose(u"jerusalem"_qs);
    EXPECT_EQ(world.store->writes, QStringList{u"cityId=jerusalem"_qs});
    EXPECT_EQ(world.choices.chosenName(), u"Jerusalem");
    EXPECT_TRUE(world.layout().front().startsWith(u"israel: jerusalem* telAviv"));
    EXPECT_FALSE(world.layout()[1].contains(u'*'));

    world.choices.choose(u"jerusalem"_qs);
    EXPECT_EQ(world.store->writes, (QStringList{u"cityId=jerusalem"_qs, u"cityId=jerusalem"_qs}));
}

TEST(SettingsPage, TheShareTextEndsWithTheSiteInEitherLanguage) {
    SettingsWorld world(AppLang::en);
    EXPECT_EQ(world.page.shareText(),
              u"Tirvanel: learn to understand the Rebbe's sichos in the original Yiddish.\n\n"
              u"Tap a word to see what it means, then a short game makes sure you understood.\n\n"
              u"Free, no ads.\n\nhttps://example.test"_qs);
    world.context->settings()->setLang(AppLang::he);
    EXPECT_TRUE(world.page.shareText().startsWith(u"טירוונל: ללמוד להבין"))
        << world.page.shareText().toStdString();
    EXPECT_TRUE(world.page.shareText().endsWith(u"\n\nhttps://example.test"));
}

// A copy that never checks (a store package, a test application) has no row.
TEST(SettingsPage, NoUpdateRowWhereThisCopyNeverChecks) {
    const SettingsWorld world(AppLang::en);
    EXPECT_FALSE(world.page.updateShown());
}

// This copy's build, and a build number one above it.
QByteArray installed(int plus = 0) {
    return QByteArray::number(installedBuildNumber().toLongLong() + plus);
}

struct UpdateCase {
    const char* name;
    QByteArray answer;
    QString line;
};

class UpdateRow : public ::testing::TestWithParam<UpdateCase> {};

// Opening the screen reads the check: "Checking…" while it runs, then its outcome.
TEST_P(UpdateRow, SaysWhatTheCheckFound) {
    TestSite site({GetParam().answer, true, 150});
    SettingsWorld world(AppLang::en, {}, &site);
    EXPECT_TRUE(world.page.updateShown());
    EXPECT_EQ(world.page.updateLine(), u"Checking…");
    world.settle();
    EXPECT_EQ(world.page.updateLine(), GetParam().line);
    EXPECT_EQ(site.requests(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    UpdateStates, UpdateRow,
    ::testing::Values(UpdateCase{"newer", TestSite::document(installed(1), "9.1.0"),
                                 u"Version 9.1.0 is available — tap to update"_qs},
                      UpdateCase{"newerWithoutVersion", TestSite::document(installed(1), ""),
                                 u"A new version is available — tap to update"_qs},
                      UpdateCase{"current", TestSite::document(installed()),
                                 u"You have the latest version"_qs},
                      UpdateCase{"failed", TestSite::ok("{}", 503),
                                 u"Couldn't check — maybe there's no connection"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an update, a tap asks the site again at once, whatever the time.
TEST(SettingsPage, ATapWithoutAnUpdateChecksAgain) {
    TestSite site({TestSite::document(installed()), true, 150});
    SettingsWorld world(AppLang::he, {}, &site);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !world.context->updates()->loading(); }, 5000));
    EXPECT_EQ(world.page.updateLine(), u"יש לכם את הגרסה האחרונה");
    world.page.updateTapped();
    EXPECT_EQ(world.page.updateLine(), u"בודקים…");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !world.context->updates()->loading(); }, 5000));
    EXPECT_EQ(site.requests(), 2);
    EXPECT_EQ(world.page.updateLine(), u"יש לכם את הגרסה האחרונה");
}

TEST(SettingsPage, TheVersionLineOnceTheVersionIsKnown) {
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    {
        const SettingsWorld world(AppLang::en);
        EXPECT_EQ(world.page.versionLine(), QString());
    }
    QCoreApplication::setApplicationVersion(u"1.4.0"_qs);
    {
        const SettingsWorld world(AppLang::en);
        // With this copy's build number in brackets.
        EXPECT_EQ(world.page.versionLine(), u"Version 1.4.0 ("_qs + installedBuildNumber() + u')');
    }
    QCoreApplication::setApplicationVersion(before);
}

}  // namespace
}  // namespace tirvanel::test
