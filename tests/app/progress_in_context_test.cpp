#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/home_text_doc.h"
#include "app/state/progress_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/total_points.h"
#include "catalogue_test_bundle.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel::test {
namespace {

std::unique_ptr<AppContext> contextOver(std::shared_ptr<const ContentBundle> bundle) {
    AppContext::Fixed fixed;
    fixed.bundle = std::move(bundle);
    fixed.prefs = std::make_unique<MemoryPreferenceStore>();
    return std::make_unique<AppContext>(std::move(fixed));
}

// The total follows both stores, replays included, and says so only when it
// moves.
TEST(ProgressInContext, TotalAddsPassagesAndReadingPractice) {
    auto context = contextOver(catalogueBundle());
    TotalPoints* total = context->totalPoints();
    QSignalSpy spy(total, &TotalPoints::totalChanged);
    EXPECT_EQ(total->total(), 0);

    context->progress()->record(u"zeta/01"_qs, 80, 2);
    context->progress()->record(u"zeta/01"_qs, 40, 1);
    EXPECT_EQ(total->total(), 120);
    context->readingProgress()->answered(1, u"w1"_qs, true, 4, false, 10);
    EXPECT_EQ(total->total(), 130);
    EXPECT_EQ(spy.count(), 3);

    // A round that scores nothing changes no total.
    context->progress()->record(u"zeta/02"_qs, 0, 0);
    EXPECT_EQ(total->total(), 130);
    EXPECT_EQ(spy.count(), 3);
}

// With no choice made, home shows the first text with an unfinished passage,
// and moves on as soon as the stars say that text is done.
TEST(ProgressInContext, HomeTextFollowsThePassageStars) {
    auto context = contextOver(catalogueBundle());
    HomeTextDoc* home = context->homeTextDoc();
    EXPECT_EQ(home->textId(), u"tx_bereishis_5752");

    context->progress()->record(u"bereishis-5752/01"_qs, 100, 3);
    EXPECT_EQ(home->textId(), u"tx_zeta");
    context->progress()->record(u"zeta/01"_qs, 100, 1);
    context->progress()->record(u"zeta/02"_qs, 100, 1);
    EXPECT_EQ(home->textId(), u"tx_alpha");
}

}  // namespace
}  // namespace tirvanel::test
