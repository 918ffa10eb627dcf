#include "SettingsController.h"
#include "SettingsStartPageViewController.h"

#include "Platform/Label.h"
#include "Platform/TableViewCell.h"
#include "support/ScreenActions.h"
#include "support/ScreenStack.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::TableViewCellAccessoryType;

namespace {

class SettingsStartPageTest : public ::testing::Test {
protected:
    void open() {
        auto screen = std::make_unique<SettingsStartPageViewController>("SettingsStartPageView");
        chooser = screen.get();
        stack = std::make_unique<testsupport::ScreenStack>(std::move(screen));
    }

    platform::TableViewCell* row(int index) const {
        return chooser->tableView()->cellForRowAtIndexPath({0, index});
    }
    // The rows carrying the checkmark, by text.
    QStringList checked() const {
        QStringList rows;
        for (int index = 0; index < chooser->tableView()->numberOfRows(); ++index) {
            if (row(index)->accessoryType() == TableViewCellAccessoryType::Checkmark)
                rows << row(index)->textLabel()->text();
        }
        return rows;
    }
    void tap(int index) { testsupport::tapRow(chooser->tableView(), index); }

    std::unique_ptr<testsupport::ScreenStack> stack;
    SettingsStartPageViewController* chooser = nullptr;
};

TEST_F(SettingsStartPageTest, FirstOpeningListsTheThreeTabsWithIngredientsChecked) {
    open();
    EXPECT_EQ(chooser->title(), "Start Screen");
    ASSERT_EQ(chooser->tableView()->numberOfRows(), 3);
    const QStringList texts = {"Ingredients", "Search", "Scan"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(row(index)->textLabel()->text(), texts[index]);
        EXPECT_EQ(row(index)->selectionStyle(), platform::TableViewCellSelectionStyle::Gray);
    }
    EXPECT_EQ(checked(), QStringList{"Ingredients"});
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_EQ(chooser->tableView()->headerView(), nullptr);
}

TEST_F(SettingsStartPageTest, TheCheckmarkShowsTheStoredStartTabAndNoRowForAnIndexOutOfRange) {
    const std::pair<int, QStringList> cases[] = {
        {1, {"Search"}}, {2, {"Scan"}}, {3, {}}, {-1, {}}, {7, {}}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        SettingsController::setStartupViewIndex(stored);
        open();
        EXPECT_EQ(checked(), expected);
        stack.reset();
    }
}

TEST_F(SettingsStartPageTest, ATapStoresTheRowAtOnceAndMovesTheCheckmarkThere) {
    open();
    tap(2);
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 2);
    EXPECT_EQ(checked(), QStringList{"Scan"});
    // The screen stays open; the user leaves it with the back button.
    EXPECT_EQ(stack->navigation()->visibleViewController(), chooser);
    stack->screenshot("settings_start_screen");

    // The checked row again: stored again, the checkmark stays.
    tap(2);
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 2);
    EXPECT_EQ(checked(), QStringList{"Scan"});

    tap(1);
    EXPECT_EQ(SettingsController::getStartupViewIndex(), 1);
    EXPECT_EQ(checked(), QStringList{"Search"});
}

} // namespace
