// The tester log handed over: the export document, clearing, the tester's
// code and the name of the exported file; and the installed version the
// about and settings screens show.
#include "app/settings/app_version.h"
#include "app/telemetry/telemetry.h"
#include "recording_preference_store.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTimeZone>

namespace tirvanel {
namespace {

using test::RecordingPreferenceStore;

const QString kEvents = QString::fromLatin1(Telemetry::kKey);
const QString kTester = QString::fromLatin1(Telemetry::kTesterKey);

// 15:00:01.250 in Jerusalem in June is 12:00:01.250 UTC.
Clock jerusalemClock() {
    // The time stands still and is given in a zone other than UTC, so an export that left out the
    // conversion would show 15:00 instead of 12:00.
    return Clock([] {
        return QDateTime(QDate(2025, 6, 13), QTime(15, 0, 1, 250),
                         QTimeZone(QByteArrayLiteral("Asia/Jerusalem")));
    });
}

// The language is passed as a function, so it can be asked for when it is needed. The lambda
// copies lang because it outlives this call.
Telemetry::ExportFacts facts(AppLang lang) {
    return {.content = u"2025.06.1"_qs, .lang = [lang] { return lang; }, .platform = u"testos"_qs};
}

// Each event is stored as a JSON text of its own, and the export has to keep its keys in the
// stored order. A QJsonObject would sort them by name, putting "e" before "s" and "t", which is
// why the whole text is compared.
TEST(TelemetryExport, WritesTheKeysInOrderIndentedOneBlankPerLevel) {
    RecordingPreferenceStore prefs;
    prefs.preset(kTester, u"בודק 1"_qs);
    prefs.setStringList(
        kEvents,
        QStringList{
            u"{\"t\":\"2025-06-13T11:59:00.000Z\",\"s\":\"k3\",\"e\":\"app_open\"}"_qs,
            u"{\"t\":\"2025-06-13T12:00:01.250Z\",\"s\":\"k3\",\"e\":\"answer\",\"p\":\"a/01\","
            u"\"ok\":false,\"ms\":1530,\"w\":\"וואָרט\"}"_qs});
    Telemetry telemetry(&prefs, jerusalemClock(), true, facts(AppLang::en));
    // The indent shows the depth: one blank for the top keys, two for an event's braces and three
    // for its fields. Hebrew and Yiddish letters stay as they are instead of becoming escapes,
    // false and 1530 keep their types, and no line break follows the last brace.
    EXPECT_EQ(telemetry.exportDocument(),
              u"{\n"
              u" \"format\": 1,\n"
              u" \"tester\": \"בודק 1\",\n"
              u" \"platform\": \"testos\",\n"
              u" \"content\": \"2025.06.1\",\n"
              u" \"lang\": \"en\",\n"
              u" \"exportedAt\": \"2025-06-13T12:00:01.250Z\",\n"
              u" \"events\": [\n"
              u"  {\n"
              u"   \"t\": \"2025-06-13T11:59:00.000Z\",\n"
              u"   \"s\": \"k3\",\n"
              u"   \"e\": \"app_open\"\n"
              u"  },\n"
              u"  {\n"
              u"   \"t\": \"2025-06-13T12:00:01.250Z\",\n"
              u"   \"s\": \"k3\",\n"
              u"   \"e\": \"answer\",\n"
              u"   \"p\": \"a/01\",\n"
              u"   \"ok\": false,\n"
              u"   \"ms\": 1530,\n"
              u"   \"w\": \"וואָרט\"\n"
              u"  }\n"
              u" ]\n"
              u"}"_qs);
}

TEST(TelemetryExport, ClearingEmptiesTheEventsAndTellsTheCount) {
    RecordingPreferenceStore prefs;
    Telemetry telemetry(&prefs, jerusalemClock(), true, facts(AppLang::he));
    QSignalSpy counted(&telemetry, &Telemetry::countChanged);
    telemetry.log(u"tap"_qs, {{"p", "a/01"}});
    telemetry.log(u"study_done"_qs);
    // Each logged event announces the new count once, and clearing below adds a single signal
    // however many events it removes.
    EXPECT_EQ(counted.size(), 2);
    EXPECT_EQ(telemetry.count(), 2);

    telemetry.clear();
    EXPECT_EQ(counted.size(), 3);
    EXPECT_EQ(telemetry.count(), 0);
    // Clearing takes the key out of the store rather than leaving an empty list behind.
    EXPECT_FALSE(prefs.contains(kEvents));
    // The document is still complete without events or a tester's code: the code is an empty
    // string and the list closes on its own line.
    EXPECT_EQ(telemetry.exportDocument(),
              u"{\n"
              u" \"format\": 1,\n"
              u" \"tester\": \"\",\n"
              u" \"platform\": \"testos\",\n"
              u" \"content\": \"2025.06.1\",\n"
              u" \"lang\": \"he\",\n"
              u" \"exportedAt\": \"2025-06-13T12:00:01.250Z\",\n"
              u" \"events\": []\n"
              u"}"_qs);
}

TEST(TelemetryExport, AnUnreadableEntryGivesNoDocument) {
    RecordingPreferenceStore prefs;
    // The first entry is sound and only the second cannot be parsed. One such entry is enough to
    // give up the whole export, so the tester never hands over a log with silent gaps.
    prefs.setStringList(kEvents, QStringList{u"{\"e\":\"tap\"}"_qs, u"not json"_qs});
    Telemetry telemetry(&prefs, jerusalemClock(), true, facts(AppLang::en));
    EXPECT_EQ(telemetry.exportDocument(), QString());
    // The log itself stays as it was, to be cleared by the tester.
    EXPECT_EQ(telemetry.count(), 2);
}

TEST(TelemetryExport, ThePlatformIsTheSystemTheAppRunsOn) {
    RecordingPreferenceStore prefs;
    // Both the platform and the language function are left empty, so the export has to fill in its
    // own values and must not call the empty function.
    Telemetry telemetry(&prefs, jerusalemClock(), true,
                        {.content = {}, .lang = {}, .platform = {}});
    const QString document = telemetry.exportDocument();
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Android defines Q_OS_LINUX as well, hence the second condition. The line break and single
    // blank in the expected text tie the key to the top level, since an event's fields stand three
    // blanks in.
    EXPECT_TRUE(document.contains(u"\n \"platform\": \"linux\",\n"_qs)) << document.toStdString();
#elif defined(Q_OS_WIN)
    EXPECT_TRUE(document.contains(u"\n \"platform\": \"windows\",\n"_qs)) << document.toStdString();
#elif defined(Q_OS_MACOS)
    EXPECT_TRUE(document.contains(u"\n \"platform\": \"macos\",\n"_qs)) << document.toStdString();
#endif
    // Without a language the interface's default, Hebrew, is named.
    EXPECT_TRUE(document.contains(u"\n \"lang\": \"he\",\n"_qs)) << document.toStdString();
}

struct CodeCase {
    QString typed;
    QString stored;
    QString fileName;
};

class TesterCode : public ::testing::TestWithParam<CodeCase> {};

// Runs one code through the store, the getter, the file name and the document, then sets it again
// with a blank added, which trims to the same code.
TEST_P(TesterCode, IsStoredTrimmedAndNamesTheFile) {
    RecordingPreferenceStore prefs;
    Telemetry telemetry(&prefs, jerusalemClock(), true, facts(AppLang::en));
    QSignalSpy changed(&telemetry, &Telemetry::testerCodeChanged);
    telemetry.setTesterCode(GetParam().typed);
    EXPECT_EQ(prefs.string(kTester), GetParam().stored);
    EXPECT_EQ(telemetry.testerCode(), GetParam().stored);
    EXPECT_EQ(telemetry.exportFileName(), GetParam().fileName);
    EXPECT_TRUE(telemetry.exportDocument().contains(u"\n \"tester\": \""_qs + GetParam().stored +
                                                    u"\",\n"_qs));
    // Typing a blank after the code changes nothing stored.
    telemetry.setTesterCode(GetParam().typed + u' ');
    // One signal and one write cover both calls. This holds for the empty code too, although
    // nothing was stored before it.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(prefs.writes.size(), 1);
}

// Trimming takes blanks and tabs off the ends only: "T 07" keeps its inner blank, in the file name
// too. A code with nothing left after trimming gives the name "tester" to the file.
INSTANTIATE_TEST_SUITE_P(
    Codes, TesterCode,
    ::testing::Values(CodeCase{u"  T01 \t"_qs, u"T01"_qs, u"tirvanel-T01.json"_qs},
                      CodeCase{u"T 07"_qs, u"T 07"_qs, u"tirvanel-T 07.json"_qs},
                      CodeCase{u"   "_qs, u""_qs, u"tirvanel-tester.json"_qs},
                      CodeCase{u""_qs, u""_qs, u"tirvanel-tester.json"_qs}));

TEST(TelemetryExport, AnUnreadableStoredCodeCountsAsNone) {
    RecordingPreferenceStore prefs;
    // Two strings stand where a single one belongs, and the store is told to treat the key as
    // unreadable. The code then reads as empty and the file gets its fallback name.
    prefs.setStringList(kTester, QStringList{u"T01"_qs, u"T02"_qs});
    prefs.unreadable.insert(kTester);
    Telemetry telemetry(&prefs, jerusalemClock(), true, facts(AppLang::en));
    EXPECT_EQ(telemetry.testerCode(), QString());
    EXPECT_EQ(telemetry.exportFileName(), u"tirvanel-tester.json"_qs);
}

struct VersionCase {
    QString version;
    QString build;
    QString text;
};

class InstalledVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(InstalledVersion, NamesTheBuildInBracketsAndFollowsTheApplication) {
    // The application's version is shared by the whole process, so it is put back at the end for
    // the tests that run later.
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    // The object is made while the version is still empty, so the text expected below can only
    // come from following the later change.
    AppVersion version(GetParam().build);
    EXPECT_EQ(version.text(), QString());
    QSignalSpy changed(&version, &AppVersion::textChanged);
    QCoreApplication::setApplicationVersion(GetParam().version);
    EXPECT_EQ(version.text(), GetParam().text);
    // The signal follows the text, not the version: going from empty to a blank version leaves the
    // text empty and sends nothing.
    EXPECT_EQ(changed.size(), GetParam().text.isEmpty() ? 0 : 1);
    QCoreApplication::setApplicationVersion(before);
}

// A blank build drops the brackets, while a blank version gives no text at all, even with a build
// number at hand.
INSTANTIATE_TEST_SUITE_P(Versions, InstalledVersion,
                         ::testing::Values(VersionCase{u"1.4.0"_qs, u"23"_qs, u"1.4.0 (23)"_qs},
                                           VersionCase{u"1.4.0"_qs, u""_qs, u"1.4.0"_qs},
                                           VersionCase{u"1.4.0"_qs, u"  "_qs, u"1.4.0"_qs},
                                           VersionCase{u""_qs, u"23"_qs, u""_qs},
                                           VersionCase{u"  "_qs, u"23"_qs, u""_qs}));

}  // namespace
}  // namespace tirvanel
