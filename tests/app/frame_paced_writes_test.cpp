// The shell's write scheduler lets the window draw the change before the
// store's disk write runs, and never holds a write back for long when the
// window draws nothing.
#include "app/startup/frame_paced_writes.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace tirvanel {
namespace {

TEST(FramePacedWrites, AWriteRunsAfterTheNextFrameIsSwapped) {
    QQuickWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(swapped.wait(2000)) << "the window never drew its first frame";

    FramePacedWrites pacer(&window);
    int framesAtWrite = -1;
    swapped.clear();
    pacer.scheduler()([&] { framesAtWrite = static_cast<int>(swapped.count()); });
    EXPECT_EQ(framesAtWrite, -1) << "the write ran before any frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesAtWrite >= 0; }, 2000));
    EXPECT_GE(framesAtWrite, 1) << "the write ran before the frame it waits for was swapped";
}

TEST(FramePacedWrites, AWindowThatDrawsNothingHoldsTheWriteBackOnlySoLong) {
    QQuickWindow window;  // never shown: it draws no frame
    FramePacedWrites pacer(&window);
    bool written = false;
    QElapsedTimer waited;
    waited.start();
    pacer.scheduler()([&] { written = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written; }, 5000));
    EXPECT_GE(waited.elapsed(), FramePacedWrites::kLongestWaitMs - 20);
}

TEST(FramePacedWrites, OnceThePacerIsGoneAWriteRunsAtOnce) {
    QQuickWindow window;
    PreferenceStore::WriteScheduler schedule;
    {
        FramePacedWrites pacer(&window);
        schedule = pacer.scheduler();
    }
    bool written = false;
    schedule([&] { written = true; });
    EXPECT_TRUE(written);
}

}  // namespace
}  // namespace tirvanel
