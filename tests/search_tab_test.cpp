/*
 * Drives the search tab of a launched application with simulated key and mouse events on its
 * search bar's text field, and checks what the screen shows: the results, the empty-results
 * message, the keyboard state and the table's height. The fixture's helpers look up the
 * SearchViewController on top of the application's stack on every call, so they follow whatever
 * screen is on top at that moment. Text goes in through type(), which clears any earlier text
 * first, so each case starts from a known field. Two tests stand apart: one calls the static
 * normalisation directly, and one builds the search screen alone in a ScreenStack to see its tip.
 */
#include "IngredientViewController.h"
#include "Platform/AlertView.h"
#include "Platform/BarButton.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/NotificationCenter.h"
#include "Platform/SearchBar.h"
#include "Platform/TableView.h"
#include "SearchIngredientTableViewCell.h"
#include "SearchViewController.h"
#include "SettingsController.h"
#include "support/LaunchedApplication.h"
#include "support/ScreenStack.h"

#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The table sits below the 44-point search bar and fills the 367-point tab. No keyboard
// covers the desktop window, so it keeps that height while the user types.
constexpr float kTableHeight = 323;

class SearchTabTest : public ::testing::Test {
protected:
    // Returns null while another screen, such as an ingredient's detail screen, is on top, which
    // is why the back test asserts it again before use.
    SearchViewController* search() const { return app.top<SearchViewController>(); }
    // Goes through search(), so it may only be called while the search screen is on top.
    QLineEdit* field() const { return search()->searchBar()->textField(); }

    // Replaces the field's text as the user does: select all, delete, type.
    void type(const QString& text) {
        // Select-all and Backspace run only when there is text to remove; for an empty field the
        // typed text alone is enough.
        if (!field()->text().isEmpty()) {
            QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field(), Qt::Key_Backspace);
        }
        QTest::keyClicks(field(), text);
    }

    // Keeps the order of the controller's searchData, so the ElementsAre checks test the order of
    // the results as well as their numbers.
    std::vector<QString> numbersFound() const {
        std::vector<QString> numbers;
        for (const Ingredient& ingredient : search()->searchData())
            numbers.push_back(ingredient.number());
        return numbers;
    }

    float tableHeight() const { return search()->tableView()->frame().height(); }

    // The application is launched with tab 1 selected, which the "Search" title check relies on;
    // gtest builds a fresh one for each test.
    testsupport::LaunchedApplication app{1};
};

// Checks the screen straight after launch, before anything is typed.
TEST_F(SearchTabTest, OpensEmptyWithTheMessageAndTheKeyboardUp) {
    ASSERT_NE(search(), nullptr);
    EXPECT_EQ(app.navigation()->navigationBar()->title(), "Search");
    EXPECT_EQ(search()->tableView()->numberOfRows(), 0);
    EXPECT_FALSE(search()->messageView()->isHidden());
    EXPECT_TRUE(search()->searchBar()->isFirstResponder());
    EXPECT_TRUE(search()->searchBar()->showsCancelButton());
    EXPECT_EQ(search()->searchBar()->autocorrectionType(), platform::TextAutocorrectionType::Yes);
    // 323 is the 367-point tab less the 44-point search bar above the table.
    EXPECT_FLOAT_EQ(tableHeight(), kTableHeight);
    app.screenshot("search-empty");
}

// One typed text and the ingredient numbers it must find, in their order.
struct SearchCase {
    const char* typed;
    std::vector<QString> found;
};

TEST_F(SearchTabTest, TypedTextIsNormalisedAndSearchedAsANumberPrefix) {
    const std::vector<QString> hundreds = {"100", "1000", "1001"};
    const SearchCase cases[] = {
        {"e100", hundreds},
        {"E-100", hundreds},
        {"E 100", hundreds},
        {"100", hundreds},
        {"160a", {"160a"}},
        // Every E goes, wherever it stands: 1e0 searches for 10.
        {"1e0", {"100", "101", "101a", "102", "104", "105", "106", "107", "1000", "1001"}},
        {"", {}},
        {"'", {}},
        {"\"", {}},
        {"e- E-", {}},
        {"800", {}},
    };
    // Each case first types "100", so the field is never empty before the case's text and type()
    // always clears it; for the "" case the field goes from "100" with three results to empty with
    // none.
    for (const SearchCase& searchCase : cases) {
        type("100");
        type(searchCase.typed);
        SCOPED_TRACE(searchCase.typed);
        // The field keeps exactly what was typed; only the query is normalised.
        EXPECT_EQ(field()->text(), searchCase.typed);
        EXPECT_THAT(numbersFound(), ElementsAreArray(searchCase.found));
        EXPECT_EQ(search()->tableView()->numberOfRows(), static_cast<int>(searchCase.found.size()));
        // The message shows exactly when the search found nothing.
        EXPECT_EQ(search()->messageView()->isHidden(), !searchCase.found.empty());
    }
}

TEST_F(SearchTabTest, NormalisationUpperCasesAndDropsEveryEHyphenAndBlank) {
    EXPECT_EQ(SearchViewController::normalisedSearchText("e-160 a"), "160A");
    EXPECT_EQ(SearchViewController::normalisedSearchText("1e0"), "10");
    EXPECT_EQ(SearchViewController::normalisedSearchText("eE- -"), "");
    // Only the ASCII hyphen and blank go; other dashes and white space stay.
    EXPECT_EQ(SearchViewController::normalisedSearchText("100\u2013\t'"), "100\u2013\t'");
}

// "e16" normalises to "16"; the second result is 160b, whose number the row shows with an "E " in
// front.
TEST_F(SearchTabTest, RowsShowNumberNameAndPicture) {
    type("e16");
    auto* cell = dynamic_cast<SearchIngredientTableViewCell*>(
        search()->tableView()->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->numberLabel()->text(), "E 160b");
    EXPECT_EQ(cell->nameLabel()->text(), "Annatto, Bixin, Norbixin");
    EXPECT_EQ(cell->halalStatusImage()->imageName(), "BlockHalal.png");
    EXPECT_EQ(cell->accessoryType(), platform::TableViewCellAccessoryType::None);
}

// Return and Cancel end editing without clearing the text, rerunning the search or resizing the
// table.
TEST_F(SearchTabTest, SearchAndCancelButtonsOnlyPutTheKeyboardAway) {
    type("e92");
    const std::vector<QString> found = numbersFound();
    ASSERT_FALSE(found.empty());

    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(search()->searchBar()->isFirstResponder());
    EXPECT_FALSE(search()->searchBar()->showsCancelButton());
    EXPECT_FLOAT_EQ(tableHeight(), kTableHeight);
    EXPECT_EQ(field()->text(), "e92");
    EXPECT_EQ(numbersFound(), found);
    EXPECT_TRUE(search()->messageView()->isHidden());
    app.screenshot("search-results");

    // A tap into the field brings the keyboard back; Cancel sends it away again.
    QTest::mouseClick(field(), Qt::LeftButton);
    EXPECT_TRUE(search()->searchBar()->isFirstResponder());
    EXPECT_FLOAT_EQ(tableHeight(), kTableHeight);
    // The click lands at the centre of the cancel button's own rect, so it hits the button
    // whatever its position in the bar.
    platform::BarButton* cancel = search()->searchBar()->cancelButton();
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    EXPECT_FALSE(search()->searchBar()->isFirstResponder());
    EXPECT_FLOAT_EQ(tableHeight(), kTableHeight);
    EXPECT_EQ(field()->text(), "e92");
    EXPECT_EQ(numbersFound(), found);
}

// Typing, the user sees as many results as the tab holds: the table reaches the tab bar
// and no keyboard notification shortens it, from the first tap into the field to Cancel.
TEST_F(SearchTabTest, WhileTypingTheTableFillsTheTabDownToTheTabBar) {
    // Counts every keyboard did-show and did-hide posted while the test runs; the observer object
    // lives until the test ends.
    int keyboardNotifications = 0;
    QObject observer;
    for (const QString& name :
         {platform::KeyboardDidShowNotification, platform::KeyboardDidHideNotification}) {
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, name, [&](const platform::Notification&) { ++keyboardNotifications; });
    }
    // Resigning first makes the mouse click the thing that makes the field first responder.
    search()->searchBar()->resignFirstResponder();
    QTest::mouseClick(field(), Qt::LeftButton);
    ASSERT_TRUE(search()->searchBar()->isFirstResponder());
    type("e120");

    // "e120" finds eleven ingredients, more than fit above the tab bar.
    EXPECT_EQ(search()->tableView()->numberOfRows(), 11);
    EXPECT_EQ(search()->tableView()->frame(), platform::Rect(0, 44, 320, kTableHeight));
    // Five whole rows of 54 points and the top of the sixth show above the tab bar.
    EXPECT_EQ(search()->tableView()->visibleCells().size(), 6u);
    app.screenshot("search-typing");

    platform::BarButton* cancel = search()->searchBar()->cancelButton();
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    EXPECT_FLOAT_EQ(tableHeight(), kTableHeight);
    EXPECT_EQ(keyboardNotifications, 0);
}

// The screen still answers an on-screen keyboard's notifications, posted here by hand.
TEST_F(SearchTabTest, KeyboardShortensTheTableByItsOverlapOnceAndGivesItBackOnce) {
    // Shrinks the bar to 40 and the table to 300 points, so the heights checked below cannot come
    // from the launch layout.
    search()->searchBar()->resignFirstResponder();
    platform::Rect bar = search()->searchBar()->frame();
    bar.size.height = 40;
    search()->searchBar()->setFrame(bar);
    platform::Rect table = search()->tableView()->frame();
    table.size.height = 300;
    search()->tableView()->setFrame(table);

    // Every post reports the same 320 by 200 keyboard bounds, so a second did-show reports the
    // same overlap again.
    auto post = [](const QString& name) {
        platform::NotificationCenter::defaultCenter().postNotification(
            name, nullptr,
            {{platform::KeyboardBoundsUserInfoKey,
              QVariant::fromValue(platform::Rect(0, 0, 320, 200))}});
    };
    post(platform::KeyboardDidShowNotification);
    // The first did-show takes 155 points off the 300; the repeated one must not take them again.
    EXPECT_FLOAT_EQ(tableHeight(), 145);
    post(platform::KeyboardDidShowNotification);
    EXPECT_FLOAT_EQ(tableHeight(), 145);
    post(platform::KeyboardDidHideNotification);
    // The first did-hide gives back exactly those 155 points.
    EXPECT_FLOAT_EQ(tableHeight(), 300);
    // A second did-hide in a row leaves the table as it is.
    post(platform::KeyboardDidHideNotification);
    EXPECT_FLOAT_EQ(tableHeight(), 300);
    // Only the height changes; the origin and width stay.
    EXPECT_EQ(search()->tableView()->frame().origin, table.origin);
    EXPECT_FLOAT_EQ(search()->tableView()->frame().width(), 320);
}

// "160a" finds a single ingredient; tapping its row pushes the detail screen for ingredient 39.
TEST_F(SearchTabTest, RowOpensItsDetailScreenAndBackKeepsTheResultsWithNoRowSelected) {
    type("160a");
    testsupport::tapRow(search()->tableView(), 0);
    auto* detail = app.top<IngredientViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->ingredientId(), 39);
    EXPECT_EQ(detail->numberLabel()->text(), "E 160a");

    app.tapBack();
    ASSERT_NE(search(), nullptr);
    // No row stays selected after coming back, while the text and results are kept.
    EXPECT_FALSE(search()->tableView()->indexPathForSelectedRow());
    EXPECT_FALSE(search()->tableView()->cellForRowAtIndexPath({0, 0})->isSelected());
    EXPECT_EQ(field()->text(), "160a");
    EXPECT_THAT(numbersFound(), ElementsAre("160a"));
}

// Tips are turned on before the screen is built because the tip shows as its view loads.
TEST(SearchTip, ShowsAsTheViewLoadsWhileTipsAreOn) {
    testsupport::installCatalogue();
    SettingsController::setTipsOn(true);
    testsupport::ScreenStack stack(std::make_unique<SearchViewController>());
    platform::AlertView* tip = stack.window().visibleAlert();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title(), "Search");
    EXPECT_EQ(tip->message(),
              "You can search for E-numbers by entering a number in the search bar above.");
}

} // namespace
