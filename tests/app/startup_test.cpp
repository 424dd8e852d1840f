/*
 * Follows a start from the command line to the point where an application could be built.
 * parseStartupOptions turns the arguments into StartupOptions, and prepareStartup turns those into
 * either a StartupFailure with its message or the AppContext::Fixed that holds the bundle, the
 * preferences and the random factory. Both return a variant, so the tests ask which alternative is
 * held before they read it. The check of the city zones is called directly, with a lookup that can
 * pretend zones are missing. Tests that need files work in a temporary folder of their own.
 */
#include "app/startup/startup.h"
#include "app/startup/startup_options.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace tirvanel {
namespace {

// The QFile closes when it goes out of scope, which flushes the bytes before start-up reads the
// path. The check is EXPECT rather than ASSERT because ASSERT returns without a value, which a
// function returning a QString cannot do.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores. The message is only searched for messagePart, which leaves the rest of
// its wording free.
struct BadBundleCase {
    const char* name;
    QByteArray json;
    const char* messagePart;
};

class StartupWithBadBundle : public ::testing::TestWithParam<BadBundleCase> {};

TEST_P(StartupWithBadBundle, StopsBeforeTheStoreIsOpened) {
    QTemporaryDir dir;
    StartupOptions options;
    options.bundleFile = write(dir, u"bundle.json"_qs, GetParam().json);
    // The folder is only named here, not created, so finding it after the call would mean that
    // start-up had made it.
    options.profileDir = dir.filePath(u"profile"_qs);

    const auto result = prepareStartup(options);
    // get_if gives null when start-up succeeded, and the ASSERT then ends the test before the
    // message is read through the pointer.
    const auto* failure = std::get_if<StartupFailure>(&result);
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->message.contains(QString::fromUtf8(GetParam().messagePart)))
        << failure->message.toStdString();
    EXPECT_FALSE(QDir(options.profileDir).exists());  // nothing written to the preferences
}

// The bundles break at three depths: text cut off in the middle is no JSON, an array is JSON but
// not the object asked for, and the last one fails inside an entry. That message has to give the
// path of the field, here the id of the first text, counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Bundles, StartupWithBadBundle,
    ::testing::Values(BadBundleCase{"invalid", "{\"texts\": [", "invalid JSON"},
                      BadBundleCase{"array", "[]", "expected an object"},
                      BadBundleCase{"field", "{\"texts\": [{\"id\": 7}]}", "texts[0].id"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, AMissingBundleFileStopsIt) {
    QTemporaryDir dir;
    StartupOptions options;
    options.bundleFile = dir.filePath(u"missing.json"_qs);
    options.profileDir = dir.filePath(u"profile"_qs);
    const auto result = prepareStartup(options);
    ASSERT_TRUE(std::holds_alternative<StartupFailure>(result));
    EXPECT_TRUE(std::get<StartupFailure>(result).message.contains(u"missing.json"));
}

TEST(Startup, AStoreThatCannotOpenStopsIt) {
    QTemporaryDir dir;
    StartupOptions options;
    // An empty object has to pass as a bundle here, or the failure would come from the bundle and
    // its message would not start with the preferences.
    options.bundleFile = write(dir, u"bundle.json"_qs, "{}");
    options.profileDir = write(dir, u"not-a-folder"_qs, "x");  // a file where the folder goes
    const auto result = prepareStartup(options);
    ASSERT_TRUE(std::holds_alternative<StartupFailure>(result));
    EXPECT_TRUE(std::get<StartupFailure>(result).message.startsWith(u"the preferences"));
}

// The system's zone data, as far as the lookup gives it: start-up names every
// zone of the city table that is missing and goes no further.
TEST(Startup, MissingCityZonesStopItNamingThem) {
    // Builds a lookup that answers with an invalid zone, a default QTimeZone, for the absent ids
    // and with the system's own zone for the others. The list is captured by value because the
    // lookup outlives the call that made it.
    const auto without = [](QByteArrayList absent) {
        return [absent](const QByteArray& id) {
            return absent.contains(id) ? QTimeZone() : QTimeZone(id);
        };
    };
    // With nothing held back the real zone data answers, so this line needs a machine that has
    // each zone of the city table.
    EXPECT_EQ(cityZonesFailure(without({})), std::nullopt);
    const std::optional<StartupFailure> failure =
        cityZonesFailure(without({"Europe/London", "Asia/Jerusalem"}));
    ASSERT_TRUE(failure);
    // London was given first but Jerusalem is expected first, so the order does not come from the
    // list above. The blank after London fixes the end of the list, since another zone would put a
    // comma there.
    EXPECT_TRUE(failure->message.contains(u"no zone Asia/Jerusalem, Europe/London "))
        << failure->message.toStdString();
    EXPECT_TRUE(failure->message.contains(u"tzdata")) << failure->message.toStdString();
    EXPECT_FALSE(failure->message.contains(u"Paris"));
}

// No bundle file is named, so start-up has to fall back to the bundle the application brings
// along.
TEST(Startup, TheShippedBundleAndAFreshProfileStart) {
    QTemporaryDir dir;
    StartupOptions options;
    options.profileDir = dir.filePath(u"profile"_qs);
    auto result = prepareStartup(options);
    // The streamed message is evaluated only when the assertion fails. On success the variant
    // holds no StartupFailure, and this std::get would throw.
    ASSERT_TRUE(std::holds_alternative<AppContext::Fixed>(result))
        << std::get<StartupFailure>(result).message.toStdString();
    const auto& fixed = std::get<AppContext::Fixed>(result);
    EXPECT_FALSE(fixed.bundle->texts.empty());
    EXPECT_NE(fixed.prefs, nullptr);
}

struct OptionsCase {
    QStringList arguments;
    bool valid;
};

class StartupOptionsParse : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(StartupOptionsParse, AcceptsTheDocumentedFormsOnly) {
    // The parser expects the program's name first, as QCoreApplication::arguments() gives it, so
    // the cases list only what follows it.
    QStringList arguments{u"tirvanel"_qs};
    arguments += GetParam().arguments;
    const auto parsed = parseStartupOptions(arguments);
    EXPECT_EQ(std::holds_alternative<StartupOptions>(parsed), GetParam().valid)
        << arguments.join(u' ').toStdString();
}

// Most refusals sit next to an accepted form. The seed 18446744073709551615 is 2^64 - 1, the
// largest unsigned 64-bit number, and one more is refused rather than wrapped round to 0; signs,
// hex and an empty value are refused too. 2025-02-30 has the right form but is no real day. A
// route needs its leading slash, a site needs http or https and a host, and --drive cannot go
// together with --screenshot.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartupOptionsParse,
    ::testing::Values(OptionsCase{{}, true}, OptionsCase{{u"--lang"_qs, u"en"_qs}, true},
                      OptionsCase{{u"--lang"_qs, u"de"_qs}, false},
                      OptionsCase{{u"--theme"_qs, u"dark"_qs}, true},
                      OptionsCase{{u"--theme"_qs, u"blue"_qs}, false},
                      OptionsCase{{u"--now"_qs, u"2025-03-28T17:30:00"_qs}, true},
                      OptionsCase{{u"--now"_qs, u"2025-03-28"_qs}, false},
                      OptionsCase{{u"--now"_qs, u"2025-02-30T10:00:00"_qs}, false},
                      OptionsCase{{u"--size"_qs, u"1200x800"_qs}, true},
                      OptionsCase{{u"--size"_qs, u"big"_qs}, false},
                      OptionsCase{{u"--route"_qs, u"/settings"_qs}, true},
                      OptionsCase{{u"--route"_qs, u"settings"_qs}, false},
                      OptionsCase{{u"--reduce-motion"_qs, u"--screenshot"_qs, u"a.png"_qs}, true},
                      OptionsCase{{u"--frobnicate"_qs}, false}, OptionsCase{{u"stray"_qs}, false},
                      OptionsCase{{u"--seed"_qs, u"0"_qs}, true},
                      OptionsCase{{u"--seed"_qs, u"18446744073709551615"_qs}, true},
                      OptionsCase{{u"--seed"_qs, u"18446744073709551616"_qs}, false},
                      OptionsCase{{u"--seed"_qs, u"-1"_qs}, false},
                      OptionsCase{{u"--seed"_qs, u"+7"_qs}, false},
                      OptionsCase{{u"--seed"_qs, u"0x10"_qs}, false},
                      OptionsCase{{u"--seed"_qs, u""_qs}, false},
                      OptionsCase{{u"--drive"_qs, u"--route"_qs, u"/kit"_qs}, true},
                      OptionsCase{{u"--drive"_qs, u"--screenshot"_qs, u"a.png"_qs}, false},
                      OptionsCase{{u"--site"_qs, u"https://tirvanel.app"_qs}, true},
                      OptionsCase{{u"--site"_qs, u"http://127.0.0.1:8431"_qs}, true},
                      // Refused only when the check runs: a failed check.
                      OptionsCase{{u"--site"_qs, u"http://example.com"_qs}, true},
                      OptionsCase{{u"--site"_qs, u"ftp://127.0.0.1"_qs}, false},
                      OptionsCase{{u"--site"_qs, u"127.0.0.1:8431"_qs}, false},
                      OptionsCase{{u"--site"_qs, u"http://"_qs}, false},
                      OptionsCase{{u"--site"_qs, u"http://exa mple.com"_qs}, false},
                      OptionsCase{{u"--site"_qs}, false}));

TEST(StartupOptionsParse, ReadsEveryValue) {
    const auto parsed = parseStartupOptions(
        {u"tirvanel"_qs, u"--bundle"_qs, u"b.json"_qs, u"--profile"_qs, u"p"_qs, u"--now"_qs,
         u"2025-06-13T12:30:00"_qs, u"--lang"_qs, u"en"_qs, u"--theme"_qs, u"light"_qs,
         u"--reduce-motion"_qs, u"--route"_qs, u"/reading"_qs, u"--size"_qs, u"900x700"_qs,
         u"--screenshot"_qs, u"s.png"_qs});
    ASSERT_TRUE(std::holds_alternative<StartupOptions>(parsed));
    const auto& o = std::get<StartupOptions>(parsed);
    EXPECT_EQ(o.bundleFile, u"b.json");
    EXPECT_EQ(o.profileDir, u"p");
    // The text names no zone and is read as local time, which is also what this QDateTime
    // constructor assumes.
    EXPECT_EQ(o.now, QDateTime(QDate(2025, 6, 13), QTime(12, 30)));
    EXPECT_EQ(o.lang, AppLang::en);
    EXPECT_EQ(o.theme, ThemeMode::light);
    EXPECT_TRUE(o.reduceMotion);
    EXPECT_EQ(o.route, u"/reading");
    EXPECT_EQ(o.size, QSize(900, 700));
    EXPECT_EQ(o.screenshot, u"s.png");
    EXPECT_FALSE(o.drive);
    // An absent seed stays distinct from the seed 0, which the table above accepts as a value.
    EXPECT_EQ(o.seed, std::nullopt);

    // Drive mode needs a command line of its own, because the one above asks for a screenshot and
    // the two are refused together.
    const auto driven =
        parseStartupOptions({u"tirvanel"_qs, u"--drive"_qs, u"--seed"_qs, u"42"_qs});
    ASSERT_TRUE(std::holds_alternative<StartupOptions>(driven));
    EXPECT_TRUE(std::get<StartupOptions>(driven).drive);
    EXPECT_EQ(std::get<StartupOptions>(driven).seed, 42U);
    EXPECT_EQ(std::get<StartupOptions>(driven).site, QString());

    const auto local =
        parseStartupOptions({u"tirvanel"_qs, u"--site"_qs, u"http://127.0.0.1:8431"_qs});
    ASSERT_TRUE(std::holds_alternative<StartupOptions>(local));
    EXPECT_EQ(std::get<StartupOptions>(local).site, u"http://127.0.0.1:8431");
}

// The seed reaches the random factory: two starts with one seed draw alike.
TEST(Startup, ASeedMakesTheRandomFactoryRepeatable) {
    QTemporaryDir dir;
    StartupOptions options;
    options.profileDir = dir.filePath(u"profile"_qs);
    options.seed = 7;
    // Both starts use the same profile, and the first result is still held while the second start
    // opens it.
    auto first = prepareStartup(options);
    auto second = prepareStartup(options);
    ASSERT_TRUE(std::holds_alternative<AppContext::Fixed>(first));
    ASSERT_TRUE(std::holds_alternative<AppContext::Fixed>(second));
    Random a = std::get<AppContext::Fixed>(first).newRandom();
    Random b = std::get<AppContext::Fixed>(second).newRandom();
    // The draw is kept because calling a again would move the generator on to its next number.
    const auto drawn = a();
    EXPECT_EQ(drawn, b());
    // The three calls make a factory from the seed, a generator from the factory and a number from
    // the generator. This ties the result to seed 7 itself, where the line above shows only that
    // the two starts agree.
    EXPECT_EQ(drawn, seededRandomFactory(7)()());
}

}  // namespace
}  // namespace tirvanel
