/*
 * Checks that reading progress is loaded from one stored JSON record and saved back to it as a
 * whole. The tests put any earlier text into an in-memory store before building the notifier, then
 * drive it with answers, finished rounds, reviews or a skip. What the notifier holds is compared
 * with the record parsed back from the store, and a signal spy tells a real change from a call
 * that changed nothing. Text that cannot be fully read has to survive under a second key.
 */
#include "app/state/reading_progress_notifier.h"
#include "app/prefs/memory_preference_store.h"
#include "prefs/qt_printers.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel {
namespace {

const QString kKey = u"readingProgress"_qs;
const QString kAside = u"readingProgress.unreadable"_qs;

// The stored text, read back as a record.
ReadingProgress stored(const MemoryPreferenceStore& store) {
    const auto text = store.string(kKey);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // value_or then lets a missing key show up as failed checks instead of reading an empty
    // optional.
    EXPECT_TRUE(text.has_value());
    const auto loaded = ReadingProgress::fromJson(text.value_or(QString()));
    EXPECT_TRUE(loaded.intact);
    return loaded.value;
}

TEST(ReadingProgressNotifier, NoStoredKeyGivesTheDefaultAndWritesNothing) {
    MemoryPreferenceStore store;
    ReadingProgressNotifier notifier(&store, nullptr);
    EXPECT_EQ(notifier.value(), ReadingProgress{});
    EXPECT_FALSE(notifier.property("started").toBool());
    // The first stage is open from the start, without any stored record.
    EXPECT_EQ(notifier.property("unlocked").toInt(), 1);
    EXPECT_FALSE(store.contains(kKey));
    EXPECT_FALSE(store.contains(kAside));
}

TEST(ReadingProgressNotifier, ReadsTheStoredRecord) {
    MemoryPreferenceStore store;
    store.setString(kKey, uR"({"unlocked":2,"points":30,"stars":{"1":2},"review":{"tx_a":1}})"_qs);
    ReadingProgressNotifier notifier(&store, nullptr);
    EXPECT_EQ(notifier.property("points").toInt(), 30);
    EXPECT_EQ(notifier.property("unlocked").toInt(), 2);
    EXPECT_TRUE(notifier.property("started").toBool());
    EXPECT_EQ(notifier.stageStars(1), 2);
    // Stage 2 has no entry in the stored stars and answers 0.
    EXPECT_EQ(notifier.stageStars(2), 0);
    EXPECT_EQ(notifier.reviewStars(u"tx_a"_qs), 1);
    EXPECT_FALSE(store.contains(kAside));
}

TEST(ReadingProgressNotifier, KeepsUnreadableTextAsideBeforeTheFirstWrite) {
    struct Case {
        const char* name;
        QString text;
        ReadingProgress expected;
    };
    // For the case with one bad member: the readable unlocked value is kept, and only points falls
    // back to its default.
    ReadingProgress unlockedTwo;
    unlockedTwo.unlocked = 2;
    const std::vector<Case> cases = {
        {"not JSON", u"{\"unlocked\":"_qs, {}},
        {"not an object", u"[1,2]"_qs, {}},
        {"one bad member", uR"({"unlocked":2,"points":"many"})"_qs, unlockedTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferenceStore store;
        store.setRaw(kKey, c.text);
        ReadingProgressNotifier notifier(&store, nullptr);
        EXPECT_EQ(notifier.value(), c.expected);
        EXPECT_EQ(store.raw(kAside), c.text);

        // The first write replaces the bad text under the main key, so by then the copy must
        // already exist, and the write must leave it alone.
        notifier.reviewAnswered(u"w"_qs, false, 10);
        EXPECT_EQ(stored(store), notifier.value());
        EXPECT_EQ(store.raw(kAside), c.text);
    }
}

TEST(ReadingProgressNotifier, EveryAnswerSavesTheWholeRecordAndSignals) {
    MemoryPreferenceStore store;
    ReadingProgressNotifier notifier(&store, nullptr);
    QSignalSpy changed(&notifier, &ReadingProgressNotifier::changed);

    std::optional<int> opened;
    const bool answers[] = {true, true, false, true, true, true};
    // Every answer signals once, so the count before each call numbers the words w0 to w5. The
    // third answer is the wrong one, which makes w2 the missed word.
    for (const bool right : answers) {
        opened = notifier.answered(1, u"w"_qs + QString::number(changed.count()), right, 4, !right,
                                   right ? 10 : -2);
        EXPECT_EQ(stored(store), notifier.value());
    }
    EXPECT_EQ(changed.count(), 6);
    // Holds the result of the last answer only, as each pass overwrites it. Comparing the optional
    // itself makes an empty one fail the check instead of throwing.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(notifier.property("unlocked").toInt(), 2);
    // Five right answers at 10 and one wrong at -2: 50 - 2 = 48.
    EXPECT_EQ(notifier.property("points").toInt(), 48);
    EXPECT_EQ(notifier.value().missed, std::set<QString>{u"w2"_qs});

    // With false as its second argument the review clears w2 from the missed words, and its 5
    // points bring 48 to 53.
    notifier.reviewAnswered(u"w2"_qs, false, 5);
    EXPECT_EQ(changed.count(), 7);
    EXPECT_TRUE(stored(store).missed.empty());
    EXPECT_EQ(stored(store).points, 53);
}

TEST(ReadingProgressNotifier, FinishingWithFewerStarsWritesNothing) {
    MemoryPreferenceStore store;
    ReadingProgressNotifier notifier(&store, nullptr);
    QSignalSpy changed(&notifier, &ReadingProgressNotifier::changed);

    notifier.finishRound(1, 2);
    notifier.finishReview(u"tx_a"_qs, 3);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(stored(store).stars.at(1), 2);
    EXPECT_EQ(stored(store).review.at(u"tx_a"_qs), 3);

    // With the key gone, any write would bring it back.
    store.remove(kKey);
    // Fewer stars and then equal stars: neither is an improvement on 2, so neither may write or
    // signal.
    notifier.finishRound(1, 1);
    notifier.finishRound(1, 2);
    notifier.finishReview(u"tx_a"_qs, 2);
    EXPECT_FALSE(store.contains(kKey));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(notifier.stageStars(1), 2);

    // Going from 2 to 3 stars is a change again and brings the removed key back.
    notifier.finishRound(1, 3);
    EXPECT_EQ(stored(store).stars.at(1), 3);
    EXPECT_EQ(changed.count(), 3);
}

TEST(ReadingProgressNotifier, SkipIsSavedAndSurvivesARestart) {
    MemoryPreferenceStore store;
    {
        ReadingProgressNotifier notifier(&store, nullptr);
        QSignalSpy changed(&notifier, &ReadingProgressNotifier::changed);
        notifier.skip();
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE(notifier.property("skipped").toBool());
    }
    ReadingProgressNotifier again(&store, nullptr);
    EXPECT_TRUE(again.skipped());
    // Skipping is kept apart from starting: a reader who only skipped has not started.
    EXPECT_FALSE(again.started());
}

}  // namespace
}  // namespace tirvanel
