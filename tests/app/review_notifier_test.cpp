// The review cards' store: an unreadable card is kept aside with the whole
// text and the rest read; only an answer that counts is written.

#include "app/state/review_notifier.h"
#include "recording_preference_store.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel {
namespace {

using test::RecordingPreferenceStore;

const QString kKey = u"reviewCards"_qs;
const QString kCard =
    uR"({"stability":2.3065,"difficulty":2.1,"due":"2025-06-14","last":"2025-06-11",)"
    uR"("reviews":1,"lapses":0,"passage":"p/01","position":"intro:2:4"})"_qs;
const MetAt kMet{u"p/01"_qs, {4, u"intro:2"_qs}};

TEST(ReviewNotifier, AnUnreadableCardIsKeptAsideAndTheOthersRead) {
    RecordingPreferenceStore prefs;
    const QString stored = uR"({"cards":{"a|1":)"_qs + kCard + uR"(,"b|2":{"stability":"x"}}})"_qs;
    prefs.preset(kKey, stored);
    ReviewNotifier review(&prefs, nullptr);
    ASSERT_EQ(review.deck().cards.size(), 1U);
    EXPECT_EQ(review.deck().cards.entryAt(0).first, u"a|1"_qs);
    EXPECT_EQ(prefs.raw(kKey + u".unreadable"_qs), stored);
    EXPECT_TRUE(prefs.writes.filter(u"reviewCards="_qs).isEmpty());

    // The next answer writes the readable deck whole; the copy aside stays.
    EXPECT_TRUE(
        review.answered(u"c|3"_qs, kMet, Grade::good, QDate(2025, 6, 12), AnswerSource::game));
    EXPECT_EQ(ReviewNotifier(&prefs, nullptr).deck().cards.size(), 2U);
    EXPECT_EQ(prefs.raw(kKey + u".unreadable"_qs), stored);
}

TEST(ReviewNotifier, OnlyAnAnswerThatCountsIsWrittenAndSignalled) {
    RecordingPreferenceStore prefs;
    ReviewNotifier review(&prefs, nullptr);
    QSignalSpy changed(&review, &ReviewNotifier::changed);
    const QDate day(2025, 6, 11);
    EXPECT_TRUE(review.answered(u"k|1"_qs, kMet, Grade::again, day, AnswerSource::game));
    EXPECT_FALSE(review.answered(u"k|1"_qs, kMet, Grade::good, day, AnswerSource::review));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(prefs.writes.size(), 1);
    // Due the next day, after a first Again.
    EXPECT_EQ(review.dailyReview(day.addDays(1)).round, std::vector<QString>{u"k|1"_qs});
    EXPECT_TRUE(
        review.answered(u"k|1"_qs, kMet, Grade::good, day.addDays(1), AnswerSource::review));
    EXPECT_EQ(ReviewNotifier(&prefs, nullptr).deck().reviewedOnDay(day.addDays(1)), 1);
}

}  // namespace
}  // namespace tirvanel
