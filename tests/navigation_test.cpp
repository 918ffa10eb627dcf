/*
 * Tests the platform's navigation stack, modal presentation and tab controller through a log that
 * each Screen writes as it loads, appears and is destroyed. NavigationTest puts a navigation
 * controller over a "root" screen into a window, lets the run loop settle so the root's own load
 * and appearance are done, then clears the log so each test sees only what it causes. A push
 * changes nothing until testsupport::settle() runs, and frames are compared with fixed rectangles:
 * 480 points for the whole window, 460 below its 20-point status bar. TabsTest gives each of four
 * tabs its own navigation stack and keeps raw pointers to their roots.
 */
#include "Platform/BarButton.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/TabBar.h"
#include "Platform/TabBarController.h"
#include "Platform/View.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// A screen that writes down what happens to it.
class Screen : public platform::ViewController {
public:
    // The log is held by reference. Each fixture declares it first, so it is destroyed last and
    // still exists when the controllers destroy their screens.
    Screen(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
        // The name becomes the title, which the bar shows as its title and as the next screen's
        // back button text.
        setTitle(QString::fromStdString(name_));
    }
    // Shows when a controller actually frees a screen, so tests can check that pops and dismissals
    // destroy it and in what order.
    ~Screen() override { log_.push_back(name_ + " gone"); }
    void viewDidLoad() override { log_.push_back(name_ + " loaded"); }
    void viewWillAppear(bool) override { log_.push_back(name_ + " will appear"); }
    void viewDidAppear(bool) override { log_.push_back(name_ + " appeared"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_unique<Screen>(log, "root");
        rootScreen = root.get();
        // The controller takes ownership of the root. The fixture holds it by raw pointer and
        // deletes it in TearDown, before the window member is destroyed.
        navigation = new platform::NavigationController(std::move(root));
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
        testsupport::settle();
        // Clearing after settle() drops the root's load and appear entries.
        log.clear();
    }
    void TearDown() override { delete navigation; }

    // The returned pointer stays valid only while the controller keeps the screen, since a pop
    // destroys it.
    Screen* push(const std::string& name, bool hidesBar = false) {
        auto screen = std::make_unique<Screen>(log, name);
        screen->setHidesBottomBarWhenPushed(hidesBar);
        Screen* raw = screen.get();
        navigation->pushViewController(std::move(screen), true);
        return raw;
    }

    std::vector<std::string> log;
    platform::Window window;
    platform::NavigationController* navigation = nullptr;
    Screen* rootScreen = nullptr;
};

TEST_F(NavigationTest, PushShowsTheScreenAtTheNextTurnUnderTheBarWithABackButton) {
    Screen* detail = push("detail");
    // The push itself builds nothing: the caller can still hand the screen its inputs.
    EXPECT_FALSE(detail->isViewLoaded());
    EXPECT_TRUE(log.empty());
    testsupport::settle();

    EXPECT_THAT(log, ElementsAre("detail loaded", "detail will appear", "detail appeared"));
    EXPECT_EQ(detail->navigationController(), navigation);
    // 416 is the 460 points below the status bar less the 44-point navigation bar.
    EXPECT_EQ(detail->view()->frame(), platform::Rect(0, 44, 320, 416));
    EXPECT_FALSE(rootScreen->view()->isVisible());
    platform::NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->title(), "detail");
    EXPECT_TRUE(bar->isBackButtonShown());
    EXPECT_EQ(bar->backButton()->title(), "root");

    // Changes to the item and the title reach the bar at once, with no settle().
    detail->navigationItem()->setHidesBackButton(true);
    EXPECT_FALSE(bar->isBackButtonShown());
    detail->setTitle("E 100");
    EXPECT_EQ(bar->title(), "E 100");
}

TEST_F(NavigationTest, BackButtonPopsAndThePoppedScreenGoesWithItsTimers) {
    Screen* detail = push("detail");
    testsupport::settle();
    log.clear();
    int fired = 0;
    // The block is given detail as its object. Waiting 100 ms, twice the 0.05 s delay, and still
    // finding fired at 0 shows the block went with the screen.
    platform::RunLoop::performAfterDelay(0.05, detail, [&] { ++fired; });

    platform::BarButton* back = navigation->navigationBar()->backButton();
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    testsupport::settle();

    // The root appears before the popped screen is destroyed.
    EXPECT_THAT(log, ElementsAre("root will appear", "root appeared", "detail gone"));
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(rootScreen));
    EXPECT_FALSE(navigation->navigationBar()->isBackButtonShown());
    QTest::qWait(100);
    EXPECT_EQ(fired, 0);
}

TEST_F(NavigationTest, PopToRootDestroysEveryScreenAboveTheRoot) {
    push("list");
    push("detail");
    testsupport::settle();
    log.clear();
    navigation->popToRootViewControllerAnimated(false);
    testsupport::settle();
    // Screens go from the top down: detail before list.
    EXPECT_THAT(log, ElementsAre("root will appear", "root appeared", "detail gone", "list gone"));
    EXPECT_EQ(navigation->visibleViewController(), rootScreen);
}

TEST_F(NavigationTest, HiddenBarGivesTheScreenTheWholeHeight) {
    Screen* screen = push("full");
    testsupport::settle();
    // Not animated, so the frame changes without settle(): the bar's 44 points are given back,
    // making 460.
    navigation->setNavigationBarHidden(true, false);
    EXPECT_EQ(screen->view()->frame(), platform::Rect(0, 0, 320, 460));
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
}

TEST_F(NavigationTest, ModalScreenCoversTheWindowUntilDismissedThenGoes) {
    auto modal = std::make_unique<Screen>(log, "camera");
    Screen* camera = modal.get();
    // Not animated, so the modal screen has its full 480-point frame at once, covering the status
    // bar as well.
    rootScreen->presentModalViewController(std::move(modal), false);
    EXPECT_EQ(rootScreen->modalViewController(), camera);
    EXPECT_EQ(camera->parentViewController(), rootScreen);
    EXPECT_EQ(camera->view()->frame(), platform::Rect(0, 0, 320, 480));
    EXPECT_EQ(camera->view()->window(), &window);
    log.clear();

    // Asked of the presented screen, the one that presented it does the work.
    camera->dismissModalViewControllerAnimated(true);
    testsupport::settle();
    EXPECT_EQ(rootScreen->modalViewController(), nullptr);
    EXPECT_THAT(log, ElementsAre("root will appear", "root appeared", "camera gone"));
}

class TabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::unique_ptr<platform::ViewController>> stacks;
        for (const char* name : {"browse", "search", "scan", "settings"}) {
            auto root = std::make_unique<Screen>(log, name);
            roots.push_back(root.get());
            auto stack = std::make_unique<platform::NavigationController>(std::move(root));
            stack->setTabTitle(QString::fromLatin1(name));
            stacks.push_back(std::move(stack));
        }
        tabs.setViewControllers(std::move(stacks));
        // The window is shown before the tabs view joins it, and nothing loads until that join.
        window.makeKeyAndVisible();
    }

    std::vector<std::string> log;
    platform::Window window;
    platform::TabBarController tabs;
    std::vector<Screen*> roots;
};

TEST_F(TabsTest, OnlyTheSelectedTabLoadsAndItAppearsWhenTheTabsEnterTheWindow) {
    // Selecting a tab before the tabs are in a window builds no view.
    tabs.setSelectedIndex(2);
    EXPECT_TRUE(log.empty());
    window.addSubview(tabs.view());
    EXPECT_THAT(log, ElementsAre("scan loaded", "scan will appear", "scan appeared"));
    EXPECT_EQ(tabs.view()->frame(), platform::Rect(0, 20, 320, 460));
    // Between the bars: 367 points.
    EXPECT_EQ(roots[2]->view()->frame(), platform::Rect(0, 44, 320, 367));
    // 44 + 367 = 411, and 411 + 49 = 460, the bottom of the tabs view.
    EXPECT_EQ(tabs.tabBar()->frame(), platform::Rect(0, 411, 320, 49));
    EXPECT_FALSE(roots[0]->isViewLoaded());

    log.clear();
    platform::TabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->frameOfItem(1).toQt().center().toPoint());
    EXPECT_EQ(tabs.selectedIndex(), 1);
    EXPECT_THAT(log, ElementsAre("search loaded", "search will appear", "search appeared"));

    // There are only four tabs, so index 7 is ignored and the selection stays at 1.
    tabs.setSelectedIndex(7);
    EXPECT_EQ(tabs.selectedIndex(), 1);
}

TEST_F(TabsTest, ScreenThatHidesTheBottomBarGetsItsSpace) {
    window.addSubview(tabs.view());
    auto pushed = std::make_unique<Screen>(log, "crop");
    pushed->setHidesBottomBarWhenPushed(true);
    Screen* crop = pushed.get();
    roots[0]->navigationController()->pushViewController(std::move(pushed), false);
    testsupport::settle();
    EXPECT_FALSE(tabs.tabBar()->isVisible());
    // With the tab bar hidden, the screen takes its 49 points: 367 + 49 = 416.
    EXPECT_EQ(crop->view()->frame(), platform::Rect(0, 44, 320, 416));

    roots[0]->navigationController()->popViewControllerAnimated(false);
    testsupport::settle();
    EXPECT_TRUE(tabs.tabBar()->isVisible());
    EXPECT_EQ(roots[0]->view()->frame(), platform::Rect(0, 44, 320, 367));
}

} // namespace
