/*
 * Tests the browse list screens against catalogues written before each screen stack is built. It
 * covers lists with no rows, categories whose subcategory or additive lists are empty, an additive
 * list given both a category and a subcategory, and the category tip. ScreenStack hosts the first
 * controller in a window. tapRow pushes the next screen on it, and top returns the screen in front
 * cast to the type asked for, or null.
 */
#include "ClassCategoryViewController.h"
#include "ClassIngredientsViewController.h"
#include "ClassSubCategoryViewController.h"
#include "Platform/AlertView.h"
#include "Platform/Label.h"
#include "Platform/TableView.h"
#include "SettingsController.h"
#include "support/FixtureCatalogue.h"
#include "support/ScreenStack.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A category flagged as having subcategories with none stored, and one whose additives
// are missing too.
const std::string kGroupsWithoutMembers = std::string(testsupport::kCatalogueTables) + R"sql(
INSERT INTO IngredientCategory VALUES (1, 'Flagged', 100, 199, 1, 1), (2, 'Bare', 200, 299, 0, 2);
)sql";

TEST(BrowseLists, EmptyListsShowTheirHeaderOverNoRows) {
    // The tables with no rows at all: the list still gets its section header.
    testsupport::writeFixtureCatalogue(testsupport::kCatalogueTables);
    testsupport::ScreenStack stack(std::make_unique<ClassCategoryViewController>());
    auto* categories = stack.top<ClassCategoryViewController>();
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(testsupport::sectionHeaderTitle(categories->tableView()), "Select a Category");
    EXPECT_EQ(categories->tableView()->numberOfRows(), 0);
}

TEST(BrowseLists, GroupsWithoutMembersOpenListsWithOnlyTheirHeader) {
    testsupport::writeFixtureCatalogue(kGroupsWithoutMembers.c_str());
    testsupport::ScreenStack stack(std::make_unique<ClassCategoryViewController>());
    platform::TableView* categories = stack.top<ClassCategoryViewController>()->tableView();
    ASSERT_EQ(categories->numberOfRows(), 2);

    testsupport::tapRow(categories, 0);
    auto* subCategories = stack.top<ClassSubCategoryViewController>();
    ASSERT_NE(subCategories, nullptr);
    EXPECT_EQ(subCategories->title(), "Flagged");
    EXPECT_EQ(testsupport::sectionHeaderTitle(subCategories->tableView()), "Select a Subcategory");
    EXPECT_EQ(subCategories->tableView()->numberOfRows(), 0);

    // After going back, the category table taken earlier is still the one on show, since the root
    // screen never left the stack.
    stack.tapBack();
    testsupport::tapRow(categories, 1);
    auto* additives = stack.top<ClassIngredientsViewController>();
    ASSERT_NE(additives, nullptr);
    EXPECT_EQ(additives->title(), "Bare");
    EXPECT_EQ(testsupport::sectionHeaderTitle(additives->tableView()), "Select Ingredient");
    EXPECT_EQ(additives->tableView()->numberOfRows(), 0);
}

TEST(BrowseLists, AdditiveListGivenBothGroupsShowsTheSubcategory) {
    testsupport::installCatalogue();
    testsupport::ScreenStack stack(std::make_unique<platform::ViewController>());
    auto list = std::make_unique<ClassIngredientsViewController>("ClassIngredientsView");
    // Both ids are set. The rows 110 and 111 come from subcategory 2, not from category 7, whose
    // list in the browse tab starts at E 700.
    list->setCategoryId(7);
    list->setCategoryName("Antibiotics");
    list->setSubCategoryId(2);
    list->setSubCategoryName("Oranges");
    // The stack takes ownership and push returns the pushed controller for inspection.
    auto* additives = stack.push(std::move(list));

    EXPECT_EQ(additives->title(), "Oranges");
    ASSERT_EQ(additives->tableData().size(), 2u);
    EXPECT_EQ(additives->tableData()[0].number(), "110");
    EXPECT_EQ(additives->tableData()[1].number(), "111");
}

TEST(BrowseLists, CategoryTipShowsAtEveryViewLoadWhileTipsAreOn) {
    testsupport::installCatalogue();
    SettingsController::setTipsOn(true);
    {
        testsupport::ScreenStack stack(std::make_unique<ClassCategoryViewController>());
        platform::AlertView* tip = stack.window().visibleAlert();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->title(), "Select Category");
        EXPECT_EQ(tip->message(), "Ingredients are categorised by their E-numbers.\nYou can browse "
                                  "through E-numbers on this page by selecting a Category.");
        // The length of 118 pins the exact text, including the single line feed.
        EXPECT_EQ(tip->message().size(), 118);
        EXPECT_EQ(stack.top<ClassCategoryViewController>()->tableView()->numberOfRows(), 9);
    }

    // With tips off the same screen loads its 9 categories with no alert.
    SettingsController::setTipsOn(false);
    testsupport::ScreenStack stack(std::make_unique<ClassCategoryViewController>());
    EXPECT_EQ(stack.window().visibleAlert(), nullptr);
    EXPECT_EQ(stack.top<ClassCategoryViewController>()->tableView()->numberOfRows(), 9);
}

} // namespace
