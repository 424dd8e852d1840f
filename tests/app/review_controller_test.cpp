// The review screen's controller over the sample bundle: a backlog past the
// day's cap, cards it cannot ask skipped, answers rescheduled and the day
// credited when half is remembered.

#include "app/review/review_controller.h"
#include "app/state/activity_notifier.h"
#include "app/state/review_notifier.h"
#include "app/state/strings_provider.h"
#include "game_test_context.h"

#include <gtest/gtest.h>

namespace tirvanel::test {
namespace {

TEST(ReviewController, ABacklogSkipsWhatItCannotAskAndCreditsTheDay) {
    GameWorld world(sampleBundle());
    ReviewNotifier* review = world.context->review();
    // Sixty cards of words no passage has any more, long overdue.
    for (int i = 0; i < 60; ++i) {
        review->answered(u"gone%1|x"_qs.arg(i), {u"bereishis-5752/01"_qs, {0, u"x:1"_qs}},
                         Grade::again, QDate(2025, 5, 1), AnswerSource::game);
    }
    // The passage's two words, both missed on the 11th.
    auto game = world.open(u"bereishis-5752/01"_qs);
    ASSERT_EQ(game->totalQuestions(), 2);
    const QStringList keys{game->questions()[0].gloss.key(), game->questions()[1].gloss.key()};
    answerAndGoOn(*game, false);
    answerAndGoOn(*game, false);

    world.clock.setNow(QDateTime(QDate(2025, 6, 20), QTime(12, 0), QTimeZone::utc()));
    EXPECT_EQ(review->dailyReview(QDate(2025, 6, 20)).offered, 50);
    ReviewController controller;
    controller.attach(world.context.get());
    ASSERT_EQ(controller.phase(), ReviewController::Asking);
    EXPECT_EQ(controller.roundKeys(), keys);
    EXPECT_EQ(controller.welcome(), world.context->strings()->s().reviewWelcome());
    EXPECT_EQ(controller.progressLabel(), u"מילה 1 מתוך 2"_qs);

    // The first remembered, the second not: half, so the day counts.
    for (const bool remember : {true, false}) {
        const int right = controller.answerIndex();
        ASSERT_GE(right, 0);
        controller.choose(remember ? right : (right + 1) % controller.options().size());
        EXPECT_EQ(controller.feedbackOk(), remember);
        controller.proceed();
    }
    ASSERT_EQ(controller.phase(), ReviewController::Results);
    EXPECT_EQ(controller.remembered(), 1);
    EXPECT_EQ(controller.toSeeAgain(), 1);
    for (const QString& key : keys) {
        EXPECT_EQ(review->deck().cards.find(key)->reviews, 2) << key.toStdString();
    }
    EXPECT_TRUE(world.context->activity()->days().contains(QDate(2025, 6, 20)));
    EXPECT_EQ(review->deck().reviewedOnDay(QDate(2025, 6, 20)), 2);
    // The gone cards still wait; the day offers 48 more.
    EXPECT_TRUE(controller.canReviewMore());
}

}  // namespace
}  // namespace tirvanel::test
