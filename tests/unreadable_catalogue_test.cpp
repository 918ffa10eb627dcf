// A catalogue copy that breaks while Quorlin runs (the launch has already put a sound one in
// place) is told to the user on every screen that reads it, never shown as an empty list.
#include "CatalogueFailureAlert.h"
#include "ClassCategoryViewController.h"
#include "ClassIngredientsViewController.h"
#include "ClassSubCategoryViewController.h"
#include "IngredientViewController.h"
#include "Platform/AlertView.h"
#include "Platform/SearchBar.h"
#include "SearchViewController.h"
#include "SettingsController.h"
#include "support/ScreenStack.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks that once the installed catalogue is damaged after a good install, each catalogue-reading
// screen shows the CatalogueFailureAlert title and message. SetUp turns tips off and installs a
// catalogue before each test. Each case then damages it, builds a screen inside a ScreenStack and
// inspects the window's visible alert.
class UnreadableCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsController::setTipsOn(false);
        testsupport::installCatalogue();
    }
};

TEST_F(UnreadableCatalogue, EveryCatalogueScreenSaysSoInAnAlert) {
    const struct {
        const char* screen;
        std::function<std::unique_ptr<platform::ViewController>()> make;
    } cases[] = {
        {"categories", [] { return std::make_unique<ClassCategoryViewController>(); }},
        {"subcategories",
         [] {
             auto list = std::make_unique<ClassSubCategoryViewController>("ClassSubCategoryView");
             // The id is set before the lambda returns, so the controller already carries it when
             // the ScreenStack receives it.
             list->setCategoryId(1);
             return list;
         }},
        {"additives",
         [] {
             auto list = std::make_unique<ClassIngredientsViewController>("ClassIngredientsView");
             list->setCategoryId(1);
             return list;
         }},
        {"detail",
         [] {
             auto detail = std::make_unique<IngredientViewController>("IngredientView");
             detail->setIngredientId(1);
             return detail;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The catalogue is damaged again on every pass, and each pass dismisses its alert and
        // settles, so the next screen starts with no alert showing.
        testsupport::damageInstalledCatalogue();
        ::testing::internal::CaptureStderr();
        // Stderr is captured and thrown away around the build so whatever the failing read prints
        // stays out of the test log.
        testsupport::ScreenStack stack(c.make());
        ::testing::internal::GetCapturedStderr();
        platform::AlertView* alert = stack.window().visibleAlert();
        // Being an ASSERT, a miss here ends the whole test, not just this case; SCOPED_TRACE names
        // the screen.
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), CatalogueFailureAlert::title());
        EXPECT_EQ(alert->message(), CatalogueFailureAlert::message());
        alert->dismissWithClickedButtonIndex(0, false);
        testsupport::settle();
    }
}

TEST_F(UnreadableCatalogue, ASearchThatFailsAtEveryKeyShowsOneAlertAndNoneOnceItReads) {
    testsupport::ScreenStack stack(std::make_unique<SearchViewController>("SearchView"));
    auto* search = stack.top<SearchViewController>();
    testsupport::damageInstalledCatalogue();
    ::testing::internal::CaptureStderr();
    // Typing four characters runs a search against the damaged catalogue at each key.
    QTest::keyClicks(search->searchBar()->textField(), "e120");
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(stack.window().visibleAlert(), nullptr);
    EXPECT_EQ(stack.window().visibleAlert()->title(), CatalogueFailureAlert::title());
    // Zero waiting alerts shows the repeated failures produced one alert, not a queue of
    // duplicates.
    EXPECT_EQ(stack.window().waitingAlertCount(), 0);
    stack.screenshot("search-catalogue-unreadable");
    stack.window().visibleAlert()->dismissWithClickedButtonIndex(0, false);
    testsupport::settle();

    testsupport::installCatalogue();
    // With a sound catalogue back, one backspace searches "e12" again; it must raise no alert and
    // list rows.
    QTest::keyClick(search->searchBar()->textField(), Qt::Key_Backspace);
    EXPECT_EQ(stack.window().visibleAlert(), nullptr);
    EXPECT_GT(search->tableView()->numberOfRows(), 0);
}

} // namespace
