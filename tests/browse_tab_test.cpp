/*
 * Tests the browse tab of the launched application, walking from the category list through
 * subcategories and additives to a detail screen and back. rangeRows and additiveRows flatten the
 * table's cells into strings such as "Colours | E100 - E199 >". A whole screen can then be matched
 * at once with ElementsAre. Only rows whose cell the table returns, and of the expected type, are
 * included, so the strings cover the rows in sight, not every row counted by numberOfRows.
 */
#include "ClassCategoryTableViewCell.h"
#include "ClassCategoryViewController.h"
#include "ClassIngredientTableViewCell.h"
#include "ClassIngredientsViewController.h"
#include "ClassSubCategoryTableViewCell.h"
#include "ClassSubCategoryViewController.h"
#include "IngredientViewController.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/TableView.h"
#include "support/LaunchedApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Each;
using ::testing::ElementsAre;

namespace {

template <class Cell> Cell* rowCell(platform::TableView* table, int row) {
    // Rows are looked up in section 0. A null cell or one of another class gives null.
    return dynamic_cast<Cell*>(table->cellForRowAtIndexPath({0, row}));
}

// Name, range and accessory of the category or subcategory rows in sight (the first six
// at the top of a tab).
template <class Cell> std::vector<std::string> rangeRows(platform::TableView* table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table->numberOfRows(); ++row) {
        if (Cell* cell = rowCell<Cell>(table, row)) {
            const bool disclosure =
                cell->accessoryType() == platform::TableViewCellAccessoryType::DisclosureIndicator;
            rows.push_back((cell->nameLabel()->text() + " | " + cell->rangeLabel()->text() +
                            (disclosure ? " >" : ""))
                               .toStdString());
        }
    }
    return rows;
}

// Number, name and picture of the additive rows in sight, and whether any has an
// accessory.
std::vector<std::string> additiveRows(platform::TableView* table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table->numberOfRows(); ++row) {
        if (auto* cell = rowCell<ClassIngredientTableViewCell>(table, row)) {
            const bool accessory =
                cell->accessoryType() != platform::TableViewCellAccessoryType::None;
            rows.push_back((cell->numberLabel()->text() + " | " + cell->nameLabel()->text() +
                            " | " + cell->halalStatusImage()->imageName() + (accessory ? " >" : ""))
                               .toStdString());
        }
    }
    return rows;
}

class BrowseTabTest : public ::testing::Test {
protected:
    platform::TableView* tableOnShow() const {
        // Null when the screen in front is not one of the browse lists, such as the detail screen.
        if (auto* list = app.top<BrowseListViewController>())
            return list->tableView();
        return nullptr;
    }

    testsupport::LaunchedApplication app{0};
};

TEST_F(BrowseTabTest, CategoryListShowsEveryCategoryWithItsRange) {
    auto* categories = app.top<ClassCategoryViewController>();
    ASSERT_NE(categories, nullptr);
    platform::TableView* table = categories->tableView();
    EXPECT_EQ(app.navigation()->navigationBar()->title(), "Select Category");
    EXPECT_EQ(testsupport::sectionHeaderTitle(table), "Select a Category");
    auto* headerLabel = table->headerView()->findChild<platform::Label*>();
    // The header is a bold label at x 10, y 10, 300 wide and 25 high, in colour (207, 3, 119).
    EXPECT_EQ(headerLabel->frame(), platform::Rect(10, 10, 300, 25));
    EXPECT_EQ(headerLabel->textColor(), QColor(207, 3, 119));
    EXPECT_TRUE(headerLabel->font().bold());
    EXPECT_EQ(table->numberOfRows(), 9);
    // Nine categories exist, but only the six in sight at the top have cells.
    EXPECT_THAT(rangeRows<ClassCategoryTableViewCell>(table),
                ElementsAre("Colours | E100 - E199 >", "Preservatives | E200 - E299 >",
                            "Antioxidants & Acidity Regulators | E300 - E399 >",
                            "Thickeners, Stabilisers & Emulsifiers | E400 - E499 >",
                            "pH Regulators & Anti-caking Agents | E500 - E599 >",
                            "Flavour Enhancers | E600 - E699 >"));
    app.screenshot("browse-categories");

    // Scrolled to the end, the rows that left sight come back as the last categories,
    // still with their disclosure indicator.
    table->setContentOffset({0, 1000}, false);
    EXPECT_THAT(rangeRows<ClassCategoryTableViewCell>(table).back(),
                "Additional Chemicals | E1000 - E1599 >");
    EXPECT_LE(table->findChildren<ClassCategoryTableViewCell*>().size(), 8u);
}

TEST_F(BrowseTabTest, CategoryWithSubcategoriesLeadsThroughItsSubcategoriesToTheirAdditives) {
    // Row 3 is the fourth category, with id 4. Its row 4 on the next screen is subcategory 31.
    testsupport::tapRow(tableOnShow(), 3);
    auto* subCategories = app.top<ClassSubCategoryViewController>();
    ASSERT_NE(subCategories, nullptr);
    EXPECT_EQ(subCategories->categoryId(), 4);
    EXPECT_EQ(app.navigation()->navigationBar()->title(), "Thickeners, Stabilisers & Emulsifiers");
    EXPECT_EQ(testsupport::sectionHeaderTitle(subCategories->tableView()), "Select a Subcategory");
    EXPECT_EQ(subCategories->tableView()->numberOfRows(), 9);
    EXPECT_EQ(rangeRows<ClassSubCategoryTableViewCell>(subCategories->tableView()).front(),
              "Alginates & Seaweed Gums | E400 - E409 >");
    app.screenshot("browse-subcategories");

    testsupport::tapRow(subCategories->tableView(), 4);
    auto* additives = app.top<ClassIngredientsViewController>();
    ASSERT_NE(additives, nullptr);
    EXPECT_EQ(additives->subCategoryId(), 31);
    // An additive list reached through a subcategory carries only the subcategory id.
    EXPECT_EQ(additives->categoryId(), std::nullopt);
    EXPECT_EQ(app.navigation()->navigationBar()->title(), "Natural Emulsifiers");
    EXPECT_EQ(testsupport::sectionHeaderTitle(additives->tableView()), "Select Ingredient");
    EXPECT_THAT(additiveRows(additives->tableView()),
                ElementsAre("E 440 | Pectins | BlockHalal.png", "E 440i | Pectin | BlockHalal.png",
                            "E 440ii | Amidated pectin | BlockHalal.png",
                            "E 441 | Gelatine | BlockHaram.png",
                            "E 442 | Ammonium phosphatides | BlockMushbooh.png",
                            "E 443 | Brominated vegetable oil | BlockHalal.png",
                            "E 444 | Sucrose acetate isobutyrate | BlockHalal.png"));
    app.screenshot("browse-additives");
}

TEST_F(BrowseTabTest, CategoryWithoutSubcategoriesOpensAllItsAdditives) {
    testsupport::tapRow(tableOnShow(), 6);
    auto* additives = app.top<ClassIngredientsViewController>();
    ASSERT_NE(additives, nullptr);
    EXPECT_EQ(additives->categoryId(), 7);
    EXPECT_EQ(additives->subCategoryId(), std::nullopt);
    EXPECT_EQ(app.navigation()->navigationBar()->title(), "Antibiotics");
    // All 17 additives of category 7 are loaded, though only the rows in sight have cells.
    EXPECT_EQ(additives->tableData().size(), 17u);
    EXPECT_EQ(additiveRows(additives->tableView()).front(),
              "E 700 | Bacitracin | BlockUnknown.png");
}

TEST_F(BrowseTabTest, RowOpensItsDetailScreenAndEveryListComesBackWithNoRowSelected) {
    // Colours, then its third subcategory Reds, then its first additive, E 120 with id 11.
    testsupport::tapRow(tableOnShow(), 0);
    testsupport::tapRow(tableOnShow(), 2);
    platform::TableView* reds = tableOnShow();
    ASSERT_EQ(app.navigation()->navigationBar()->title(), "Reds");
    testsupport::tapRow(reds, 0);

    auto* detail = app.top<IngredientViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->ingredientId(), 11);
    EXPECT_EQ(app.navigation()->navigationBar()->title(), "E 120");
    EXPECT_EQ(detail->numberLabel()->text(), "E 120");
    // The detail labels keep the line breaks and carriage returns that follow the text.
    EXPECT_EQ(detail->nameLabel()->text(), "Cochineal, Carminic acid, Carmines \n \r");
    EXPECT_EQ(detail->halalStatusLabel()->text(), "Haram \n \r \n \r");
    EXPECT_EQ(detail->halalStatusImage()->imageName(), "BlockHaram.png");
    app.screenshot("browse-detail");

    // Going back three times passes through each list. None may come back with a row selected, in
    // the table or on any cell in sight.
    for (const char* list : {"Reds", "Colours", "Select Category"}) {
        app.tapBack();
        EXPECT_EQ(app.navigation()->navigationBar()->title(), list);
        platform::TableView* table = tableOnShow();
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->indexPathForSelectedRow()) << list;
        for (platform::TableViewCell* cell : table->visibleCells())
            EXPECT_FALSE(cell->isSelected()) << list;
    }
    // Only the category list is left on the navigation stack.
    EXPECT_EQ(app.navigation()->viewControllers().size(), 1u);
}

} // namespace
