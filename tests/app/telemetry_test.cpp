/*
 * Logs events through a Telemetry object over a recording store and compares the JSON lines kept
 * under its key. The clock is frozen, so timestamps and the session id can be predicted exactly.
 * Together the tests fix these rules: recording can be off, fields keep their order, a full log
 * drops its oldest entry, and one bad entry makes the whole list unreadable.
 */
#include "app/telemetry/telemetry.h"
#include "recording_preference_store.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QTimeZone>
#include <boost/json/serialize.hpp>

namespace tirvanel {
namespace {

using test::RecordingPreferenceStore;

const QString kKey = QString::fromLatin1(Telemetry::kKey);

Clock fixedClock() {
    return Clock(
        [] { return QDateTime(QDate(2025, 6, 13), QTime(12, 0, 1, 250), QTimeZone::utc()); });
}

TEST(Telemetry, OffRecordsNothingAndNeverWritesTheKey) {
    RecordingPreferenceStore prefs;
    Telemetry telemetry(&prefs, fixedClock(), false);
    telemetry.log(u"tap"_qs, {{"p", "a/01"}});
    EXPECT_FALSE(prefs.contains(kKey));
    EXPECT_TRUE(prefs.writes.isEmpty());
    EXPECT_EQ(telemetry.count(), 0);
}

TEST(Telemetry, AnEventStartsWithTimeSessionAndNameThenTheFieldsInOrder) {
    RecordingPreferenceStore prefs;
    Telemetry telemetry(&prefs, fixedClock(), true);
    boost::json::object fields;
    fields["p"] = "a/01";
    fields["ok"] = false;
    fields["chose"] = nullptr;  // absent: left out
    fields["ms"] = 1530;
    telemetry.log(u"answer"_qs, fields);
    telemetry.log(u"game_quit"_qs);
    // The session id is the clock's milliseconds times 1000, here 1749816001250000, written in
    // base 36; both events share it.
    const QString session = QString::number(
        QDateTime(QDate(2025, 6, 13), QTime(12, 0, 1, 250), QTimeZone::utc()).toMSecsSinceEpoch() *
            1000,
        36);
    EXPECT_EQ(prefs.stringList(kKey),
              (QStringList{u"{\"t\":\"2025-06-13T12:00:01.250Z\",\"s\":\""_qs + session +
                               u"\",\"e\":\"answer\",\"p\":\"a/01\",\"ok\":false,\"ms\":1530}"_qs,
                           u"{\"t\":\"2025-06-13T12:00:01.250Z\",\"s\":\""_qs + session +
                               u"\",\"e\":\"game_quit\"}"_qs}));
    ASSERT_TRUE(telemetry.events().has_value());
    EXPECT_EQ(telemetry.events()->size(), 2U);
    EXPECT_EQ(telemetry.count(), 2);
}

TEST(Telemetry, KeepsTheNewestEventsWhenTheLogIsFull) {
    RecordingPreferenceStore prefs;
    QStringList full;
    // The log starts exactly full, numbered from 1, so one more event must push out number 1 and
    // leave number 2 first.
    for (int i = 1; i <= Telemetry::kMaxEvents; ++i) {
        full.append(u"{\"e\":\"old\",\"n\":%1}"_qs.arg(i));
    }
    prefs.setStringList(kKey, full);
    Telemetry telemetry(&prefs, fixedClock(), true);
    telemetry.log(u"tap"_qs);
    const QStringList stored = prefs.stringList(kKey).value();
    ASSERT_EQ(stored.size(), Telemetry::kMaxEvents);
    EXPECT_EQ(stored.first(), u"{\"e\":\"old\",\"n\":2}"_qs);
    EXPECT_TRUE(stored.last().contains(u"\"e\":\"tap\""_qs));
}

TEST(Telemetry, AnEntryThatIsNotAnObjectMakesTheEventsUnreadable) {
    RecordingPreferenceStore prefs;
    // The second entry is valid JSON but an array. events() then gives no list at all, not even
    // the good entry, while count() still reports both stored entries.
    prefs.setStringList(kKey, QStringList{u"{\"e\":\"tap\"}"_qs, u"[1]"_qs});
    Telemetry telemetry(&prefs, fixedClock(), true);
    EXPECT_FALSE(telemetry.events().has_value());
    EXPECT_EQ(telemetry.count(), 2);
}

}  // namespace
}  // namespace tirvanel
