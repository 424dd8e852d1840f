// When the update check asks the site, what it stores, and what the banner
// announces, against a real HTTP server on loopback.

#include "app/update/update_notifier.h"
#include "app/state/clock.h"
#include "app/update/update_banner_provider.h"
#include "app/update/update_check.h"
#include "recording_preference_store.h"
#include "update_test_site.h"

#include <gtest/gtest.h>
#include <QTest>
#include <memory>

namespace tirvanel {
namespace {

using test::RecordingPreferenceStore;
using test::TestSite;

const QDateTime kNow(QDate(2025, 6, 13), QTime(12, 0));

// The update nodes of one start of the application, for a copy of `installed`
// build, asking `server` (or never asking, for a store package).
struct Start {
    explicit Start(RecordingPreferenceStore* store, TestSite* server, const QString& installed,
                   QDateTime at = kNow)
        : now(std::move(at)) {
        CheckFunction check;
        if (server != nullptr) {
            site = std::make_unique<SiteCheck>(
                SiteCheckSettings{.siteUrl = server->base(),
                                  .installedBuild = installed,
                                  .limits = test::quickLimits(),
                                  .openUrl = [this](const QUrl& url) {
                                      installingWhenOpened = banner->installing();
                                      opened.push_back(url);
                                      return false;  // nothing could open it: ignored
                                  }});
            check = [s = site.get()](CheckCallback done) { s->run(std::move(done)); };
        }
        updates = std::make_unique<UpdateNotifier>(store, &clock, std::move(check));
        dismissed = std::make_unique<UpdateDismissedNotifier>(store);
        banner = std::make_unique<UpdateBannerProvider>(updates.get(), dismissed.get());
    }

    // The first read, then until the check has settled.
    void read() {
        updates->start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !updates->loading(); }, 5000));
    }

    QDateTime now;
    Clock clock{[this] { return now; }};
    std::vector<QUrl> opened;
    bool installingWhenOpened = false;
    std::unique_ptr<SiteCheck> site;
    std::unique_ptr<UpdateNotifier> updates;
    std::unique_ptr<UpdateDismissedNotifier> dismissed;
    std::unique_ptr<UpdateBannerProvider> banner;
};

struct BuildCase {
    const char* installed;
    QByteArray site;
    bool update;
};

class InstalledAgainstSite : public ::testing::TestWithParam<BuildCase> {};

// Only a check that found this build current quiets the next starts.
TEST_P(InstalledAgainstSite, AnnouncesANewerBuildAndStoresTheTimeOnlyWhenCurrent) {
    TestSite server({TestSite::document(GetParam().site)});
    RecordingPreferenceStore store;
    Start start(&store, &server, QString::fromLatin1(GetParam().installed));
    EXPECT_EQ(server.requests(), 0) << "nothing is asked before the first read";
    start.read();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(start.updates->state(), UpdateNotifier::State::data);
    EXPECT_EQ(start.banner->shown(), GetParam().update);
    if (GetParam().update) {
        EXPECT_EQ(start.banner->build(), u"42");
        EXPECT_EQ(start.banner->version(), u"2.1.0");
        EXPECT_TRUE(store.writes.isEmpty()) << store.writes.join(u", ").toStdString();
    } else {
        EXPECT_EQ(store.writes, QStringList{u"updateCheckedAt=2025-06-13T12:00:00.000"_qs});
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, InstalledAgainstSite,
                         ::testing::Values(BuildCase{"41", "42", true},
                                           BuildCase{"42", "42", false},
                                           BuildCase{"42", "41", false}));

// A failed check is the node's error: no banner, nothing stored.
TEST(UpdateNotifier, AFailureIsTheErrorAndStoresNothing) {
    TestSite server({TestSite::ok("{}", 503)});
    RecordingPreferenceStore store;
    Start start(&store, &server, u"41"_qs);
    start.read();
    EXPECT_TRUE(start.updates->failed());
    EXPECT_EQ(start.updates->error(), u"503");
    EXPECT_FALSE(start.banner->shown());
    EXPECT_TRUE(store.writes.isEmpty());
}

// A start 19 hours after a check that found this build current asks nothing;
// at 20 hours it asks again.
TEST(UpdateNotifier, TwentyHoursPassBeforeTheNextAutomaticCheck) {
    TestSite server({TestSite::document("42")});
    RecordingPreferenceStore store;
    store.setString(u"updateCheckedAt"_qs, u"2025-06-12T16:00:00.000"_qs);

    Start early(&store, &server, u"41"_qs, QDateTime(QDate(2025, 6, 13), QTime(10, 59, 59)));
    early.read();
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(early.updates->state(), UpdateNotifier::State::data);
    EXPECT_FALSE(early.banner->shown());
    // The learner's own check asks whatever the time.
    early.updates->checkNow();
    EXPECT_TRUE(early.updates->loading());
    EXPECT_TRUE(QTest::qWaitFor([&early] { return !early.updates->loading(); }, 5000));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(early.banner->shown());

    Start later(&store, &server, u"41"_qs, QDateTime(QDate(2025, 6, 13), QTime(12, 0)));
    later.read();
    EXPECT_EQ(server.requests(), 2);
    EXPECT_TRUE(later.banner->shown());
}

// The first read checks once; reading again does not ask again.
TEST(UpdateNotifier, TheAutomaticCheckRunsOncePerStart) {
    TestSite server({TestSite::document("42")});
    RecordingPreferenceStore store;
    Start start(&store, &server, u"41"_qs);
    start.read();
    start.read();
    EXPECT_EQ(server.requests(), 1);
}

// A time that cannot be read counts as none and is kept aside, not lost.
TEST(UpdateNotifier, AnUnreadableCheckTimeIsKeptAsideAndChecks) {
    TestSite server({TestSite::document("41")});
    RecordingPreferenceStore store;
    store.setString(u"updateCheckedAt"_qs, u"yesterday"_qs);
    Start start(&store, &server, u"41"_qs);
    start.read();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(store.string(u"updateCheckedAt.unreadable"_qs), u"yesterday");
    EXPECT_EQ(store.string(u"updateCheckedAt"_qs), u"2025-06-13T12:00:00.000");
}

// Closing the banner hides it for that build only, and survives a restart.
TEST(UpdateBanner, ADismissedBuildStaysHiddenUntilANewerOne) {
    RecordingPreferenceStore store;
    {
        TestSite server({TestSite::document("42")});
        Start start(&store, &server, u"41"_qs);
        start.read();
        ASSERT_TRUE(start.banner->shown());
        start.banner->dismiss();
        EXPECT_FALSE(start.banner->shown());
        EXPECT_EQ(store.string(u"updateDismissed"_qs), u"42");
    }
    {
        TestSite server({TestSite::document("42")});
        Start start(&store, &server, u"41"_qs);
        start.read();
        EXPECT_TRUE(start.updates->hasUpdate());
        EXPECT_FALSE(start.banner->shown());
    }
    TestSite server({TestSite::document("43")});
    Start start(&store, &server, u"41"_qs);
    start.read();
    EXPECT_TRUE(start.banner->shown());
    EXPECT_EQ(start.banner->build(), u"43");
}

// The banner opens the installer's address; a failure to open it is ignored
// and the button comes back.
TEST(UpdateBanner, InstallOpensTheInstallerAndReturns) {
    TestSite server({TestSite::document("42")});
    RecordingPreferenceStore store;
    Start start(&store, &server, u"41"_qs);
    start.read();
    ASSERT_TRUE(start.banner->shown());
    start.banner->install();
    ASSERT_EQ(start.opened.size(), 1U);
    EXPECT_EQ(start.opened[0], QUrl(server.base() + u"/download/tirvanel-setup.exe"_qs));
    EXPECT_TRUE(start.installingWhenOpened);
    EXPECT_FALSE(start.banner->installing());
    EXPECT_TRUE(start.banner->shown());
}

// While the learner's check runs, the banner is hidden; it comes back with
// the answer.
TEST(UpdateBanner, HiddenWhileACheckRuns) {
    TestSite server({TestSite::document("42")});
    RecordingPreferenceStore store;
    Start start(&store, &server, u"41"_qs);
    start.read();
    ASSERT_TRUE(start.banner->shown());
    start.updates->checkNow();
    EXPECT_FALSE(start.banner->shown());
    EXPECT_TRUE(QTest::qWaitFor([&start] { return !start.updates->loading(); }, 5000));
    EXPECT_TRUE(start.banner->shown());
}

// A store package never checks: nothing asked, nothing stored, no banner.
TEST(UpdateNotifier, WithoutACheckNothingIsAsked) {
    RecordingPreferenceStore store;
    Start start(&store, nullptr, u"41"_qs);
    EXPECT_FALSE(start.updates->available());
    start.read();
    start.updates->checkNow();
    EXPECT_EQ(start.updates->state(), UpdateNotifier::State::data);
    EXPECT_FALSE(start.updates->hasUpdate());
    EXPECT_FALSE(start.banner->shown());
    EXPECT_TRUE(store.writes.isEmpty());
}

}  // namespace
}  // namespace tirvanel
