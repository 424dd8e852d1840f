/*
 * Checks that learning progress can be saved to a backup file and then restored, undone, cancelled
 * or refused with the right values left in the store. The fixture builds an AppContext over an
 * in-memory store, and most tests fill it with learn() and compare the store's raw texts before
 * and after. A restore takes two calls: offer() reads the file and holds it as pending, then
 * confirmRestore() replaces the stored values. The last test uses no context and sends one file
 * store's values through snapshotOf, writeBackupFile, readBackupFile and replaceAll into a second
 * store.
 */
#include "app/backup/progress_backup.h"
#include "app/app_context.h"
#include "app/backup/store_backup.h"
#include "app/prefs/ini_preference_store.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/activity_notifier.h"
#include "app/state/home_text_notifier.h"
#include "app/state/progress_notifier.h"
#include "app/state/review_notifier.h"
#include "app/state/settings_notifier.h"
#include "app/state/total_points.h"
#include "app/theme/theme.h"
#include "catalogue_test_bundle.h"
#include "core/backup/backup_file.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace tirvanel::test {
namespace {

using Texts = QMap<QString, QString>;

// Takes the whole store as pairs of key and text, so that a missing or added key shows as a
// difference too. QMap sorts by key, so the order in which keys() lists them has no effect on the
// comparison.
Texts rawTexts(const PreferenceStore& store) {
    Texts texts;
    for (const QString& key : store.keys()) {
        texts.insert(key, store.raw(key).value_or(u"<none>"_qs));
    }
    return texts;
}

// Gives each test its own context, with a known starting time and temporary folders. The folders
// are declared before context_, so they are destroyed after it and still exist while the context
// shuts down.
class ProgressBackupTest : public testing::Test {
protected:
    ProgressBackupTest() {
        AppContext::Fixed fixed;
        fixed.bundle = catalogueBundle();
        auto store = std::make_unique<MemoryPreferenceStore>();
        // The pointer is taken before the store moves into the context, which owns it from then
        // on; store_ may be used only as long as context_ lives.
        store_ = store.get();
        fixed.prefs = std::move(store);
        fixed.clock = Clock::startingAt(QDateTime(QDate(2025, 6, 11), QTime(12, 0), Qt::UTC));
        fixed.profileDir = profile_.path();
        context_ = std::make_unique<AppContext>(std::move(fixed));
    }

    ProgressBackup& backups() { return *context_->backups(); }
    QString path(const QString& name) const { return files_.filePath(name); }

    // Some weeks of learning, on every store.
    void learn() {
        context_->progress()->record(u"bereishis-5752/01"_qs, 90, 3);
        context_->progress()->record(u"bereishis-5752/02"_qs, 40, 1);
        context_->settings()->setLang(u"en"_qs);
        context_->settings()->setCity(u"london"_qs);
        context_->settings()->setSound(false);
        context_->settings()->setReminderMinutes(1230);
        context_->settings()->setReadingSize(u"large"_qs);
        context_->homeText()->select(u"tx_zeta"_qs);
        // These values go straight into the store, behind notifiers that have already loaded, so
        // reloadStores() has to follow before the learnt days show in them.
        store_->setStringList(u"learningDays"_qs, {u"2025-06-09"_qs, u"2025-06-10"_qs});
        store_->setBoolean(u"tour.game"_qs, true);
        store_->setRaw(u"sound.unreadable"_qs, u"loud"_qs);
        context_->reloadStores();
    }

    QTemporaryDir profile_;
    QTemporaryDir files_;
    MemoryPreferenceStore* store_ = nullptr;
    std::unique_ptr<AppContext> context_;
};

TEST_F(ProgressBackupTest, RestoreBringsBackEveryValueAndEveryStoreShowsIt) {
    learn();
    const Texts saved = rawTexts(*store_);
    ASSERT_TRUE(backups().saveTo(path(u"saved.json"_qs)));

    // More learning after the backup, and a key that did not exist then.
    context_->progress()->record(u"bereishis-5752/03"_qs, 100, 3);
    context_->settings()->setCity(u"jerusalem"_qs);
    context_->settings()->setTheme(u"dark"_qs);
    context_->settings()->setReadingSize(u"largest"_qs);
    context_->homeText()->select(u"tx_alpha"_qs);
    // Guards the comparison after the restore: if the later learning had changed nothing, equal
    // texts would prove nothing.
    ASSERT_NE(rawTexts(*store_), saved);

    QSignalSpy city(context_->settings(), &SettingsNotifier::cityChanged);
    QSignalSpy points(context_->totalPoints(), &TotalPoints::totalChanged);
    QSignalSpy told(&backups(), &ProgressBackup::told);
    ASSERT_TRUE(backups().offer(path(u"saved.json"_qs)));
    // Offering changes nothing until the learner says yes.
    EXPECT_EQ(context_->progress()->finishedCount(), 3);
    EXPECT_EQ(
        backups().pendingSummary(),
        u"Days learnt: 2\nPassages finished: 2\nPoints: 130\nSaved: \u20666/11/25 12:00 PM\u2069"_qs);
    backups().confirmRestore();

    EXPECT_EQ(rawTexts(*store_), saved);
    EXPECT_EQ(context_->settings()->langName(), u"en");
    // learn() chose no theme, so the dark one picked after the backup has to go and the default
    // shows again.
    EXPECT_EQ(context_->settings()->themeName(), u"system");
    EXPECT_EQ(context_->settings()->cityId(), u"london");
    EXPECT_FALSE(context_->settings()->sound());
    // The reading text follows at once, not at the next start.
    EXPECT_DOUBLE_EQ(context_->theme()->readingScale(), readingSizeFactor(ReadingSize::large));
    EXPECT_EQ(context_->progress()->finishedCount(), 2);
    EXPECT_EQ(context_->totalPoints()->total(), 130);
    EXPECT_EQ(context_->homeText()->textId(), u"tx_zeta");
    EXPECT_EQ(context_->activity()->days().size(), 2U);
    // The city goes from jerusalem back to london and the total from 230 to 130, so both have to
    // signal. At least one signal is asked for, not an exact count.
    EXPECT_GE(city.count(), 1);
    EXPECT_GE(points.count(), 1);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), u"Progress restored."_qs);
    EXPECT_FALSE(backups().pending());
}

TEST_F(ProgressBackupTest, UndoBringsBackWhatWasThereBeforeTheRestore) {
    learn();
    ASSERT_TRUE(backups().saveTo(path(u"saved.json"_qs)));
    context_->progress()->record(u"bereishis-5752/03"_qs, 100, 3);
    context_->settings()->setTheme(u"dark"_qs);
    const Texts before = rawTexts(*store_);
    EXPECT_FALSE(backups().canUndo());

    ASSERT_TRUE(backups().offer(path(u"saved.json"_qs)));
    backups().confirmRestore();
    ASSERT_NE(rawTexts(*store_), before);
    EXPECT_TRUE(backups().canUndo());

    // undo() leaves the store alone. It puts the state saved aside at the restore up as a new
    // pending offer, and the same confirmRestore() then carries it out.
    backups().undo();
    EXPECT_TRUE(backups().pendingIsUndo());
    backups().confirmRestore();
    EXPECT_EQ(rawTexts(*store_), before);
    EXPECT_EQ(context_->progress()->finishedCount(), 3);
    EXPECT_EQ(context_->settings()->themeName(), u"dark");
}

TEST_F(ProgressBackupTest, CancellingLeavesEverythingAsItWas) {
    learn();
    ASSERT_TRUE(backups().saveTo(path(u"saved.json"_qs)));
    context_->settings()->setTheme(u"dark"_qs);
    const Texts before = rawTexts(*store_);
    ASSERT_TRUE(backups().offer(path(u"saved.json"_qs)));
    backups().cancelRestore();
    backups().confirmRestore();  // nothing is pending any more
    EXPECT_EQ(rawTexts(*store_), before);
    EXPECT_FALSE(backups().canUndo());
}

// Each kind of file the reader refuses: the store keeps every value, nothing
// is offered, and the learner is told why in one line.
TEST_F(ProgressBackupTest, RefusedFilesChangeNothing) {
    learn();
    const Texts before = rawTexts(*store_);
    // The cases fail at different depths: no content, JSON of another format, a version that is
    // too new, a version 1 file without its values, and one bad value beside a good one. In the
    // last, lang is readable but -5 is not accepted for reminderMinutes, so the whole file is
    // refused and the message names the key.
    const std::pair<QByteArray, QString> cases[] = {
        {"", u"This file is not a Tirvanel backup — nothing was changed."_qs},
        {R"({"format":1,"tester":"","events":[]})",
         u"This file is not a Tirvanel backup — nothing was changed."_qs},
        {R"({"format":"tirvanel-backup","version":9})",
         u"This backup is from a newer version of Tirvanel — update the app and try again."_qs},
        {R"({"format":"tirvanel-backup","version":1,"savedAt":"2025-06-11T12:00:00Z"})",
         u"This backup is damaged and can't be read — nothing was changed."_qs},
        {R"({"format":"tirvanel-backup","version":1,"savedAt":"2025-06-11T12:00:00Z",)"
         R"("appVersion":"","values":[{"key":"lang","type":"string","value":"he"},)"
         R"({"key":"reminderMinutes","type":"integer","value":-5}]})",
         u"A value in this backup can't be read (reminderMinutes) — nothing was changed."_qs},
    };
    int n = 0;
    for (const auto& [bytes, message] : cases) {
        const QString file = path(u"bad-%1.json"_qs.arg(++n));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QSignalSpy told(&backups(), &ProgressBackup::told);
        QSignalSpy confirm(&backups(), &ProgressBackup::confirm);
        EXPECT_FALSE(backups().offer(file));
        // A refused file must not stay pending, so a confirm that comes anyway has nothing to
        // restore.
        backups().confirmRestore();
        EXPECT_EQ(rawTexts(*store_), before) << bytes.constData();
        EXPECT_EQ(confirm.count(), 0);
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.at(0).at(0).toString(), message);
    }
    QSignalSpy told(&backups(), &ProgressBackup::told);
    EXPECT_FALSE(backups().offer(path(u"missing.json"_qs)));
    EXPECT_EQ(told.at(0).at(0).toString(), u"The file can't be opened — nothing was changed."_qs);
    EXPECT_FALSE(backups().canUndo());
}

TEST_F(ProgressBackupTest, NoRestoreWithoutSomewhereToSaveAside) {
    learn();
    ASSERT_TRUE(backups().saveTo(path(u"saved.json"_qs)));

    QFile blocker(path(u"not"_qs));  // a file where the profile's folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppContext::Fixed fixed;
    fixed.bundle = catalogueBundle();
    fixed.prefs = std::make_unique<MemoryPreferenceStore>();
    PreferenceStore* store = fixed.prefs.get();
    // Since "not" is a plain file, no folder can be created below it, and the copy of the current
    // state cannot be written.
    fixed.profileDir = path(u"not/a/folder"_qs);
    AppContext other(std::move(fixed));
    // The expected message is in English, so the language is set first. The dark theme is a value
    // that the restore would remove if it went ahead.
    other.settings()->setLang(u"en"_qs);
    other.settings()->setTheme(u"dark"_qs);
    const Texts before = rawTexts(*store);

    QSignalSpy told(other.backups(), &ProgressBackup::told);
    // The file itself is good, so the offer goes through. The failure comes at the confirm, where
    // the current state has to be set aside before any value changes.
    ASSERT_TRUE(other.backups()->offer(path(u"saved.json"_qs)));
    other.backups()->confirmRestore();
    EXPECT_EQ(rawTexts(*store), before);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(),
              u"The current progress couldn't be saved aside, so nothing was restored."_qs);
}

// A value its store could not read stays out of the backup (its copy kept
// aside goes in), so that every saved file can be restored.
TEST_F(ProgressBackupTest, UnreadableValuesStayOutOfTheFile) {
    store_->setRaw(u"reminderMinutes"_qs, u"late"_qs);
    store_->setRaw(u"passageProgress"_qs, u"{broken"_qs);
    store_->setRaw(u"other.key"_qs, u"[\"kept\"]"_qs);
    context_->reloadStores();  // as at the next start: the stores keep them aside
    ASSERT_TRUE(backups().saveTo(path(u"saved.json"_qs)));
    const Backup backup = readBackupFile(path(u"saved.json"_qs));
    QStringList keys;
    for (const Backup::Entry& entry : backup.values) {
        keys.append(entry.key);
    }
    EXPECT_FALSE(keys.contains(u"reminderMinutes"_qs));
    EXPECT_FALSE(keys.contains(u"passageProgress"_qs));
    EXPECT_TRUE(keys.contains(u"passageProgress.unreadable"_qs));
    EXPECT_TRUE(keys.contains(u"other.key"_qs));
}

// Every key the app stores, each of its kind, plus a copy kept aside and a key
// of a newer version: written from one profile's file store to a backup and
// restored into another profile, they come back as the same texts, also once
// the second profile is opened again from its file.
TEST(ProgressBackupFiles, EveryKeyRoundTripsIntoAnotherProfile) {
    // The folders a and b do not exist in the new directory, so open() has to manage without them
    // for both profiles.
    QTemporaryDir dir;
    QString error;
    auto from = IniPreferenceStore::open(dir.filePath(u"a/tirvanel.ini"_qs), &error);
    ASSERT_TRUE(from) << error.toStdString();
    from->setString(u"homeText"_qs, u"tx_zeta"_qs);
    from->setStringList(u"knownTexts"_qs, {u"tx_zeta"_qs});  // one item: not a text
    from->setStringList(u"announcedTexts"_qs, {});           // empty: not missing
    from->setString(u"passageProgress"_qs,
                    uR"({"zeta/01":{"bestScore":90,"stars":3,"plays":1,"points":90}})"_qs);
    from->setString(u"passageCoverage"_qs, u"{}"_qs);
    from->setString(u"readingProgress"_qs, uR"({"points":12})"_qs);
    from->setString(u"reviewCards"_qs, uR"({"cards":{}})"_qs);
    from->setStringList(u"learningDays"_qs, {u"2025-06-10"_qs, u"2025-06-11"_qs});
    from->setString(u"lang"_qs, u"en"_qs);
    from->setString(u"cityId"_qs, u"london"_qs);
    from->setBoolean(u"sound"_qs, false);
    from->setBoolean(u"celebrations"_qs, true);
    from->setBoolean(u"reminder"_qs, true);
    // Zero, like the false values here, is a real value and must come back as such, not as a
    // missing key.
    from->setInteger(u"reminderMinutes"_qs, 0);
    from->setString(u"theme"_qs, u"dark"_qs);
    from->setBoolean(u"reminderAsked"_qs, true);
    from->setString(u"updateDismissed"_qs, u"42"_qs);
    from->setString(u"updateCheckedAt"_qs, u"2025-06-11T11:59:00.000"_qs);
    from->setStringList(u"betaEvents"_qs, {uR"({"t":"2025-06-11T12:00:00Z","e":"tap"})"_qs});
    from->setString(u"betaTester"_qs, u"T01"_qs);
    from->setBoolean(u"tour.study"_qs, true);
    from->setBoolean(u"tour.game"_qs, false);
    from->setString(u"sound.unreadable"_qs, u"loud"_qs);
    from->setString(u"readingSize"_qs, u"large"_qs);
    from->flush();
    const Texts saved = rawTexts(*from);

    const QString file = dir.filePath(u"backup.json"_qs);
    const Backup written = snapshotOf(*from, QDateTime::currentDateTimeUtc(), u"1"_qs);
    ASSERT_EQ(written.values.size(), static_cast<std::size_t>(saved.size()));
    ASSERT_TRUE(writeBackupFile(file, written));

    auto to = IniPreferenceStore::open(dir.filePath(u"b/tirvanel.ini"_qs), &error);
    ASSERT_TRUE(to) << error.toStdString();
    // theme is on both sides and has to turn from light to dark; onlyHere is not in the backup and
    // has to disappear.
    to->setString(u"theme"_qs, u"light"_qs);
    to->setString(u"onlyHere"_qs, u"gone after the restore"_qs);
    replaceAll(*to, readBackupFile(file));
    EXPECT_EQ(rawTexts(*to), saved);
    // The store is destroyed before its file is opened again. The test calls no flush on it, so
    // its changes have to be in the file by the end of its destructor.
    to.reset();
    auto reopened = IniPreferenceStore::open(dir.filePath(u"b/tirvanel.ini"_qs), &error);
    ASSERT_TRUE(reopened) << error.toStdString();
    EXPECT_EQ(rawTexts(*reopened), saved);
}

}  // namespace
}  // namespace tirvanel::test
