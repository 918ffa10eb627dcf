#include "SettingsController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, NeverWrittenKeysReadOffAndZero) {
    EXPECT_FALSE(SettingsController::getTipsOn());
    EXPECT_FALSE(SettingsController::getCropAfterScan());
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 0);
    EXPECT_EQ(SettingsController::getDbName(), "core_eng.sqlite");
}

TEST(Settings, WritesAreSeenAtOnceInTheSameRun) {
    SettingsController::setTipsOn(true);
    SettingsController::setCropAfterScan(true);
    SettingsController::setStartupViewIndex(1);
    EXPECT_TRUE(SettingsController::getTipsOn());
    EXPECT_TRUE(SettingsController::getCropAfterScan());
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 1);
    SettingsController::setTipsOn(false);
    EXPECT_FALSE(SettingsController::getTipsOn());
}

// Played by a second process: the "next launch" after WritesSurviveTheEndOfTheProcess.
TEST(Settings, DISABLED_NextLaunchReadsWhatThePreviousOneWrote) {
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 2);
    EXPECT_FALSE(SettingsController::getTipsOn());
    EXPECT_TRUE(SettingsController::getCropAfterScan());
}

TEST(Settings, WritesSurviveTheEndOfTheProcess) {
    SettingsController::setTipsOn(false);
    SettingsController::setCropAfterScan(true);
    SettingsController::setStartupViewIndex(2);
    EXPECT_EQ(
        testsupport::runInNewProcess("Settings.DISABLED_NextLaunchReadsWhatThePreviousOneWrote"),
        0);
}

} // namespace
