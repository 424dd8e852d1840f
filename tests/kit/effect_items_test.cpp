/*
 * Tests the triggered effects at two levels. The trigger and the sparkle geometry are called
 * directly, with no window; the confetti, sparkle, shake, pulse, pop-in and float-up items are
 * made from QML in KitEngine's window and watched as they run. KitEngine builds a new context for
 * each test, so generator seeds start again at 1 and reduced motion set in one test does not reach
 * the next. Tests that wait on an animation poll its state with a time limit rather than count
 * frames.
 */
#include "confetti.h"
#include "effect_trigger.h"
#include "kit_engine.h"
#include "sparkle_burst.h"
#include "sparkle_pattern.h"

#include <QJSEngine>
#include <cmath>
#include <numbers>

namespace tirvanel::test {
namespace {

// A value given to the trigger, and how many times it has fired after it.
struct TriggerStep {
    QVariant value;
    // Set before the value, so it governs the same step.
    bool enabled;
    // Running total since the trigger was made, not the count for this step.
    int fired;
};

// The steps share one trigger, so their order matters: each value is compared with the one before
// it. A null or invalid value fires nothing but clears the memory, which is why 2 fires again
// after it. A value that arrives while disabled is still remembered: "key" fires at the end only
// because "other" replaced the earlier "key".
TEST(EffectTrigger, FiresOnNewValuesOnlyOnceComplete) {
    EffectTrigger trigger;
    int fired = 0;
    QObject::connect(&trigger, &EffectTrigger::fired, [&] { ++fired; });
    // Makes the calls the QML engine would make around an object's creation, so that 1 counts as
    // an initial value.
    trigger.classBegin();
    trigger.setValue(1);
    trigger.componentComplete();
    EXPECT_EQ(fired, 0) << "the value it is made with";
    const TriggerStep steps[] = {
        {1, true, 0},
        {2, true, 1},
        {2.0, true, 1},  // equal, though of another type
        {QVariant::fromValue(nullptr), true, 1},
        {QVariant(), true, 1},
        {2, true, 2},  // new again after none
        {u"key"_qs, true, 3},
        {u"other"_qs, false, 3},
        {u"key"_qs, true, 4},
    };
    for (const TriggerStep& step : steps) {
        trigger.setEnabled(step.enabled);
        trigger.setValue(step.value);
        EXPECT_EQ(fired, step.fired) << step.value.toString().toStdString();
    }
}

// Script objects are told apart by identity: a new object is a new trigger.
TEST(TriggerValue, ComparesScriptObjectsByIdentity) {
    // Declared first so that it outlives the script values held by the variants and the trigger.
    QJSEngine engine;
    const QVariant a = QVariant::fromValue(engine.newObject());
    const QVariant b = QVariant::fromValue(engine.newObject());
    TriggerValue trigger;
    // take() stores the value and tells whether it was new, so each call here sets up the next.
    EXPECT_TRUE(trigger.take(a));
    EXPECT_FALSE(trigger.take(a));
    EXPECT_TRUE(trigger.take(b));
    // A script null inside a QJSValue counts as no value, just as an invalid QVariant does, and it
    // clears the stored object.
    EXPECT_FALSE(trigger.take(QVariant::fromValue(QJSValue(QJSValue::NullValue))));
    EXPECT_TRUE(trigger.isNone());
}

TEST(SparklePattern, IsTheSameForABurstNumberAndNewForTheNext) {
    const SparklePattern first = sparklePattern(1);
    const SparklePattern again = sparklePattern(1);
    const SparklePattern second = sparklePattern(2);
    int differing = 0;
    for (int i = 0; i < kSparkCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        EXPECT_EQ(first[n].angle, again[n].angle);
        EXPECT_EQ(first[n].reach, again[n].reach);
        EXPECT_EQ(first[n].size, again[n].size);
        // Counted rather than asserted per spark; the total at the end requires every angle to
        // change between bursts.
        differing += first[n].angle != second[n].angle ? 1 : 0;
        // Evenly around the circle, each pushed on by up to half a radian.
        const double base = i * 2 * std::numbers::pi / kSparkCount;
        EXPECT_GE(first[n].angle, base);
        EXPECT_LT(first[n].angle, base + 0.5);
        // The upper limits of reach and size also set the room the item needs; see its implicit
        // width in the SparkleItem test.
        EXPECT_GE(first[n].reach, 0.55);
        EXPECT_LT(first[n].reach, 1.15);
        EXPECT_GE(first[n].size, 2.5);
        EXPECT_LT(first[n].size, 6);
    }
    EXPECT_EQ(differing, kSparkCount);
}

// Sparks leave the centre fast and slow down (ease-out cubic) as they shrink.
TEST(SparklePattern, SparksFlyOutAndShrink) {
    const SparkDraw draw{0.25, 0.8, 4};
    // Halfway, the eased progress is 1 - 0.5^3 = 0.875, so the distance is 0.8 * 40 * 0.875 = 28.
    // Size falls in a straight line to 0.4 of its start: 4, 2.8, 1.6.
    const std::tuple<double, double, double> cases[] = {
        {0, 0, 4}, {0.5, 0.8 * 40 * 0.875, 4 * 0.7}, {1, 0.8 * 40, 4 * 0.4}};
    for (const auto& [t, distance, size] : cases) {
        const Spark spark = sparkAt(draw, t, 40);
        EXPECT_NEAR(std::hypot(spark.offset.x(), spark.offset.y()), distance, 1e-9) << t;
        EXPECT_NEAR(spark.size, size, 1e-9) << t;
        // At the centre the offset is zero and has no direction to compare.
        if (distance > 0) {
            EXPECT_NEAR(std::atan2(spark.offset.y(), spark.offset.x()), 0.25, 1e-9) << t;
        }
    }
}

using ConfettiItem = KitEngine;

// Seeds come from the context's factory in turn, so the pieces show which
// generator each burst drew from, and that no burst was skipped or added.
std::vector<ConfettiPiece> piecesOfSeed(int seed) {
    // Always draws a large burst, so the result matches only an item of that size.
    Random random(static_cast<Random::result_type>(seed));
    return drawConfetti(ConfettiSize::large, random);
}

// Pixels other than the window's white.
int paintedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ConfettiItem, MadeWithATriggerBurstsOnceAfterItsFirstFrame) {
    // The first burst takes the factory's first generator, seed 1; a skipped or extra burst would
    // shift the seeds expected below.
    auto* confetti = make<Confetti>(
        u"Confetti { width: 420; height: 860; size: Confetti.Large; trigger: 1 }"_qs);
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(confetti->running()) << "not before a frame is shown";
    ASSERT_TRUE(QTest::qWaitFor([&] { return confetti->running(); }, 2000));
    EXPECT_EQ(confetti->pieces(), piecesOfSeed(1));
    EXPECT_TRUE(confetti->flags().testFlag(QQuickItem::ItemHasContents));

    confetti->setTrigger(1);
    frames();
    EXPECT_EQ(confetti->pieces(), piecesOfSeed(1)) << "the same trigger does not burst";
    confetti->setTrigger(2);
    // Checked with no wait: once a frame has been shown, setTrigger bursts within the call.
    EXPECT_EQ(confetti->pieces(), piecesOfSeed(2)) << "a new one does, replacing the pieces";

    // Longer than the largest piece delay of 0.12 s, so the whole burst is in the air when the
    // window is grabbed.
    QTest::qWait(300);
    EXPECT_GT(paintedPixels(window_.grabWindow()), 1000) << "the pieces are on screen";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !confetti->running(); }, 4000));
    EXPECT_TRUE(confetti->pieces().empty());
    EXPECT_FALSE(confetti->flags().testFlag(QQuickItem::ItemHasContents))
        << "nothing to draw while idle";
    frames();
    EXPECT_EQ(paintedPixels(window_.grabWindow()), 0);
}

TEST_F(ConfettiItem, NeitherHiddenNorWithoutATriggerBursts) {
    auto* hidden =
        make<Confetti>(u"Confetti { width: 100; height: 100; trigger: 1; visible: false }"_qs);
    auto* bare = make<Confetti>(u"Confetti { width: 100; height: 100 }"_qs);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(bare, nullptr);
    // Enough frames for a wrongly started first burst to show itself.
    frames(5);
    EXPECT_FALSE(hidden->running());
    EXPECT_FALSE(bare->running());
    bare->setTrigger(QVariant::fromValue(nullptr));
    EXPECT_FALSE(bare->running());
    bare->setTrigger(u"won"_qs);
    EXPECT_TRUE(bare->running());
    EXPECT_EQ(bare->pieces().size(), 80u) << "medium unless asked";
    // The item lies over other content, so presses must pass through it.
    EXPECT_EQ(bare->acceptedMouseButtons(), Qt::NoButton);
}

TEST_F(ConfettiItem, ThrowsFromItsOriginAlignment) {
    auto* confetti =
        make<Confetti>(u"Confetti { width: 400; height: 800; originX: -0.5; originY: 1 }"_qs);
    ASSERT_NE(confetti, nullptr);
    // Alignment runs from -1 to 1 across each side: (-0.5 + 1) / 2 * 400 = 100, and 1 is the
    // bottom edge, 800.
    EXPECT_EQ(confetti->originPoint(), QPointF(100, 800));
}

using SparkleItem = KitEngine;

TEST_F(SparkleItem, BurstsOnANewTriggerUnlessMotionIsReduced) {
    auto* sparkles = make<SparkleBurst>(u"SparkleBurst { trigger: 1; spread: 40 }"_qs);
    ASSERT_NE(sparkles, nullptr);
    // Room for the farthest, largest spark on both sides of the centre: 2 * (46 + 6) = 104.
    EXPECT_DOUBLE_EQ(sparkles->implicitWidth(), 2 * (1.15 * 40 + 6));
    frames();
    EXPECT_FALSE(sparkles->running()) << "made with a trigger, it waits for a new one";
    sparkles->setTrigger(2);
    EXPECT_TRUE(sparkles->running());
    EXPECT_EQ(sparkles->bursts(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sparkles->running(); }, 2000));
    setReduceMotion(true);
    sparkles->setTrigger(3);
    EXPECT_FALSE(sparkles->running());
    // With reduced motion the burst is not even counted, rather than started and hidden.
    EXPECT_EQ(sparkles->bursts(), 1);
}

using MotionEffects = KitEngine;

TEST_F(MotionEffects, ShakeSwingsOnANewTriggerUnlessMotionIsReduced) {
    QQuickItem* shake = make(u"Shake { trigger: 1; Rectangle { width: 20; height: 20 } }"_qs);
    ASSERT_NE(shake, nullptr);
    EXPECT_DOUBLE_EQ(shake->implicitWidth(), 20);
    EXPECT_FALSE(shake->property("running").toBool());
    shake->setProperty("trigger", 2);
    EXPECT_TRUE(shake->property("running").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shake->property("running").toBool(); }, 2000));
    setReduceMotion(true);
    shake->setProperty("trigger", 3);
    EXPECT_FALSE(shake->property("running").toBool());
}

TEST_F(MotionEffects, PulseStandsStillHalfwayWithReducedMotion) {
    setReduceMotion(true);
    QQuickItem* pulse = make(u"Pulse { Rectangle { width: 40; height: 40 } }"_qs);
    ASSERT_NE(pulse, nullptr);
    QQuickItem* disc = pulse->childItems().at(0);
    frames();
    // Width and opacity are those of the middle of the cycle, so the disc stays visible while
    // still.
    EXPECT_DOUBLE_EQ(disc->width(), 88 * 1.14);
    EXPECT_NEAR(disc->opacity(), 0.14, 1e-6);
    setReduceMotion(false);
    const double before = pulse->property("progress").toDouble();
    QTest::qWait(200);
    EXPECT_NE(pulse->property("progress").toDouble(), before) << "the cycle runs again";
}

TEST_F(MotionEffects, PopInShowsAtOnceWithReducedMotion) {
    setReduceMotion(true);
    QQuickItem* shown = make(u"PopIn { delay: 300; Rectangle { width: 20; height: 20 } }"_qs);
    ASSERT_NE(shown, nullptr);
    // Checked right after creation, so reduced motion must skip the 300 ms delay as well as the
    // growth.
    EXPECT_DOUBLE_EQ(shown->childItems().at(0)->scale(), 1);
    EXPECT_DOUBLE_EQ(shown->childItems().at(0)->opacity(), 1);
}

TEST_F(MotionEffects, PopInWaitsItsDelayThenGrowsIn) {
    QQuickItem* pop = make(u"PopIn { delay: 300; Rectangle { width: 20; height: 20 } }"_qs);
    ASSERT_NE(pop, nullptr);
    QQuickItem* content = pop->childItems().at(0);
    // Half of the delay: the content must still be at its starting scale and fully transparent.
    QTest::qWait(150);
    EXPECT_DOUBLE_EQ(content->scale(), 0.4);
    EXPECT_DOUBLE_EQ(content->opacity(), 0);
    // The running property has to cover the delay too, or this wait would end before the content
    // has grown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pop->property("running").toBool(); }, 3000));
    EXPECT_DOUBLE_EQ(content->scale(), 1);
    EXPECT_DOUBLE_EQ(content->opacity(), 1);
}

TEST_F(MotionEffects, FloatUpRisesAndFadesAndIsNotSeenWithReducedMotion) {
    QQuickItem* floating = make(u"FloatUp { text: \"+10\" }"_qs);
    ASSERT_NE(floating, nullptr);
    QQuickItem* label = floating->childItems().at(0);
    QTest::qWait(100);
    EXPECT_TRUE(label->isVisible());
    // Up is negative y, and the label ends at -28.
    EXPECT_LT(label->y(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !label->isVisible(); }, 3000));
    EXPECT_DOUBLE_EQ(label->y(), -28);
    floating->setProperty("text", u"+20"_qs);
    QTest::qWait(100);
    EXPECT_TRUE(label->isVisible()) << "a new text rises again";

    setReduceMotion(true);
    floating->setProperty("text", u"+30"_qs);
    frames();
    EXPECT_FALSE(label->isVisible());
}

}  // namespace
}  // namespace tirvanel::test
