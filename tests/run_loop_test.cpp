/*
 * Tests the platform run loop's delayed calls and timers, on a manually advanced clock and on the
 * real one, and the notification center's delivery by name. Every delayed call and every observer
 * is tied to a QObject, and the tests check that nothing aimed at a destroyed object runs. The
 * fixture switches the run loop to its manual clock before each test. After the test it cancels
 * all pending calls and then switches back, so nothing scheduled in one test fires in the next.
 */
#include "Platform/NotificationCenter.h"
#include "Platform/RunLoop.h"

#include <QCoreApplication>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { platform::RunLoop::useManualClock(true); }
    void TearDown() override {
        // Cancelling before leaving the manual clock means no call queued by the test is still
        // waiting when the real clock takes over.
        platform::RunLoop::cancelAll();
        platform::RunLoop::useManualClock(false);
    }
};

TEST_F(RunLoopTest, CallsRunAtTheirTimeInTimeOrder) {
    QObject target;
    std::vector<std::string> log;
    platform::RunLoop::scheduledTimer(2.0, &target, [&] {
        log.push_back("timer");
        // A call asked for from inside a call counts from that call's time.
        platform::RunLoop::performAfterDelay(1.0, &target, [&] { log.push_back("after timer"); });
    });
    platform::RunLoop::performAfterDelay(0.5, &target, [&] { log.push_back("soon"); });

    // At 1.9 the 0.5 call is due and has run, but the 2.0 timer is not yet due.
    platform::RunLoop::advance(1.9);
    EXPECT_THAT(log, ElementsAre("soon"));
    // Reaching 2.0 runs the timer, which asks for its own call at 2.0 + 1.0 = 3.0.
    platform::RunLoop::advance(0.1);
    EXPECT_THAT(log, ElementsAre("soon", "timer"));
    // 2.99 is still short of 3.0, so the follow-up has not run.
    platform::RunLoop::advance(0.99);
    EXPECT_EQ(log.size(), 2u);
    // Exactly 3.0: a call due at the current time runs on this advance.
    platform::RunLoop::advance(0.01);
    EXPECT_THAT(log, ElementsAre("soon", "timer", "after timer"));
}

TEST_F(RunLoopTest, CallAimedAtATargetThatIsGoneDoesNotRun) {
    auto target = std::make_unique<QObject>();
    QObject survivor;
    int runs = 0;
    platform::RunLoop::scheduledTimer(1.0, target.get(), [&] { ++runs; });
    platform::RunLoop::performAfterDelay(0, target.get(), [&] { ++runs; });
    platform::RunLoop::performAfterDelay(0, &survivor, [&] { runs += 10; });
    // Destroying the target drops both of its pending calls at once, leaving only the survivor's.
    target.reset();
    EXPECT_EQ(platform::RunLoop::pendingCount(), 1);
    platform::RunLoop::advance(5);
    // 10 means the survivor's call ran once and neither the 1.0 timer nor the zero-delay call for
    // the destroyed target did.
    EXPECT_EQ(runs, 10);
}

// This test has no fixture, so it runs on the real clock and QTRY_COMPARE turns Qt's event loop
// until the calls have run.
TEST(RunLoopOnTheRealClock, ZeroDelayCallRunsAtALaterTurnNotInsideTheCaller) {
    QObject target;
    std::vector<int> order;
    platform::RunLoop::performAfterDelay(0, &target, [&] {
        order.push_back(1);
        platform::RunLoop::performAfterDelay(0, &target, [&] { order.push_back(3); });
        order.push_back(2);
    });
    // Even with a delay of zero, scheduling does not run the call inside the caller.
    EXPECT_TRUE(order.empty());
    QTRY_COMPARE(order.size(), 3u);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(NotificationCenter, DeliversToObserversOfTheNameWhileTheyLive) {
    auto& center = platform::NotificationCenter::defaultCenter();
    auto gone = std::make_unique<QObject>();
    QObject stays;
    QObject sender;
    std::vector<float> heights;
    int goneCalls = 0;
    // The center is shared by the whole process, so this test removes the observer itself before
    // the block ends.
    center.addObserver(&stays, platform::KeyboardDidShowNotification,
                       [&](const platform::Notification& n) {
                           heights.push_back(n.userInfo()
                                                 .value(platform::KeyboardBoundsUserInfoKey)
                                                 .value<platform::Rect>()
                                                 .height());
                       });
    center.addObserver(gone.get(), platform::KeyboardDidShowNotification,
                       [&](const platform::Notification&) { ++goneCalls; });
    // The second observer's object is destroyed before anything is posted.
    gone.reset();

    const QVariantMap info{
        {platform::KeyboardBoundsUserInfoKey, QVariant::fromValue(platform::Rect(0, 0, 320, 216))}};
    center.postNotification(platform::KeyboardDidShowNotification, &sender, info);
    // Only DidShow has an observer, so this Hide post adds nothing to heights.
    center.postNotification(platform::KeyboardDidHideNotification, &sender, info);
    EXPECT_THAT(heights, ElementsAre(216.0f));
    EXPECT_EQ(goneCalls, 0);

    // After removal, a further DidShow post no longer reaches the closure.
    center.removeObserver(&stays);
    center.postNotification(platform::KeyboardDidShowNotification, &sender, info);
    EXPECT_EQ(heights.size(), 1u);
}

} // namespace
