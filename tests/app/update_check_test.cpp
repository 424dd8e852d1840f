// The update check against a real HTTP server on loopback: what the site
// answers, how long it takes and how much it sends.

#include "app/update/update_check.h"
#include "app/update/site_version.h"
#include "update_test_site.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTest>
#include <optional>

namespace tirvanel {
namespace {

using test::TestSite;

// Runs one check of `base` for a copy with the given installed build.
std::optional<CheckOutcome> checkOnce(const QString& base, const QString& installed,
                                      std::vector<QUrl>* opened = nullptr) {
    // The check lives only as long as this function. An update returned to the caller is therefore
    // used after its SiteCheck is gone.
    SiteCheck site({.siteUrl = base,
                    .installedBuild = installed,
                    .limits = test::quickLimits(),
                    .openUrl = [opened](const QUrl& url) {
                        if (opened != nullptr) {
                            opened->push_back(url);
                        }
                        return true;
                    }});
    std::optional<CheckOutcome> outcome;
    site.run([&outcome](const CheckOutcome& answer) { outcome = answer; });
    // The callback must not run inside run(), even when the check fails early, so callers can
    // finish their own setup first.
    EXPECT_FALSE(outcome) << "the answer must come on a later turn of the event loop";
    // If no answer comes in time, the returned optional stays empty and the caller's assertion
    // reports it.
    EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 5000));
    return outcome;
}

// A row fills in either build or failure, or leaves both empty when the site's answer is valid but
// offers nothing newer.
struct SiteCase {
    const char* name;
    TestSite::Answer answer;
    // The update's build, "" for none; or a part of the failure's message.
    QString build;
    QString failure;
};

// GoogleTest finds this function through the type's namespace and prints the row's name in place
// of its raw fields.
void PrintTo(const SiteCase& row, std::ostream* out) {
    *out << row.name;
}

class SiteAnswers : public ::testing::TestWithParam<SiteCase> {};

// This copy is build 41; each row is one answer of the site.
TEST_P(SiteAnswers, GiveTheUpdateNoneOrAFailure) {
    TestSite server(GetParam().answer);
    QElapsedTimer clock;
    clock.start();
    std::vector<QUrl> opened;
    const auto outcome = checkOnce(server.base(), u"41"_qs, &opened);
    ASSERT_TRUE(outcome) << "no answer at all";
    // Rows whose answer never ends, or comes too late, must be stopped by the check's own limits.
    // This bound lies well under the 5000 ms that checkOnce waits, so a check that merely ran long
    // fails here.
    EXPECT_LT(clock.elapsed(), 2000);
    // One request also means that a failure is not retried and that a refused redirect does not
    // come back to this server.
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(server.lastRequest().startsWith("GET /app/version.json HTTP/1.1\r\n"))
        << server.lastRequest().toStdString();

    // The failure is looked at first, because a failing row has an empty build too and would
    // otherwise be taken for "no update".
    if (!GetParam().failure.isEmpty()) {
        ASSERT_TRUE(std::holds_alternative<FetchError>(*outcome));
        const QString message = std::get<FetchError>(*outcome).message;
        EXPECT_TRUE(message.contains(GetParam().failure)) << message.toStdString();
        return;
    }
    // The streamed message is evaluated only when the assertion fails, and then the variant does
    // hold a FetchError.
    ASSERT_TRUE(std::holds_alternative<std::optional<AppUpdate>>(*outcome))
        << std::get<FetchError>(*outcome).message.toStdString();
    const auto& update = std::get<std::optional<AppUpdate>>(*outcome);
    if (GetParam().build.isEmpty()) {
        EXPECT_FALSE(update);
        return;
    }
    ASSERT_TRUE(update);
    EXPECT_EQ(update->build, GetParam().build);
    EXPECT_EQ(update->version, u"2.1.0");
    // Finding an update opens nothing by itself; only install() does. Since the SiteCheck has
    // already been destroyed at this point, the update must carry all it needs to open the
    // address.
    EXPECT_TRUE(opened.empty());
    update->install();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0], QUrl(server.base() + u"/download/tirvanel-setup.exe"_qs));
}

// Each row gives a name, the answer, the expected build and the expected part of the message. A
// build may be a whole number or the same digits as text, but 42.0 is refused although its value
// is whole. The two size rows reach the limit differently: 65537 spaces and "{}" make 65539 bytes,
// announced by their length, while the 71680 bytes without a length can only be counted as they
// arrive.
INSTANTIATE_TEST_SUITE_P(
    Answers, SiteAnswers,
    ::testing::Values(
        SiteCase{"NewerBuild", {TestSite::document("42")}, u"42"_qs, {}},
        SiteCase{"BuildAsText", {TestSite::document(R"("42")")}, u"42"_qs, {}},
        SiteCase{"SameBuild", {TestSite::document("41")}, {}, {}},
        SiteCase{"OlderBuild", {TestSite::document("40")}, {}, {}},
        SiteCase{"ServerError", {TestSite::ok("oops", 500)}, {}, u"500"_qs},
        SiteCase{"NotFound", {TestSite::ok("", 404)}, {}, u"404"_qs},
        SiteCase{"MalformedJson", {TestSite::ok(R"({"version": "2.1.0", )")}, {}, u"JSON"_qs},
        SiteCase{"NotUtf8",
                 {TestSite::ok("{\"version\": \"2.1\xff\", \"build_number\": 42}")},
                 {},
                 u"UTF-8"_qs},
        SiteCase{"FractionalBuild", {TestSite::document("42.0")}, {}, u"build_number"_qs},
        SiteCase{"VersionNotText",
                 {TestSite::ok(R"({"version": 2, "build_number": 42})")},
                 {},
                 u"version"_qs},
        // Headers promise 100 bytes; only a few come and the line stays open.
        SiteCase{"BodyNeverEnds",
                 {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"version\"", false},
                 {},
                 u"did not end"_qs},
        SiteCase{"ChunksNeverEnd",
                 {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{ \r\n", false},
                 {},
                 u"did not end"_qs},
        SiteCase{"HeadersTooLate", {TestSite::document("42"), true, 5000}, {}, u"no answer"_qs},
        SiteCase{"TooLargeByItsLength",
                 {TestSite::ok(QByteArray(64 * 1024 + 1, ' ') + "{}")},
                 {},
                 u"larger"_qs},
        SiteCase{"TooLargeWithoutLength",
                 {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(70 * 1024, ' ')},
                 {},
                 u"larger"_qs},
        SiteCase{"RedirectToPlainHttpElsewhere",
                 {"HTTP/1.1 302 Found\r\nLocation: http://example.com/app/version.json\r\n"
                  "Content-Length: 0\r\n\r\n"},
                 {},
                 u"refused"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// Exactly 64 KiB is still read.
TEST(SiteAnswers, ABodyOfExactlyTheLimitIsRead) {
    const QByteArray json = R"({"version": "2.1.0", "build_number": 42})";
    // The document is 40 bytes long, so 65496 spaces bring it to exactly 65536. Spaces after the
    // closing brace are valid JSON, so only the size is under test.
    TestSite server({TestSite::ok(json + QByteArray(64 * 1024 - json.size(), ' '))});
    const auto outcome = checkOnce(server.base(), u"41"_qs);
    // The optional is tested first, so it is never dereferenced when no answer came.
    ASSERT_TRUE(outcome && std::holds_alternative<std::optional<AppUpdate>>(*outcome));
    EXPECT_EQ(std::get<std::optional<AppUpdate>>(*outcome)->build, u"42");
}

// An installed build number that is not an integer never sees an update.
TEST(SiteAnswers, AnInstalledBuildThatIsNotANumberNeverUpdates) {
    TestSite server({TestSite::document("42")});
    for (const QString& installed : {u""_qs, u"41a"_qs, u"4 1"_qs}) {
        const auto outcome = checkOnce(server.base(), installed);
        // The outcome is a successful check without an update, not a failure, even though the site
        // offers build 42.
        ASSERT_TRUE(outcome && std::holds_alternative<std::optional<AppUpdate>>(*outcome));
        EXPECT_FALSE(std::get<std::optional<AppUpdate>>(*outcome)) << installed.toStdString();
    }
}

// Plain HTTP anywhere but this machine is refused before anything is sent.
TEST(SiteAddress, PlainHttpElsewhereFailsWithoutAsking) {
    TestSite server({TestSite::document("42")});
    const QString elsewhere =
        u"http://10.0.0.1:"_qs + server.base().section(u':', -1);  // same port, not loopback
    // The refusal comes through the same callback as a network answer, and checkOnce requires it
    // on a later turn as well.
    const auto outcome = checkOnce(elsewhere, u"41"_qs);
    ASSERT_TRUE(outcome && std::holds_alternative<FetchError>(*outcome));
    EXPECT_TRUE(std::get<FetchError>(*outcome).message.contains(u"refused"));
    EXPECT_EQ(server.requests(), 0);
}

TEST(SiteAddress, HttpsAnywhereAndHttpOnlyToThisMachine) {
    const std::vector<std::pair<QString, bool>> cases{
        {u"https://tirvanel.app/app/version.json"_qs, true},
        {u"https://10.0.0.1/app/version.json"_qs, true},
        {u"http://127.0.0.1:8080/app/version.json"_qs, true},
        {u"http://127.45.6.7/app/version.json"_qs, true},
        {u"http://[::1]:8080/app/version.json"_qs, true},
        {u"http://localhost/app/version.json"_qs, true},
        {u"http://LocalHost/app/version.json"_qs, true},
        {u"http://tirvanel.app/app/version.json"_qs, false},
        {u"http://10.0.0.1/app/version.json"_qs, false},
        {u"http://128.0.0.1/app/version.json"_qs, false},
        {u"http://127.0.0.1.example.com/app/version.json"_qs, false},
        {u"http://localhost.example.com/app/version.json"_qs, false},
        {u"ftp://127.0.0.1/app/version.json"_qs, false},
        {u"file:///app/version.json"_qs, false},
        {u"https:///app/version.json"_qs, false},
    };
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(isAllowedSiteAddress(QUrl(address)), allowed) << address.toStdString();
    }
}

struct DocumentCase {
    // Raw bytes, because several rows hold invalid UTF-8 that a QString could not carry unchanged.
    QByteArray body;
    std::optional<qint64> build;  // none: the document fails
};

TEST(SiteVersionDocument, ReadsTheBuildAsAnIntegerFromANumberOrItsDigits) {
    // Member order and extra members do not matter, a leading byte order mark is skipped and an
    // empty version is accepted, but both members must be present. The largest 64-bit integer is
    // read and the next one fails. As doubles both would be 9223372036854775808, so the build must
    // be read from its digits and not through a floating-point value.
    const std::vector<DocumentCase> cases{
        {R"({"version": "1.2", "build_number": 7, "notes": [1]})", 7},
        {R"({"build_number": "-3", "version": ""})", -3},
        {"\xEF\xBB\xBF{\"version\": \"1\", \"build_number\": 5}", 5},
        {R"({"version": "1.2", "build_number": 9223372036854775807})", 9223372036854775807},
        {R"({"version": "1.2", "build_number": 9223372036854775808})", std::nullopt},
        {R"({"version": "1.2", "build_number": "4 2"})", std::nullopt},
        {R"({"version": "1.2", "build_number": "0x2A"})", std::nullopt},
        {R"({"version": "1.2", "build_number": 4.2e1})", std::nullopt},
        {R"({"version": "1.2", "build_number": null})", std::nullopt},
        {R"({"version": "1.2", "build_number": true})", std::nullopt},
        {R"({"version": "1.2"})", std::nullopt},
        {R"({"build_number": 7})", std::nullopt},
        {R"([{"version": "1.2", "build_number": 7}])", std::nullopt},
        {"", std::nullopt},
        // A sequence cut short at the end, and an overlong encoding of "/".
        {"{\"version\": \"\xC3\", \"build_number\": 7}", std::nullopt},
        {"{\"version\": \"\xC0\xAF\", \"build_number\": 7}", std::nullopt},
        {"{\"version\": \"1\", \"build_number\": 7}\xE2\x82", std::nullopt},
    };
    for (const auto& row : cases) {
        const SiteVersionResult result = readSiteVersion(row.body);
        if (row.build) {
            // This must stop the test on failure, since std::get on the next line would throw for
            // the wrong alternative.
            ASSERT_TRUE(std::holds_alternative<SiteVersion>(result))
                << row.body.toStdString() << ": "
                << std::get<FetchError>(result).message.toStdString();
            EXPECT_EQ(std::get<SiteVersion>(result).build, *row.build) << row.body.toStdString();
        } else {
            EXPECT_TRUE(std::holds_alternative<FetchError>(result)) << row.body.toStdString();
        }
    }
}

// The path counts when one of its folders is named WindowsApps, in any case and on any drive. The
// whole name has to match: WindowsAppsData only begins with it and is an ordinary folder.
TEST(StorePackage, TheStoreFolderInAnyCase) {
    EXPECT_TRUE(
        isStorePackage(u"C:\\Program Files\\WindowsApps\\Tirvanel_1.0_x64\\tirvanel.exe"_qs));
    EXPECT_TRUE(isStorePackage(u"C:\\PROGRAM FILES\\WINDOWSAPPS\\TIRVANEL\\TIRVANEL.EXE"_qs));
    EXPECT_TRUE(isStorePackage(u"d:\\windowsapps\\tirvanel.exe"_qs));
    EXPECT_FALSE(isStorePackage(u"C:\\Program Files\\Tirvanel\\tirvanel.exe"_qs));
    EXPECT_FALSE(isStorePackage(u"C:\\WindowsAppsData\\tirvanel.exe"_qs));
    EXPECT_FALSE(isStorePackage(u"/usr/bin/tirvanel"_qs));
}

}  // namespace
}  // namespace tirvanel
