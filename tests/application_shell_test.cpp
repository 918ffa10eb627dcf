/*
 * Tests the whole application launched on a manual clock, together with standalone checks of
 * FatalErrorAlert, TipsController, UILabelHelper::alignTop and CustomNavBar. LaunchTest's SetUp
 * deletes the catalogue copy and clears the settings store before each test. Each launch therefore
 * starts as a first launch unless the test puts a catalogue or settings back before calling
 * launch. Time moves only through RunLoop::advance, so the tests can check the 2-second tab switch
 * and the tip a second later to the hundredth.
 */
#include "CustomNavBar.h"
#include "Platform/AlertView.h"
#include "Platform/Application.h"
#include "Platform/FatalErrorAlert.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "Platform/Label.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/TabBar.h"
#include "Platform/TabBarController.h"
#include "Platform/Window.h"
#include "QuorlinAppDelegate.h"
#include "SettingsController.h"
#include "StartupViewController.h"
#include "TipsController.h"
#include "UILabelHelper.h"
#include "support/LaunchedApplication.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Where launch is expected to put its copy of the catalogue, inside the documents folder.
QString catalogueCopy() {
    return QDir(platform::Folders::documentsDirectory()).filePath("core_eng.sqlite");
}

void storeSettings(int startTab, bool crop, bool tips) {
    SettingsController::setStartupViewIndex(startTab);
    SettingsController::setCropAfterScan(crop);
    SettingsController::setTipsOn(tips);
}

// Clicks at the centre of the alert's cancel button, which is the only button these alerts are
// checked to have ("OK").
void tapOk(platform::AlertView* alert) {
    QTest::mouseClick(alert, Qt::LeftButton, {},
                      alert->cancelButtonFrame().toQt().center().toPoint());
}

// Nothing stored yet, as on a machine where Quorlin never ran. The store is shared with the
// settings of the running process, so clearing it here clears what the application reads.
void forgetSettings() {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Quorlin", "Quorlin");
    store.clear();
    store.sync();
}

// The whole application, launched on the manual clock, as on a first launch.
class LaunchTest : public ::testing::Test {
protected:
    // Runs before every LaunchTest, so no catalogue or stored choice carries over from an earlier
    // test.
    void SetUp() override {
        QFile::remove(catalogueCopy());
        forgetSettings();
    }

    void launch() {
        platform::Application::launch();
        // Tests call delegate without a further check, so launch must be called before any helper
        // below.
        delegate = application.delegate();
        ASSERT_NE(delegate, nullptr);
    }

    bool tabsShown() const {
        // The tabs count as shown only once the tab bar controller's view exists and has been put
        // in the delegate's window.
        return delegate->tabBarController()->isViewLoaded() &&
               delegate->tabBarController()->view()->window() == delegate->window();
    }

    bool startupScreenShown() const {
        // The startup screen counts as shown while some view directly under the window belongs to
        // a StartupViewController.
        for (auto* view : delegate->window()->findChildren<platform::View*>()) {
            if (dynamic_cast<StartupViewController*>(view->viewController()) &&
                view->parentWidget() == delegate->window())
                return true;
        }
        return false;
    }

    platform::AlertView* alert() const { return delegate->window()->visibleAlert(); }

    testsupport::ApplicationOnManualClock application;
    QuorlinAppDelegate* delegate = nullptr;
};

// A first launch copies the catalogue and writes the defaults: start tab 0, crop on, tips on. It
// also sets status bar style 2 and shows the startup screen rather than the tabs.
TEST_F(LaunchTest, FirstLaunchCopiesTheCatalogueAndWritesTheDefaults) {
    launch();
    EXPECT_TRUE(platform::FileManager::fileExistsAtPath(catalogueCopy()));
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 0);
    EXPECT_TRUE(SettingsController::getCropAfterScan());
    EXPECT_TRUE(SettingsController::getTipsOn());
    EXPECT_EQ(platform::Application::sharedApplication()->statusBarStyle(), 2);
    EXPECT_TRUE(delegate->window()->isVisible());
    EXPECT_TRUE(startupScreenShown());
    EXPECT_FALSE(tabsShown());
}

TEST_F(LaunchTest, LaterLaunchCopiesNothingKeepsTheChoicesAndTurnsCropOnAgain) {
    testsupport::installCatalogue();
    // An unchanged modification time after launch shows that launch left the existing copy in
    // place.
    const QDateTime copied = QFileInfo(catalogueCopy()).lastModified();
    storeSettings(2, false, false);
    launch();
    EXPECT_EQ(QFileInfo(catalogueCopy()).lastModified(), copied);
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 2);
    EXPECT_FALSE(SettingsController::getTipsOn());
    // Crop was stored as false yet reads true after launch, so each launch turns it on again while
    // the other two choices keep their stored values.
    EXPECT_TRUE(SettingsController::getCropAfterScan());

    // The start tab appears at 2 seconds, with the stored index 2 selected.
    platform::RunLoop::advance(2.0);
    EXPECT_EQ(delegate->tabBarController()->selectedIndex(), 2);
    EXPECT_TRUE(tabsShown());
}

// The defaults go to the settings that were never stored, whether or not the catalogue had
// to be copied: a first launch ended between the copy and the defaults gets them at the next
// launch, and a catalogue replaced later leaves the user's choices alone.
TEST_F(LaunchTest, DefaultsAreWrittenForTheSettingsNeverStoredAndOnlyForThem) {
    struct Case {
        const char* what;
        bool catalogueInPlace;
        bool settingsStored;
        int startTab;
        bool tips;
    };
    // Case one has the catalogue but no settings, so the defaults 0 and tips on appear. Case two
    // has settings but no catalogue, so the stored 2 and tips off survive. Crop reads true in
    // both.
    const Case cases[] = {
        {"a launch ended after the copy, before the defaults", true, false, 0, true},
        {"a catalogue copy made again for a user's settings", false, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(catalogueCopy());
        forgetSettings();
        if (c.catalogueInPlace)
            testsupport::installCatalogue();
        if (c.settingsStored)
            storeSettings(2, false, false);
        launch();
        EXPECT_EQ(SettingsController::getStartupViewIndex(), c.startTab);
        EXPECT_EQ(SettingsController::getTipsOn(), c.tips);
        EXPECT_TRUE(SettingsController::getCropAfterScan());
        // Ends this launch so the next case can launch again from its own prepared state.
        platform::Application::terminate();
    }
}

TEST_F(LaunchTest, StartTabOpensAtTwoSecondsAndTheWelcomeTipASecondLater) {
    launch();
    // At 1.99 seconds the startup screen is still up. At 2.00 it gives way to the tabs.
    platform::RunLoop::advance(1.99);
    EXPECT_FALSE(tabsShown());
    EXPECT_TRUE(startupScreenShown());
    delegate->window()->saveScreenshot(testsupport::outputDirectory() + "/startup-screen.png");

    platform::RunLoop::advance(0.01);
    EXPECT_TRUE(tabsShown());
    EXPECT_FALSE(startupScreenShown());
    EXPECT_EQ(delegate->tabBarController()->selectedIndex(), 0);
    // The category list shows its own tip as its view loads; the welcome tip waits for it.
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "Select Category");

    // The welcome tip is queued exactly one second after the tabs: none waits at 2.99 seconds, and
    // one waits at 3.00.
    platform::RunLoop::advance(0.99);
    EXPECT_EQ(delegate->window()->waitingAlertCount(), 0);
    platform::RunLoop::advance(0.01);
    EXPECT_EQ(delegate->window()->waitingAlertCount(), 1);
    tapOk(alert());
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "Welcome");
    EXPECT_EQ(alert()->message(),
              "Welcome to Quorlin. If this is your first time, please read Help to get the most "
              "out of Quorlin. \n You can hide these tips from the Settings page.");
    EXPECT_EQ(alert()->cancelButtonTitle(), "OK");
    // Dismissing the welcome tip leaves no alert, because nothing else was queued behind it.
    tapOk(alert());
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(LaunchTest, WithTipsOffTheTabStillOpensAndNoTipShows) {
    {
        // An empty file at the copy's path is enough for launch to treat the catalogue as already
        // copied. The scope closes it before launch.
        QFile existing(catalogueCopy());
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    storeSettings(1, true, false);
    launch();
    // Five seconds passes both the tab switch and the time the welcome tip would come, yet with
    // tips off no alert shows or waits.
    platform::RunLoop::advance(5.0);
    EXPECT_TRUE(tabsShown());
    EXPECT_EQ(delegate->tabBarController()->selectedIndex(), 1);
    EXPECT_EQ(alert(), nullptr);
    delegate->window()->saveScreenshot(testsupport::outputDirectory() + "/search-tab-no-tip.png");
    EXPECT_EQ(delegate->window()->waitingAlertCount(), 0);
}

TEST_F(LaunchTest, WindowAfterThreeAndAHalfSecondsShowsTheStartTabUnderItsBarsWithTheTip) {
    launch();
    platform::RunLoop::advance(3.5);
    ASSERT_NE(alert(), nullptr);
    // The selected tab is a navigation controller whose bar is a CustomNavBar titled by the
    // category list.
    auto* browse = dynamic_cast<platform::NavigationController*>(
        delegate->tabBarController()->selectedViewController());
    ASSERT_NE(browse, nullptr);
    EXPECT_TRUE(dynamic_cast<CustomNavBar*>(browse->navigationBar()));
    EXPECT_EQ(browse->navigationBar()->title(), "Select Category");
    const QImage shot = delegate->window()->snapshot();
    EXPECT_EQ(shot.size(), QSize(320, 480));
    EXPECT_TRUE(shot.save(testsupport::outputDirectory() + "/launch-after-3.5s.png"));

    // And a screen pushed on the tab, under the same bar with its back button.
    tapOk(alert());
    auto pushed = std::make_unique<platform::ViewController>();
    pushed->setTitle("E 100");
    // The navigation controller takes ownership of the pushed screen. settle lets the animated
    // push finish before the back button is checked.
    browse->pushViewController(std::move(pushed), true);
    testsupport::settle();
    EXPECT_TRUE(browse->navigationBar()->isBackButtonShown());
    delegate->window()->saveScreenshot(testsupport::outputDirectory() + "/pushed-screen.png");
}

TEST(LaunchFailure, CatalogueThatCannotBeCopiedEndsInAnOrderlyWay) {
    // EXPECT_EXIT runs the block in a child process and expects it to exit with code 1, writing
    // text that matches the pattern to standard error.
    EXPECT_EXIT(
        {
            // A file where the documents folder should be: nothing can be written there.
            const QString documents =
                QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Quorlin");
            QDir().mkpath(QFileInfo(documents).path());
            QFile blocker(documents);
            blocker.open(QIODevice::WriteOnly);
            blocker.close();
            platform::Application::launch();
        },
        ::testing::ExitedWithCode(1),
        "Failed to create writable database file with message '.+'\\.");
}

TEST(FatalErrorAlert, ShowsTheMessageInTheWindowUntilOkIsTapped) {
    platform::Window window;
    window.makeKeyAndVisible();
    QString shown;
    // The zero-delay callback reads and dismisses the alert. The check after present therefore
    // relies on present returning only after this callback has run and OK was tapped.
    QTimer::singleShot(0, [&] {
        platform::AlertView* alert = window.visibleAlert();
        ASSERT_NE(alert, nullptr);
        shown = alert->message();
        tapOk(alert);
    });
    platform::FatalErrorAlert::present("Failed to open database with message 'x'.");
    EXPECT_EQ(shown, "Failed to open database with message 'x'.");
    testsupport::settle();
}

TEST(TipsController, TipsAskedForTogetherShowOneAfterTheOtherAndOnlyWhileTipsAreOn) {
    platform::Window window;
    window.makeKeyAndVisible();
    SettingsController::setTipsOn(true);
    // Two tips asked for together: the first shows at once and the second waits behind it.
    TipsController::showTip("Select Category", "First");
    TipsController::showTip("Welcome", "Second");
    ASSERT_NE(window.visibleAlert(), nullptr);
    EXPECT_EQ(window.visibleAlert()->title(), "Select Category");
    EXPECT_EQ(window.waitingAlertCount(), 1);

    // Switching tips off leaves the alerts already asked for.
    SettingsController::setTipsOn(false);
    // A tip asked for while tips are off is dropped, but the one already waiting stays queued.
    TipsController::showTip("Search", "Not shown");
    EXPECT_EQ(window.waitingAlertCount(), 1);

    tapOk(window.visibleAlert());
    ASSERT_NE(window.visibleAlert(), nullptr);
    EXPECT_EQ(window.visibleAlert()->title(), "Welcome");
    tapOk(window.visibleAlert());
    EXPECT_EQ(window.visibleAlert(), nullptr);
    testsupport::settle();
}

TEST(UILabelHelper, AlignTopAppendsALineFeedForEachSpareLineButOne) {
    struct Case {
        const char* what;
        int lines;
        QString text;
        QString expected;
    };
    // Long enough to wrap past three lines at a width of 200, so alignTop finds no spare line.
    const QString filling = "A text long enough to fill each of the three lines of this label "
                            "and more besides, so nothing is appended";
    // The appended line feeds equal the spare lines minus one. One line used of three gives 1, of
    // four gives 2, and two of three gives 0. A line count of 0 means unlimited and gets none.
    const std::vector<Case> cases = {
        {"unlimited lines", 0, "Short", "Short"},
        {"one line of three", 3, "Short", "Short\n"},
        {"one line of four", 4, "Short", "Short\n\n"},
        {"two lines of three", 3, "Short\ntext", "Short\ntext"},
        {"text that fills every line", 3, filling, filling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Label label(platform::Rect(0, 0, 200, 80));
        label.setNumberOfLines(c.lines);
        label.setLineBreakMode(platform::LineBreakMode::WordWrap);
        label.setText(c.text);
        // alignTop hands back the same label it was given.
        EXPECT_EQ(UILabelHelper::alignTop(&label), &label);
        EXPECT_EQ(label.text(), c.expected);
    }
}

TEST(CustomNavBar, DrawsItsPictureStretchedOverTheWholeBar) {
    // QUORLIN_RESOURCE_DIR must be defined at build time to the folder holding NavBarBg.png.
    const QImage picture(QString(QUORLIN_RESOURCE_DIR) + "/NavBarBg.png");
    ASSERT_FALSE(picture.isNull());
    // The second size has a different aspect ratio from the bar picture, so matching it shows the
    // picture is stretched to the bar rather than kept in proportion.
    for (const QSize size : {QSize(320, 44), QSize(200, 70)}) {
        SCOPED_TRACE(size.width());
        CustomNavBar bar;
        bar.setFrame(platform::Rect(0, 0, static_cast<float>(size.width()),
                                    static_cast<float>(size.height())));
        const QImage shown = bar.grab().toImage();
        const QImage expected =
            picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Sample points lie 1–2 pixels inside the corners plus two inner points. Each channel may
        // differ by 12 to allow for the two ways of scaling.
        for (const QPoint at :
             {QPoint(1, 1), QPoint(size.width() - 2, 1),
              QPoint(size.width() / 2, size.height() / 2), QPoint(2, size.height() - 2),
              QPoint(size.width() - 2, size.height() - 2),
              QPoint(size.width() / 3, size.height() / 4)}) {
            const QColor got = shown.pixelColor(at);
            const QColor want = expected.pixelColor(at);
            EXPECT_NEAR(got.red(), want.red(), 12) << at.x() << "," << at.y();
            EXPECT_NEAR(got.green(), want.green(), 12) << at.x() << "," << at.y();
            EXPECT_NEAR(got.blue(), want.blue(), 12) << at.x() << "," << at.y();
        }
    }
}

} // namespace
