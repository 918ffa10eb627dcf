// The application ended (SIGKILL, as a crash or the user would end it) at every step of its
// first launch and of its first scan that changes the disk, and two instances started
// together: each time, the next launch shows every category, has the tips on, and reads
// every number a label prints.
#include "ClassCategoryViewController.h"
#include "OcrController.h"
#include "Platform/Application.h"
#include "Platform/FileManager.h"
#include "Platform/RunLoop.h"
#include "Platform/TabBarController.h"
#include "Platform/TableView.h"
#include "QuorlinAppDelegate.h"
#include "SettingsController.h"
#include "support/ScanTestSupport.h"
#include "support/ScreenActions.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Set by the parent for the child process.
constexpr char kKillAt[] = "QUORLIN_TEST_KILL_AT";
// The step number at which the child blocks, instead of ending.
constexpr char kPauseAt[] = "QUORLIN_TEST_PAUSE_AT";
// The file path the child waits for. On pausing, the child creates this path plus ".paused" to
// signal that it has stopped.
constexpr char kGoFile[] = "QUORLIN_TEST_GO_FILE";

// Counts every step FileManager reports across the whole child run, so scan steps carry on from
// launch steps.
int stepsTaken = 0;

// Counts the child's steps; ends the process at the step named, or waits there until the
// parent lets it go on.
void watchSteps() {
    // qEnvironmentVariableIntValue gives 0 when a variable is unset. Steps count from 1, so an
    // unset kill or pause step never matches.
    const int killAt = qEnvironmentVariableIntValue(kKillAt);
    const int pauseAt = qEnvironmentVariableIntValue(kPauseAt);
    const QString go = qEnvironmentVariable(kGoFile);
    platform::FileManager::setStepObserver([=] {
        ++stepsTaken;
        if (stepsTaken == killAt)
            std::raise(SIGKILL);
        if (stepsTaken == pauseAt) {
            // Opening for writing creates the marker file. The loop then polls every 10 ms until
            // the parent creates the go file.
            QFile(go + QStringLiteral(".paused")).open(QIODevice::WriteOnly);
            while (!QFile::exists(go))
                QThread::msleep(10);
        }
    });
}

// Runs OCR over the whole photo. It expects no failure text and exactly the additives the label
// prints.
QStringList scanSmallLabel() {
    const labels::LabelFixture label = testsupport::smallLabel();
    const platform::Image photo(label.picture);
    QString failure;
    const QStringList found = OcrController().convertImageToTextLocal(
        photo, platform::Rect(platform::Point(), photo.size()), &failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(found, testsupport::printedAdditives(label));
    return found;
}

void launchAndQuit() {
    // The manual clock keeps timers from firing by themselves. cancelAll drops any still pending
    // before the real clock returns.
    platform::RunLoop::useManualClock(true);
    platform::Application::launch();
    platform::Application::terminate();
    platform::RunLoop::cancelAll();
    platform::RunLoop::useManualClock(false);
    testsupport::settle();
}

struct StepCount {
    int launch = 0;
    int scan = 0;
};

// If the line is missing, both captures are empty and toInt gives 0. The callers' greater-than
// checks catch that.
StepCount stepCount(const QString& output) {
    static const QRegularExpression counted(
        QStringLiteral("steps taken: launch (\\d+), scan (\\d+)"));
    const QRegularExpressionMatch match = counted.match(output);
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// The child runs one DISABLED_ test of this same binary. Such tests are skipped in a normal run
// and run only with the second flag.
QStringList childTest(const char* name) {
    return {QStringLiteral("--gtest_filter=InterruptedFirstUse.DISABLED_") +
                QString::fromLatin1(name),
            QStringLiteral("--gtest_also_run_disabled_tests")};
}

testsupport::ProcessRun runChild(const char* name, const QString& home,
                                 const QProcessEnvironment& environment = {}) {
    return testsupport::runProcess(QCoreApplication::applicationFilePath(), childTest(name), home,
                                   environment);
}

QProcessEnvironment with(const char* name, const QString& value) {
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(name), value);
    return environment;
}

} // namespace

// Child: a first launch and a first scan, as the user makes them.
TEST(InterruptedFirstUse, DISABLED_FirstLaunchAndScan) {
    // The observer is installed before launch, so every disk step of launch and scan is counted.
    watchSteps();
    launchAndQuit();
    const int launchSteps = stepsTaken;
    scanSmallLabel();
    // The parent reads this exact line back with stepCount.
    std::printf("steps taken: launch %d, scan %d\n", launchSteps, stepsTaken - launchSteps);
}

// Child: the launch after, which must find everything whole.
TEST(InterruptedFirstUse, DISABLED_NextLaunch) {
    platform::RunLoop::useManualClock(true);
    platform::Application::launch();
    EXPECT_TRUE(SettingsController::getTipsOn());
    EXPECT_TRUE(SettingsController::isStored(SettingsController::Setting::StartupViewIndex));
    // Advancing the manual clock by 2 seconds lets startup work that waits on timers run before
    // the screens are checked.
    platform::RunLoop::advance(2.0);
    testsupport::settle();
    auto* delegate =
        dynamic_cast<QuorlinAppDelegate*>(platform::Application::sharedApplication()->delegate());
    auto* categories = testsupport::visibleScreen<ClassCategoryViewController>(
        dynamic_cast<platform::NavigationController*>(
            delegate->tabBarController()->selectedViewController()));
    ASSERT_NE(categories, nullptr);
    // The test expects 9 category rows.
    EXPECT_EQ(categories->tableView()->numberOfRows(), 9);
    platform::Application::terminate();
    platform::RunLoop::cancelAll();
    platform::RunLoop::useManualClock(false);
    testsupport::settle();
    scanSmallLabel();
}

TEST(InterruptedFirstUse, EndedAtAnyStepTheNextLaunchFindsEverythingWhole) {
    QTemporaryDir counting;
    // A first, uninterrupted run in a throwaway folder counts the steps that the loop below then
    // ends at, one by one.
    const testsupport::ProcessRun whole = runChild("FirstLaunchAndScan", counting.path());
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    const StepCount steps = stepCount(whole.output);
    ASSERT_GT(steps.launch, 0) << whole.output.toStdString();
    ASSERT_GT(steps.scan, 2) << whole.output.toStdString();

    // Each step from 1 to launch plus scan gets a fresh folder: one child is ended at that step,
    // then NextLaunch runs in the same folder.
    for (int step = 1; step <= steps.launch + steps.scan; ++step) {
        SCOPED_TRACE("ended at step " + std::to_string(step) + " of " +
                     std::to_string(steps.launch) + " + " + std::to_string(steps.scan));
        QTemporaryDir home;
        const testsupport::ProcessRun ended =
            runChild("FirstLaunchAndScan", home.path(), with(kKillAt, QString::number(step)));
        EXPECT_EQ(ended.exitCode, -1) << "it was not ended";
        const testsupport::ProcessRun next = runChild("NextLaunch", home.path());
        EXPECT_EQ(next.exitCode, 0) << next.output.toStdString();
    }
}

TEST(InterruptedFirstUse, TwoInstancesStartedTogetherBothComeUp) {
    QTemporaryDir counting;
    const StepCount steps = stepCount(runChild("FirstLaunchAndScan", counting.path()).output);
    ASSERT_GT(steps.launch, 0);
    // The first instance stops in the middle of its catalogue copy, then of its OCR data
    // copy, while the second makes its own from start to end.
    for (const int pauseAt : {1, steps.launch + 2}) {
        SCOPED_TRACE("first instance held at step " + std::to_string(pauseAt));
        QTemporaryDir home;
        const QString go = home.filePath(QStringLiteral("go"));
        QProcess first;
        QProcessEnvironment environment = testsupport::environmentWithHome(home.path());
        environment.insert(QString::fromLatin1(kPauseAt), QString::number(pauseAt));
        environment.insert(QString::fromLatin1(kGoFile), go);
        first.setProcessEnvironment(environment);
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(QCoreApplication::applicationFilePath(), childTest("FirstLaunchAndScan"));
        // Waits at most 12000 × 10 ms, about 120 s, for the paused marker.
        for (int wait = 0; wait < 12000 && !QFile::exists(go + QStringLiteral(".paused")); ++wait)
            QThread::msleep(10);
        ASSERT_TRUE(QFile::exists(go + QStringLiteral(".paused")));

        // The second instance runs its whole first launch and scan while the first is still held.
        const testsupport::ProcessRun second = runChild("FirstLaunchAndScan", home.path());
        EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
        // Creating the go file releases the first instance. Its end is then awaited for up to 300
        // s.
        QFile(go).open(QIODevice::WriteOnly);
        ASSERT_TRUE(first.waitForFinished(300000));
        EXPECT_EQ(first.exitCode(), 0) << first.readAll().toStdString();
        const testsupport::ProcessRun next = runChild("NextLaunch", home.path());
        EXPECT_EQ(next.exitCode, 0) << next.output.toStdString();
    }
}
