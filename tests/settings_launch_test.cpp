/*
 * Runs the whole application on a manually advanced clock and checks settings changed while it
 * runs: tips off silences tips until turned back on, crop off skips the crop screen, and a chosen
 * start tab only takes effect at the next launch. SetUp removes the catalogue file and points the
 * shared camera at a generated photo before anything launches. launch() must run before any helper
 * that goes through the delegate, since window() and tabs() read it, and it rereads the delegate
 * every time. Helpers reach screens through the tab bar controller's navigation stacks by tab
 * index and act on them with clicks and taps.
 */
#include "QuorlinAppDelegate.h"
#include "ScanCameraOverlayView.h"
#include "ScanCameraViewController.h"
#include "ScanCropViewController.h"
#include "ScanProcessViewController.h"
#include "SettingsController.h"
#include "SettingsHelpTipsTableViewCell.h"
#include "SettingsHelpViewController.h"
#include "SettingsScanCropTableViewCell.h"
#include "SettingsStartPageViewController.h"
#include "SettingsViewController.h"

#include "Platform/AlertView.h"
#include "Platform/Application.h"
#include "Platform/BarButton.h"
#include "Platform/Button.h"
#include "Platform/CameraSource.h"
#include "Platform/Folders.h"
#include "Platform/Label.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/ScrollView.h"
#include "Platform/Switch.h"
#include "Platform/TabBar.h"
#include "Platform/TabBarController.h"
#include "Platform/TableViewCell.h"
#include "Platform/Window.h"
#include "support/LaunchedApplication.h"
#include "support/ScanTestSupport.h"
#include "support/ScreenActions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tab indexes in the tab bar; tab 0 is the first-use start tab.
constexpr int SearchTab = 1;
constexpr int ScanTab = 2;
constexpr int SettingsTab = 3;

// The whole application on the manual clock, its camera taking one photo file. Every
// test begins with a first launch (no catalogue in the documents folder yet), so the
// first-use defaults apply: start tab 0, crop on, tips on.
class SettingsInTheApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removing the file makes the launch a first launch; a missing file is no error for
        // QFile::remove.
        QFile::remove(QDir(platform::Folders::documentsDirectory()).filePath("core_eng.sqlite"));
        const QString photo = QDir(photos.path()).filePath("label.png");
        // A photo that cannot be saved stops the test before launch.
        ASSERT_TRUE(testsupport::numberedPhoto({1600, 1200}).save(photo));
        // Set before launch, so the camera screen opens this file instead of a device.
        platform::CameraSource::setShared(platform::CameraSource::named(photo));
    }

    // Launches (again) and lets the start-up screen, the start tab and the welcome tip
    // come; returns the titles of the tips shown, each dismissed with OK.
    QStringList launch() {
        // Each call launches again on the same application object, so the delegate is read afresh
        // for the helpers.
        platform::Application::launch();
        delegate = application.delegate();
        wait(3.5);
        return dismissTips();
    }

    // Settles pending events, moves the manual clock on, then settles again so work the timers
    // started has finished.
    static void wait(double seconds) {
        testsupport::settle();
        platform::RunLoop::advance(seconds);
        testsupport::settle();
    }

    QStringList dismissTips() {
        QStringList titles;
        // Each OK click dismisses one alert, letting the next waiting one show; returns the titles
        // in the order shown, empty when none showed.
        while (platform::AlertView* alert = window()->visibleAlert()) {
            titles << alert->title();
            QTest::mouseClick(alert, Qt::LeftButton, {},
                              alert->cancelButtonFrame().toQt().center().toPoint());
        }
        return titles;
    }

    platform::Window* window() const { return delegate->window(); }
    platform::TabBarController* tabs() const { return delegate->tabBarController(); }
    platform::NavigationController* stackOfTab(int index) const {
        return dynamic_cast<platform::NavigationController*>(tabs()->viewControllers().at(index));
    }
    platform::NavigationController* settingsStack() const { return stackOfTab(SettingsTab); }
    template <class Screen> Screen* topOfScanTab() const {
        return dynamic_cast<Screen*>(stackOfTab(ScanTab)->topViewController());
    }

    // Clicks the centre of the tab's item, then settles so the tab's view has loaded before the
    // test goes on.
    void openTab(int index) {
        platform::TabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->frameOfItem(index).toQt().center().toPoint());
        testsupport::settle();
    }
    SettingsViewController* openSettingsTab() {
        openTab(SettingsTab);
        // The first view controller is the settings root, whatever has been pushed above it.
        return dynamic_cast<SettingsViewController*>(settingsStack()->viewControllers().front());
    }

    static void flip(platform::Switch* control) { testsupport::tap(control); }
    static platform::Switch* tipsSwitch(SettingsViewController* settings) {
        // The tips switch lives in row 2 of the help table, the crop switch in row 0 of the scan
        // table.
        return dynamic_cast<SettingsHelpTipsTableViewCell*>(
                   settings->helpTable()->cellForRowAtIndexPath({0, 2}))
            ->tipSwitch();
    }
    static platform::Switch* cropSwitch(SettingsViewController* settings) {
        return dynamic_cast<SettingsScanCropTableViewCell*>(
                   settings->scanTable()->cellForRowAtIndexPath({0, 0}))
            ->cropSwitch();
    }
    void screenshot(const QString& name) { testsupport::saveScreenshot(window(), name); }

    // The photo's folder is removed when the fixture ends.
    QTemporaryDir photos;
    testsupport::ApplicationOnManualClock application;
    QuorlinAppDelegate* delegate = nullptr;
};

// The first launch shows "Select Category" then "Welcome"; with tips off neither the search tab
// nor a relaunch shows any, and with tips on again both come back.
TEST_F(SettingsInTheApplicationTest, TipsOffStopsTheNextTipAnywhereAndOnBringsThemBack) {
    EXPECT_EQ(launch(), QStringList({"Select Category", "Welcome"}));
    SettingsViewController* settings = openSettingsTab();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(tipsSwitch(settings)->isOn());

    flip(tipsSwitch(settings));
    // The search tab's view loads now and asks for its tip, in vain.
    openTab(SearchTab);
    EXPECT_EQ(dismissTips(), QStringList());
    // Nor at the next launch, the welcome tip included.
    EXPECT_EQ(launch(), QStringList());
    // No tip may be waiting behind the ones already handled.
    EXPECT_EQ(window()->waitingAlertCount(), 0);

    settings = openSettingsTab();
    EXPECT_FALSE(tipsSwitch(settings)->isOn());
    flip(tipsSwitch(settings));
    openTab(SearchTab);
    EXPECT_EQ(dismissTips(), QStringList{"Search"});
    EXPECT_EQ(launch(), QStringList({"Select Category", "Welcome"}));
}

// Turning crop off takes effect at once; the relaunch shows it on again.
TEST_F(SettingsInTheApplicationTest,
       CropOffSendsTheNextPhotoStraightToProcessingUntilTheNextLaunch) {
    launch();
    SettingsViewController* settings = openSettingsTab();
    ASSERT_TRUE(cropSwitch(settings)->isOn());
    flip(cropSwitch(settings));
    EXPECT_FALSE(SettingsController::getCropAfterScan());
    EXPECT_FALSE(cropSwitch(settings)->isOn());

    openTab(ScanTab);
    // Half a second of clock lets the camera screen open before the scan button is tapped.
    wait(0.5);
    auto* camera = topOfScanTab<ScanCameraViewController>();
    ASSERT_NE(camera, nullptr);
    testsupport::tap(camera->overlay()->scanButton());
    wait(0.5);
    EXPECT_NE(topOfScanTab<ScanProcessViewController>(), nullptr);
    // No crop screen may sit anywhere in the scan tab's stack, not only on top.
    for (platform::ViewController* screen : stackOfTab(ScanTab)->viewControllers())
        EXPECT_EQ(dynamic_cast<ScanCropViewController*>(screen), nullptr);

    launch();
    EXPECT_TRUE(SettingsController::getCropAfterScan());
    EXPECT_TRUE(cropSwitch(openSettingsTab())->isOn());
}

// Row 0 of the start page table opens the chooser; picking row 2 moves the checkmark from row 0 at
// once.
TEST_F(SettingsInTheApplicationTest,
       ScanChosenAsStartScreenIsCheckedAtOnceAndOpensAtTheNextLaunch) {
    launch();
    EXPECT_EQ(tabs()->selectedIndex(), 0);
    testsupport::tapRow(openSettingsTab()->startPageTable(), 0);
    auto* chooser =
        dynamic_cast<SettingsStartPageViewController*>(settingsStack()->visibleViewController());
    ASSERT_NE(chooser, nullptr);
    platform::TableView* rows = chooser->tableView();
    EXPECT_EQ(rows->cellForRowAtIndexPath({0, 0})->accessoryType(),
              platform::TableViewCellAccessoryType::Checkmark);

    testsupport::tapRow(rows, 2);
    EXPECT_EQ(rows->cellForRowAtIndexPath({0, 2})->accessoryType(),
              platform::TableViewCellAccessoryType::Checkmark);
    EXPECT_EQ(rows->cellForRowAtIndexPath({0, 0})->accessoryType(),
              platform::TableViewCellAccessoryType::None);
    // Nothing changes while the application runs: the tab bar stays where it is.
    EXPECT_EQ(tabs()->selectedIndex(), SettingsTab);
    screenshot("app_start_screen_chooser");

    // The next launch opens the scan tab, which finds the camera and opens it.
    launch();
    // Only the relaunch moves the start to the scan tab, with the camera screen on top.
    EXPECT_EQ(tabs()->selectedIndex(), ScanTab);
    EXPECT_NE(topOfScanTab<ScanCameraViewController>(), nullptr);
}

// The settings screens as they look in the running application, for the README.
TEST_F(SettingsInTheApplicationTest, SettingsScreensAsTheUserSeesThem) {
    launch();
    SettingsViewController* settings = openSettingsTab();
    screenshot("app_settings_tab");

    // Row 0 of the help table opens About and row 1 Help; tapBack returns to settings between
    // them.
    testsupport::tapRow(settings->helpTable(), 0);
    screenshot("app_about");
    testsupport::tapBack(settingsStack());

    testsupport::tapRow(settings->helpTable(), 1);
    auto* help =
        dynamic_cast<SettingsHelpViewController*>(settingsStack()->visibleViewController());
    ASSERT_NE(help, nullptr);
    screenshot("app_help_top");
    help->scrollView()->setContentOffset({0, 750}, false);
    screenshot("app_help_middle");
}

} // namespace
